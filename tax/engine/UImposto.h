#pragma once
// The tax bundle of one document item: its fiscal codes and one value object per tax. The tax
// engine fills the objects; the document records only carry a bundle each.
#include <QString>

class TISS
{};
class TCSLL
{};
class TIRRF
{};
/// PIS and COFINS share their fields; ExcluiuICMSBase: ICMS was taken out of the base.
class TPIS
{
public:
    QString CST;
    double Aliquota = 0.0;
    double Base = 0.0;
    double Valor = 0.0;
    bool ExcluiuICMSBase = false;
};
class TCOFINS
{
public:
    QString CST;
    double Aliquota = 0.0;
    double Base = 0.0;
    double Valor = 0.0;
    bool ExcluiuICMSBase = false;
};
class TINSS
{};
class TIPI
{
public:
    QString CST;
    double Aliquota = 0.0;
    double Base = 0.0;
    double Valor = 0.0;
};
/// The poverty-fund share (FCP) of an ICMS value.
class TFCP
{
public:
    double Valor = 0.0;
};
class TICMS
{
public:
    QString CST;
    QString CSOSN;
    double Aliquota = 0.0;
    double Base = 0.0;
    double BasePerc = 0.0;
    double Valor = 0.0;
    double BaseICMSST = 0.0;
    double AliquotaICMSST = 0.0;
    double PercMVAICMSST = 0.0;
    double ValorICMSST = 0.0;
    double ValorICMSSTFora = 0.0;
    double ValorICMSDesonerado = 0.0;
    /// Direct billing of vehicles: the item's ICMS-ST adds neither to its cost nor to the total.
    bool FaturamentoDiretoVeiculos = false;
    TFCP FCPST;
};
class TII
{};
class TTribAproximados
{};

/// Every tax object is made with the bundle and lives as long as it.
class TImposto
{
public:
    QString CFOP;
    QString NCM;
    TISS ISS;
    TCSLL CSLL;
    TIRRF IRRF;
    TPIS PIS;
    TCOFINS COFINS;
    TINSS INSS;
    TIPI IPI;
    TICMS ICMS;
    TII II;
    TTribAproximados TributosAproximados;
};
