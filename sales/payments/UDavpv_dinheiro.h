#pragma once
// The cash amount paid on a sales document (table DAVPV_DINHEIRO).
#include <QList>
#include <QMetaType>
#include <QString>

class TDavpv_dinheiro
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(double Valor MEMBER Valor)
public:
    QString CodEmpresa;
    QString Id_davpv;
    double Valor = 0.0;

    friend bool operator==(const TDavpv_dinheiro &, const TDavpv_dinheiro &) = default;
};

class TColDavpv_dinheiro : public QList<TDavpv_dinheiro>
{
public:
    using QList<TDavpv_dinheiro>::QList;
    const TDavpv_dinheiro &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TDavpv_dinheiro &pObj) { append(pObj); }
};
