#include "purchasing/model/ClassCalculoIcmsST.h"

using namespace Qt::StringLiterals;

TTipoFiscal TCalculoIcmsST::FConverteTipoFiscal(const QString &VfTipoFiscal)
{
    if (VfTipoFiscal == u"2"_s)
        return TTipoFiscal::TpIcmsNaoIncideSobreIpi;
    if (VfTipoFiscal == u"3"_s)
        return TTipoFiscal::TpSubsTribIncideSobreIpi;
    return TTipoFiscal::TpIcmsIncideSobreIpi;
}

TTipoFiscal TCalculoIcmsST::FConverteTipoFiscal(int VfTipoFiscal)
{
    if (VfTipoFiscal == 2)
        return TTipoFiscal::TpIcmsNaoIncideSobreIpi;
    if (VfTipoFiscal == 3)
        return TTipoFiscal::TpSubsTribIncideSobreIpi;
    return TTipoFiscal::TpIcmsIncideSobreIpi;
}

double TCalculoIcmsST::FRateioIcmsSTEntrada(const TParametrosRateioIcmsSTEntrada &p)
{
    double base = p.TotalNota - p.ValorIcmsST - p.FreteNota - p.EncargosNaoTributados - p.Encargos
        - p.ValorTotalIPI;
    if (p.DescontoBaseIcmsST && (p.DescontoValorNF > 0 || p.TotalDescontoItens > 0))
        base += p.DescontoValorNF + p.TotalDescontoItens;
    const double valor = p.DescontoBaseIcmsST
        ? p.QuantidadeItem
            * (p.PrecoNf - p.DescontoItem - p.DescontoPercItem / 100.0 * p.PrecoNf)
        : p.PrecoNf * p.QuantidadeItem;
    if (valor == 0.0 || base == 0.0)
        return 0.0;
    return valor / base;
}

double TCalculoIcmsST::FRateioNFEntrada(TParametrosRateioIcmsSTEntrada ObjParametros,
                                        double ValorIPINota)
{
    ObjParametros.TotalNota -= ValorIPINota;
    ObjParametros.ValorIpiItem = 0.0;
    return FRateioIcmsSTEntrada(ObjParametros);
}

double TCalculoIcmsST::FCalculaIpiParaIcmsSTEntrada(const TParametrosIpiParaIcmsSTEntrada &p)
{
    if (p.TipoFiscal != TTipoFiscal::TpSubsTribIncideSobreIpi)
        return 0.0;
    const double valor = (1 - p.DescontoPercItem / 100.0) * p.Quantidade
        * (p.DescontoReduzBaseIPI ? p.PrecoNF - p.DescontoItem : p.PrecoNF);
    if (!(valor > 0))
        return 0.0;
    return p.AliquotaIpi * (p.IPIIncideFrete ? valor + p.Frete : valor) / 100.0;
}

double TCalculoIcmsST::FCalculaCreditoIcmsSTEntrada(const TParametrosIcmsSTEntrada &p)
{
    double icmsFrete = 0.0, icmsEncargos = 0.0;
    if (p.PercentualRateio > 0) {
        const bool freteComAliquota = p.AliquotaIcmsFrete > 0;
        const double aliqFrete = freteComAliquota ? p.AliquotaIcmsFrete : p.AliquotaIcms;
        const double baseFrete = freteComAliquota ? 100.0 : p.BaseIcms;
        if (p.FreteIncideIcms)
            icmsFrete = aliqFrete * baseFrete / 10000.0 * p.PercentualRateio * p.ValorBaseIcmsFrete;
        const bool encargosComAliquota = p.AliquotaIcmsEncargos > 0;
        const double aliqEncargos = encargosComAliquota ? p.AliquotaIcmsEncargos : p.AliquotaIcms;
        const double baseEncargos = encargosComAliquota ? 100.0 : p.BaseIcms;
        icmsEncargos =
            p.PercentualRateio * p.ValorEncargos * aliqEncargos / 100.0 * baseEncargos / 100.0;
    }
    const double desconto = p.DescontoAbateIcms
        ? p.DescontoPercantualTotalItem / 100.0 * p.PrecoNF + p.DescontoValorTotalItem
        : 0.0;
    double icmsItem = (p.PrecoNF - desconto) * p.Quantidade * p.AliquotaIcms / 100.0
        * p.BaseIcms / 100.0;
    if (p.TipoFiscal == TTipoFiscal::TpIcmsIncideSobreIpi)
        icmsItem *= 1 + p.AliquotaIPI / 100.0;
    return icmsItem + icmsFrete + icmsEncargos;
}
