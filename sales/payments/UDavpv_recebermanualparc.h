#pragma once
// One instalment typed by hand for a sales document (table DAVPV_RECEBERMANUALPARC).
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

class TDavpv_recebermanualparc
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(int Numeroparcela MEMBER Numeroparcela)
    Q_PROPERTY(QDateTime Vencimento MEMBER Vencimento)
    Q_PROPERTY(double Valor MEMBER Valor)
public:
    QString CodEmpresa;
    QString Id_davpv;
    int Numeroparcela = 0;
    QDateTime Vencimento;
    double Valor = 0.0;

    friend bool operator==(const TDavpv_recebermanualparc &, const TDavpv_recebermanualparc &) = default;
};

class TColDavpv_recebermanualparc : public QList<TDavpv_recebermanualparc>
{
public:
    using QList<TDavpv_recebermanualparc>::QList;
    const TDavpv_recebermanualparc &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TDavpv_recebermanualparc &pObj) { append(pObj); }
};
