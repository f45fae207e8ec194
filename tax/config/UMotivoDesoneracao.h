#pragma once
// A reason of ICMS relief with the two-digit ICMS CSTs it applies to (table MOTIVO_DESONERACAO).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TMotivoDesoneracao
{
    Q_GADGET
    Q_PROPERTY(int CodigoMotivo MEMBER CodigoMotivo)
    Q_PROPERTY(QString DescricaoMotivo MEMBER DescricaoMotivo)
    Q_PROPERTY(QString CodigosTributarios MEMBER CodigosTributarios)
public:
    int CodigoMotivo = 0;
    QString DescricaoMotivo;
    QString CodigosTributarios; // the CSTs as one text, for example "20,30"

    friend bool operator==(const TMotivoDesoneracao &, const TMotivoDesoneracao &) = default;
};
Q_DECLARE_METATYPE(TMotivoDesoneracao)

class TColMotivoDesoneracao : public QList<TMotivoDesoneracao>
{
public:
    const TMotivoDesoneracao &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TMotivoDesoneracao &pMotivoDesoneracao) { append(pMotivoDesoneracao); }
};
