#pragma once
// Which lots one item of a document moved, and how much of each (table MVLOTES).
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TMvlotes
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipomov MEMBER Tipomov)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codlote MEMBER Codlote)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(QDate Dt_fabricacao MEMBER Dt_fabricacao)
    Q_PROPERTY(QDate Dt_validade MEMBER Dt_validade)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Doctoorig MEMBER Doctoorig)
    Q_PROPERTY(QString Flag MEMBER Flag)
    Q_PROPERTY(double Quantant MEMBER Quantant)
    Q_PROPERTY(QString Partida MEMBER Partida)
    Q_PROPERTY(int Id_Item MEMBER Id_Item)
public:
    QString Codempresa;
    QString Tipomov; // "06" for the items of a sales order
    QString Documento;
    QString Codprod;
    QString Codlote;
    double Quantidade = 0.0;
    QDate Dt_fabricacao;
    QDate Dt_validade;
    QString Codfornec;
    QString Doctoorig; // NUMDOCORIG of the lot's row
    QString Flag;
    double Quantant = 0.0;
    QString Partida;
    int Id_Item = 0;

    friend bool operator==(const TMvlotes &, const TMvlotes &) = default;
};
Q_DECLARE_METATYPE(TMvlotes)

class TColMvlotes : public QList<TMvlotes>
{
public:
    using QList<TMvlotes>::QList;
    const TMvlotes &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TMvlotes &pObjMvlotes) { append(pObjMvlotes); }
};
