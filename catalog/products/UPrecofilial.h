#pragma once
// The sale prices of a product in one branch (table PRECOFILIAL), used in place of the
// product's own when prices are kept per branch.
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TPrecofilial
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(double Preco MEMBER Preco)
    Q_PROPERTY(double Preco2 MEMBER Preco2)
    Q_PROPERTY(double Preco3 MEMBER Preco3)
    Q_PROPERTY(double Preco4 MEMBER Preco4)
    Q_PROPERTY(QString Descricaopreco MEMBER Descricaopreco)
    Q_PROPERTY(QString Descricaopreco2 MEMBER Descricaopreco2)
    Q_PROPERTY(QString Descricaopreco3 MEMBER Descricaopreco3)
    Q_PROPERTY(QString Descricaopreco4 MEMBER Descricaopreco4)
    Q_PROPERTY(double Lucro MEMBER Lucro)
    Q_PROPERTY(double Lucro2 MEMBER Lucro2)
    Q_PROPERTY(double Lucro3 MEMBER Lucro3)
    Q_PROPERTY(double Lucro4 MEMBER Lucro4)
    Q_PROPERTY(QDate Datainipromo MEMBER Datainipromo)
    Q_PROPERTY(QDate Datafimpromo MEMBER Datafimpromo)
    Q_PROPERTY(double Precopromo MEMBER Precopromo)
    Q_PROPERTY(double Preco_anterior MEMBER Preco_anterior)
    Q_PROPERTY(QDate Data_ult_reajuste MEMBER Data_ult_reajuste)
    Q_PROPERTY(int CodPromocao MEMBER CodPromocao)
    Q_PROPERTY(double PercentDesctoPromocao MEMBER PercentDesctoPromocao)
    Q_PROPERTY(double Markuppreco1 MEMBER Markuppreco1)
    Q_PROPERTY(double Markuppreco2 MEMBER Markuppreco2)
    Q_PROPERTY(double Markuppreco3 MEMBER Markuppreco3)
    Q_PROPERTY(double Markuppreco4 MEMBER Markuppreco4)
public:
    QString Codempresa;
    QString Codprod;
    double Preco = 0;
    double Preco2 = 0;
    double Preco3 = 0;
    double Preco4 = 0;
    QString Descricaopreco;
    QString Descricaopreco2;
    QString Descricaopreco3;
    QString Descricaopreco4;
    double Lucro = 0;
    double Lucro2 = 0;
    double Lucro3 = 0;
    double Lucro4 = 0;
    QDate Datainipromo;
    QDate Datafimpromo;
    double Precopromo = 0;
    double Preco_anterior = 0;
    QDate Data_ult_reajuste;
    int CodPromocao = 0;
    double PercentDesctoPromocao = 0;
    double Markuppreco1 = 0;
    double Markuppreco2 = 0;
    double Markuppreco3 = 0;
    double Markuppreco4 = 0;

    friend bool operator==(const TPrecofilial &, const TPrecofilial &) = default;
};
Q_DECLARE_METATYPE(TPrecofilial)

class TColPrecofilial : public QList<TPrecofilial>
{
};
