#pragma once
// The share of one lot in a movement of consigned goods (table MVCONSIGNACAOLOTE).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TMvconsignacaolote
{
    Q_GADGET
    Q_PROPERTY(int Idmvconsignacaolote MEMBER Idmvconsignacaolote)
    Q_PROPERTY(int Idmvconsignacao MEMBER Idmvconsignacao)
    Q_PROPERTY(QString Codlote MEMBER Codlote)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
public:
    int Idmvconsignacaolote = 0;
    int Idmvconsignacao = 0;
    QString Codlote;
    double Quantidade = 0.0;

    friend bool operator==(const TMvconsignacaolote &, const TMvconsignacaolote &) = default;
};
Q_DECLARE_METATYPE(TMvconsignacaolote)

class TColMvconsignacaolote : public QList<TMvconsignacaolote>
{
public:
    using QList<TMvconsignacaolote>::QList;
    const TMvconsignacaolote &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TMvconsignacaolote &pObjMvconsignacaolote)
    {
        append(pObjMvconsignacaolote);
    }
};
