#pragma once
// The arithmetic of the ICMS-ST adjustment of a received invoice: an item's share of the goods
// value, the IPI that enters the ST base and the item's own ICMS credit.
#include <QString>

/// The item's fiscal type "1", "2" and "3".
enum class TTipoFiscal { TpIcmsIncideSobreIpi, TpIcmsNaoIncideSobreIpi, TpSubsTribIncideSobreIpi };

struct TParametrosRateioIcmsSTEntrada
{
    double TotalNota = 0, ValorIcmsST = 0, FreteNota = 0, EncargosNaoTributados = 0,
           Encargos = 0, DescontoValorNF = 0, PrecoNf = 0, QuantidadeItem = 0, DescontoItem = 0,
           DescontoPercItem = 0, ValorIpiItem = 0;
    bool DescontoBaseIcmsST = false;
    double TotalDescontoItens = 0, ValorTotalIPI = 0;
};

struct TParametrosIpiParaIcmsSTEntrada
{
    TTipoFiscal TipoFiscal = TTipoFiscal::TpIcmsIncideSobreIpi;
    double Quantidade = 0, PrecoNF = 0, DescontoItem = 0, DescontoPercItem = 0, AliquotaIpi = 0,
           Frete = 0;
    bool DescontoReduzBaseIPI = false, IPIIncideFrete = false;
};

/// Rates and percentages in percent; BaseIcms is the percentage of the value taxed.
struct TParametrosIcmsSTEntrada
{
    double Quantidade = 0, PrecoNF = 0, DescontoValorTotalItem = 0,
           DescontoPercantualTotalItem = 0, AliquotaIPI = 0, AliquotaIcms = 0,
           AliquotaIcmsFrete = 0, ValorBaseIcmsFrete = 0, BaseIcms = 0;
    TTipoFiscal TipoFiscal = TTipoFiscal::TpIcmsIncideSobreIpi;
    double AliquotaIcmsEncargos = 0, ValorEncargos = 0, PercentualRateio = 0;
    bool DescontoAbateIcms = false, FreteIncideIcms = false;
};

class TCalculoIcmsST
{
public:
    /// "2" and "3" are their types; anything else ICMS over IPI.
    static TTipoFiscal FConverteTipoFiscal(const QString &VfTipoFiscal);
    static TTipoFiscal FConverteTipoFiscal(int VfTipoFiscal);
    /// The item's share of the invoice's goods value; 0 when either is 0.
    static double FRateioIcmsSTEntrada(const TParametrosRateioIcmsSTEntrada &ObjParametros);
    /// The same with the invoice's IPI taken out of its total.
    static double FRateioNFEntrada(TParametrosRateioIcmsSTEntrada ObjParametros,
                                   double ValorIPINota);
    /// The IPI that enters the ST base: only when ST is over IPI.
    static double FCalculaIpiParaIcmsSTEntrada(const TParametrosIpiParaIcmsSTEntrada &ObjParametros);
    /// The item's own ICMS with its share of freight and charges.
    static double FCalculaCreditoIcmsSTEntrada(const TParametrosIcmsSTEntrada &ObjParametros);
};
