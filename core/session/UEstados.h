#pragma once
// A state (UF) of table ESTADOS with its ICMS rates. It sits below the session because the branch
// record carries its state; the DAO lives with the company parameters.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TEstados
{
    Q_GADGET
    Q_PROPERTY(QString Estado MEMBER Estado)
    Q_PROPERTY(double Aliqicm MEMBER Aliqicm)
    Q_PROPERTY(double AliqICMSST MEMBER AliqICMSST)
    Q_PROPERTY(double BaseICMSST MEMBER BaseICMSST)
    Q_PROPERTY(double MVA MEMBER MVA)
    Q_PROPERTY(int UsaCnvIcms5291 MEMBER UsaCnvIcms5291)
    Q_PROPERTY(bool DescBaseICMSST MEMBER DescBaseICMSST)
    Q_PROPERTY(bool DescAbateICMS MEMBER DescAbateICMS)
    Q_PROPERTY(int Codigo READ Codigo)
public:
    QString Estado;              // abbreviation
    double Aliqicm = 0.0;        // internal ICMS rate, percent
    double AliqICMSST = 0.0;     // ICMS-ST rate as destination, percent
    double BaseICMSST = 0.0;     // ICMS-ST base, percent
    double MVA = 0.0;            // ICMS-ST added-value margin, percent
    int UsaCnvIcms5291 = 0;      // 1: applies ICMS agreement 52/91
    bool DescBaseICMSST = false; // the discount leaves the ICMS-ST base
    bool DescAbateICMS = false;  // the discount is deducted as PARANF's DESCABATEICMS says

    /// The state's IBGE code (RO 11 to DF 53); 0 for anything else.
    int Codigo() const;

    friend bool operator==(const TEstados &, const TEstados &) = default;
};
Q_DECLARE_METATYPE(TEstados)

class TColEstados : public QList<TEstados>
{
};
