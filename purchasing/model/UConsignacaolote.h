#pragma once
// The share of one lot in a consignment (table CONSIGNACAOLOTE).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TConsignacaolote
{
    Q_GADGET
    Q_PROPERTY(int Idconsignacaolote MEMBER Idconsignacaolote)
    Q_PROPERTY(int Idconsignacao MEMBER Idconsignacao)
    Q_PROPERTY(QString Codlote MEMBER Codlote)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
public:
    int Idconsignacaolote = 0;
    int Idconsignacao = 0;
    QString Codlote;
    double Quantidade = 0.0;

    friend bool operator==(const TConsignacaolote &, const TConsignacaolote &) = default;
};
Q_DECLARE_METATYPE(TConsignacaolote)

class TColConsignacaolote : public QList<TConsignacaolote>
{
public:
    using QList<TConsignacaolote>::QList;
    const TConsignacaolote &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TConsignacaolote &pObjConsignacaolote) { append(pObjConsignacaolote); }
};
