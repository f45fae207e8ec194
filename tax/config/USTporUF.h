#pragma once
// The ICMS substitution figures of a product sold to a state (table STNASAIDAPORUF).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TSTporUF
{
    Q_GADGET
    Q_PROPERTY(QString CodProd MEMBER CodProd)
    Q_PROPERTY(QString UF MEMBER UF)
    Q_PROPERTY(double PercBase MEMBER PercBase)
    Q_PROPERTY(double MVA MEMBER MVA)
    Q_PROPERTY(double Aliquota MEMBER Aliquota)
    Q_PROPERTY(double AliquotaFCP MEMBER AliquotaFCP)
public:
    QString CodProd;
    QString UF;
    double PercBase = 0.0; // percentage of the ST base
    double MVA = 0.0;      // value-added margin, in percent
    double Aliquota = 0.0;
    double AliquotaFCP = 0.0;

    friend bool operator==(const TSTporUF &, const TSTporUF &) = default;
};
Q_DECLARE_METATYPE(TSTporUF)

class TColSTporUF : public QList<TSTporUF>
{
};
