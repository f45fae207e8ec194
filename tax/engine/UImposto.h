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
class TPIS
{};
class TCOFINS
{};
class TINSS
{};
class TIPI
{};
class TICMS
{};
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
