#pragma once
// A grade of one product (table PRODGRADE): its barcode, own price, write-off grade and whether
// it is active.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TProdgrade
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QString Codbarra MEMBER Codbarra)
    Q_PROPERTY(double Precograde MEMBER Precograde)
    Q_PROPERTY(QString Codgradebaixar MEMBER Codgradebaixar)
    Q_PROPERTY(QString Ativa MEMBER Ativa)
    Q_PROPERTY(int Idprodgradeecom MEMBER Idprodgradeecom)
    Q_PROPERTY(int Ecommerce MEMBER Ecommerce)
public:
    QString Codprod;
    QString Codgrade;
    QString Codbarra;
    double Precograde = 0.0; // 0: the product's own price
    QString Codgradebaixar;  // grade of the write-off product this grade moves
    QString Ativa;           // "S" active, anything else inactive
    int Idprodgradeecom = 0;
    int Ecommerce = 0;

    friend bool operator==(const TProdgrade &, const TProdgrade &) = default;
};
Q_DECLARE_METATYPE(TProdgrade)

class TColProdgrade : public QList<TProdgrade>
{
};
