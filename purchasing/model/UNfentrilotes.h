#pragma once
// The lots of one item of an incoming invoice (table NFENTRILOTES).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TNfentrilotes
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numeronf MEMBER Numeronf)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(int Id_item MEMBER Id_item)
    Q_PROPERTY(QString Codlote MEMBER Codlote)
    Q_PROPERTY(QString Numdocorig MEMBER Numdocorig)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
public:
    QString Codempresa;
    QString Numeronf;
    QString Codfornec;
    QString Codprod;
    QString Codgrade;
    int Id_item = 0;
    QString Codlote;
    QString Numdocorig; // the invoice number on entries
    double Quantidade = 0.0;

    friend bool operator==(const TNfentrilotes &, const TNfentrilotes &) = default;
};
Q_DECLARE_METATYPE(TNfentrilotes)

class TColNfentrilotes : public QList<TNfentrilotes>
{
public:
    using QList<TNfentrilotes>::QList;
    const TNfentrilotes &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TNfentrilotes &pObjNfentrilotes) { append(pObjNfentrilotes); }
};
