#pragma once
// An ANP fuel product code (table PRODUTOANP), which the tax engine reads.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCodProdANP
{
    Q_GADGET
    Q_PROPERTY(QString CodProdAnp MEMBER CodProdAnp)
    Q_PROPERTY(QString DescProdAnp MEMBER DescProdAnp)
    Q_PROPERTY(double Adremicms MEMBER Adremicms)
    Q_PROPERTY(bool ANPMonofasico MEMBER ANPMonofasico)
    Q_PROPERTY(QString UnidadeTrib MEMBER UnidadeTrib)
public:
    QString CodProdAnp;
    QString DescProdAnp;
    double Adremicms = 0.0;     // ad rem ICMS rate of the fuel
    bool ANPMonofasico = false; // stored as 1 or 0; only 1 reads as true
    QString UnidadeTrib;        // taxable unit

    friend bool operator==(const TCodProdANP &, const TCodProdANP &) = default;
};
Q_DECLARE_METATYPE(TCodProdANP)

class TColCodProdANP : public QList<TCodProdANP>
{
};
