#pragma once
// A subdivision of the principal products of an invoice (table SUBDIV_C) and its rows, one per
// derived product of a principal (table SUBDIV_I).
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TSubdiv_c
{
    Q_GADGET
    Q_PROPERTY(int Codsubdiv MEMBER Codsubdiv)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numeronf MEMBER Numeronf)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QDateTime Data MEMBER Data)
public:
    int Codsubdiv = 0;
    QString Codempresa;
    QString Numeronf; // the invoice whose items were subdivided
    QString Codfornec;
    QString Usuario;
    QDateTime Data; // of the subdivision's movements

    friend bool operator==(const TSubdiv_c &, const TSubdiv_c &) = default;
};
Q_DECLARE_METATYPE(TSubdiv_c)

class TSubdiv_i
{
    Q_GADGET
    Q_PROPERTY(int Codsubdiv MEMBER Codsubdiv)
    Q_PROPERTY(QString Codprodprincipal MEMBER Codprodprincipal)
    Q_PROPERTY(QString Codprodsubdiv MEMBER Codprodsubdiv)
    Q_PROPERTY(double Percentual MEMBER Percentual)
    Q_PROPERTY(double Qtde_prodprincipal MEMBER Qtde_prodprincipal)
    Q_PROPERTY(double Qtde_prodsubdiv MEMBER Qtde_prodsubdiv)
    Q_PROPERTY(int Id_itemprincipal MEMBER Id_itemprincipal)
    Q_PROPERTY(double Fatorconversao MEMBER Fatorconversao)
    Q_PROPERTY(double Valorcusto MEMBER Valorcusto)
    Q_PROPERTY(double Valortotalprodprincipal MEMBER Valortotalprodprincipal)
public:
    int Codsubdiv = 0;
    QString Codprodprincipal;
    QString Codprodsubdiv;
    double Percentual = 0.0;
    double Qtde_prodprincipal = 0.0;
    double Qtde_prodsubdiv = 0.0;
    int Id_itemprincipal = 0; // the principal's invoice item
    double Fatorconversao = 0.0;
    double Valorcusto = 0.0;
    double Valortotalprodprincipal = 0.0;

    friend bool operator==(const TSubdiv_i &, const TSubdiv_i &) = default;
};
Q_DECLARE_METATYPE(TSubdiv_i)

class TColSubdiv_i : public QList<TSubdiv_i>
{
public:
    using QList<TSubdiv_i>::QList;
    const TSubdiv_i &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TSubdiv_i &pSubdiv_i) { append(pSubdiv_i); }
};
