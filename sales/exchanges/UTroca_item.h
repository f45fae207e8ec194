#pragma once
// An item of an exchange (table TROCA_ITEM): the goods brought back and the sales document they
// came from.
#include <QList>
#include <QMetaType>
#include <QString>

class TTroca_item
{
    Q_GADGET
    Q_PROPERTY(QString Idtroca MEMBER Idtroca)
    Q_PROPERTY(int Iditemtroca MEMBER Iditemtroca)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(QString Unidade MEMBER Unidade)
    Q_PROPERTY(QString Tipodoctoorigem MEMBER Tipodoctoorigem)
    Q_PROPERTY(QString Coddoctoorigem MEMBER Coddoctoorigem)
    Q_PROPERTY(QString Codclienteorigem MEMBER Codclienteorigem)
    Q_PROPERTY(QString Codempresadoctoorigem MEMBER Codempresadoctoorigem)
    Q_PROPERTY(double Valor MEMBER Valor)
public:
    QString Idtroca;
    int Iditemtroca = 0;
    QString Codprod;
    double Quantidade = 0.0;
    QString Unidade;
    QString Tipodoctoorigem;
    QString Coddoctoorigem;
    QString Codclienteorigem;
    QString Codempresadoctoorigem;
    double Valor = 0.0; ///< value of the goods brought back

    friend bool operator==(const TTroca_item &, const TTroca_item &) = default;
};

class TColTroca_item : public QList<TTroca_item>
{
public:
    using QList<TTroca_item>::QList;
    const TTroca_item &Retorna(qsizetype pIndex) const { return at(pIndex); }
};
