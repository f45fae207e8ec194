#pragma once
// The totals of a sale being invoiced, summed over the tax bundles of its items. The sale being
// invoiced shows them as its total properties; each raises its own text, CR, "Motivo: " and the
// reason when an item cannot be read.
#include "core/data/ErroDao.h"
#include "core/session/USessao.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "partners/records/UCliente.h"
#include "platform/EBase.h"
#include "sales/model/UPedidoc.h"
#include "tax/engine/UItemTributado.h"

#include <QLocale>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

namespace UVendaNF {

enum class TItensSomados { Todos, Mercadorias, Servicos };

inline bool servico(IItemTributado &pItem)
{
    const std::shared_ptr<TProduto> produto = pItem.ProdutoItem();
    return produto && produto->Tipoprod == QStringLiteral("S");
}

/// Whether the sale's customer retains PIS, COFINS and CSLL.
inline bool clienteRetemPisCofins(const IVendaTributada &pVenda)
{
    const std::shared_ptr<TPedidoc> cabecalho = pVenda.CabecalhoVenda();
    return cabecalho && cabecalho->Cliente
           && cabecalho->Cliente->Retempisconfis == QStringLiteral("S");
}

/// The sum of pValor over the items pItens selects; 0 without items.
inline double soma(const IVendaTributada &pVenda, const QString &pPrefixo, TItensSomados pItens,
                   const std::function<double(IItemTributado &)> &pValor)
{
    try {
        double total = 0.0;
        for (IItemTributado *item : pVenda.ItensTributados()) {
            if ((pItens == TItensSomados::Mercadorias && servico(*item))
                || (pItens == TItensSomados::Servicos && !servico(*item)))
                continue;
            total += pValor(*item);
        }
        return total;
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(pPrefixo, mensagemDe(e)));
    }
}

inline double TotalICMS(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do ICMS:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.Valor; });
}

inline double TotalBaseICMS(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base do ICMS:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.Base; });
}

inline double TotalICMSST(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do ICMS ST:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.ValorICMSST; });
}

inline double TotalBaseICMSST(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base de ICMS ST:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.BaseICMSST; });
}

inline double TotalReducaoICMS(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da redução do ICMS:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.ValorICMSReducao; });
}

inline double TotalICMSReducao(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do ICMS reduzido:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.ValorICMSReducao; });
}

inline double TotalBaseICMSReducao(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base do ICMS reduzido:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.BaseICMSReducao; });
}

inline double TotalCreditoICMS(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do aproveitamento de crédito do ICMS:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.VlrAprovCreditoICMS; });
}

inline double TotalICMSUFDest(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do ICMS da UF Destinatário:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.VlrIcmsUfDest; });
}

inline double TotalICMSUFRemet(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do ICMS da UF Remetente:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.VlrIcmsUfOrig; });
}

inline double TotalFCPUFDest(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do FCP da UF Destinatário:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.VlrFCPUFDest; });
}

inline double Totalfcp(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do FCP ICMS:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.FCP.Valor; });
}

inline double Totalfcpst(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do FCP ST:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.FCPST.Valor; });
}

inline double TotalBCMonoRet(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da quantidade tributada do ICMS monofásico retido anteriormente."), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.BCMonoRet; });
}

inline double TotalICMSMonoRet(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total Valor total do ICMS monofásico retido anteriormente."), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.ICMSMonoRet; });
}

inline double TotalFreteAutonomo(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do frete autônomo:"), TItensSomados::Mercadorias,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.FreteAutonomo; });
}

inline double TotalBaseFreteAutonomo(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base do frete autônomo:"), TItensSomados::Mercadorias,
                [](IItemTributado &i) { return i.ImpostosItem().ICMS.BaseFreteAutonomo; });
}

inline double TotalIPI(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do IPI:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().IPI.Valor; });
}

inline double TotalBaseIPI(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base do IPI:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().IPI.Base; });
}

inline double TotalIPIDevolucao(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do IPI:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().IPI.IPIDevolucao; });
}

inline double TotalPis(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do PIS:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().PIS.Valor; });
}

inline double TotalBasePis(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base do PIS:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().PIS.Base; });
}

inline double TotalCofins(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do COFINS:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().COFINS.Valor; });
}

inline double TotalBaseCofins(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base do COFINS:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().COFINS.Base; });
}

inline double TotalIRRF(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do IRRF:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().IRRF.Valor; });
}

inline double TotalBaseIRRF(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base do IRRF:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().IRRF.Base; });
}

inline double TotalBaseCSLL(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base do CSLL:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().CSLL.Base; });
}

inline double TotalINSS(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do INSS:"), TItensSomados::Servicos,
                [](IItemTributado &i) { return i.ImpostosItem().INSS.Valor; });
}

inline double TotalBaseINSS(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base do INSS:"), TItensSomados::Servicos,
                [](IItemTributado &i) { return i.ImpostosItem().INSS.Base; });
}

inline double TotalBaseISS(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base do ISS:"), TItensSomados::Servicos,
                [](IItemTributado &i) { return i.ImpostosItem().ISS.Base; });
}

inline double TotalII(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do Imposto de Importação:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().II.Valor; });
}

inline double TotalAFRMM(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do AFRMM:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().II.AFRMM; });
}

inline double TotalSiscomex(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do Siscomex:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().II.Siscomex; });
}

inline double TotalDespAdu(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do Despesas Aduaneiras:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().II.DespAdu; });
}

inline double TotalItemProduto(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total dos itens de produto:"), TItensSomados::Mercadorias,
                [](IItemTributado &i) { return i.TotalLiquidoItem(); });
}

inline double TotalItemServico(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total dos itens de serviço:"), TItensSomados::Servicos,
                [](IItemTributado &i) { return i.TotalLiquidoItem() - i.RateioItem().DescontoRateado; });
}

inline double TotalOutrasDespesasItem(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total de outras despedas:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.OutrasDespesasItem(); });
}

inline double TotalCreditoISS(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do crédito de ISS:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().ISS.ValorCredito; });
}

inline double TotalTribAproxFed(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total dos tributos aproximados:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().TributosAproximados.TributoFederal; });
}

inline double TotalTribAproxEst(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total dos tributos aproximados:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().TributosAproximados.TributoEstadual; });
}

inline double TotalTribAproxMun(const IVendaTributada &pVenda)
{
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total dos tributos aproximados:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().TributosAproximados.TributoMunicipal; });
}

// Retained on the services only when the customer retains PIS/COFINS (CSLL: on every item).

inline double TotalRetPisCofins(const IVendaTributada &pVenda)
{
    if (!clienteRetemPisCofins(pVenda))
        return 0.0;
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da retenção de PIS/COFINS:"), TItensSomados::Servicos,
                [](IItemTributado &i) { return i.ImpostosItem().PIS.Valor + i.ImpostosItem().COFINS.Valor + i.ImpostosItem().CSLL.Valor; });
}

inline double TotalPisRetido(const IVendaTributada &pVenda)
{
    if (!clienteRetemPisCofins(pVenda))
        return 0.0;
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total de PIS retido:"), TItensSomados::Servicos,
                [](IItemTributado &i) { return i.ImpostosItem().PIS.Valor; });
}

inline double TotalCofinsRetido(const IVendaTributada &pVenda)
{
    if (!clienteRetemPisCofins(pVenda))
        return 0.0;
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total de COFINS retido:"), TItensSomados::Servicos,
                [](IItemTributado &i) { return i.ImpostosItem().COFINS.Valor; });
}

inline double TotalBasePisCofinsRetido(const IVendaTributada &pVenda)
{
    if (!clienteRetemPisCofins(pVenda))
        return 0.0;
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total da base PIS/COFINS retido:"), TItensSomados::Servicos,
                [](IItemTributado &i) { return i.ImpostosItem().PIS.Base; });
}

inline double TotalCSLL(const IVendaTributada &pVenda)
{
    if (!clienteRetemPisCofins(pVenda))
        return 0.0;
    return soma(pVenda, QStringLiteral("Ocorreu um erro ao calcular o total do CSLL:"), TItensSomados::Todos,
                [](IItemTributado &i) { return i.ImpostosItem().CSLL.Valor; });
}

inline double TotalTribAproxGeral(const IVendaTributada &pVenda)
{
    return TotalTribAproxFed(pVenda) + TotalTribAproxEst(pVenda) + TotalTribAproxMun(pVenda);
}

/// The services' ISS, rounded half away from zero to 2 decimals at the end only.
inline double TotalISS(const IVendaTributada &pVenda)
{
    const QString prefixo = QStringLiteral("Ocorreu um erro ao calcular o total do ISS:");
    const double total = soma(pVenda, prefixo, TItensSomados::Servicos,
                              [](IItemTributado &i) { return i.ImpostosItem().ISS.Valor; });
    try {
        return UClassFuncoes::TFuncoes::FRoundCientifico(2, total);
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(prefixo, mensagemDe(e)));
    }
}

/// The services' ISS rates in order, "/" between them, each written once (as people read it).
inline QString AliquotasISS(const IVendaTributada &pVenda)
{
    try {
        const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
        QString aliquotas;
        for (IItemTributado *item : pVenda.ItensTributados()) {
            if (!servico(*item))
                continue;
            const QString texto = brasil.toString(item->ImpostosItem().ISS.Aliquota, 'g',
                                                  QLocale::FloatingPointShortest);
            if (aliquotas.contains(texto))
                continue;
            aliquotas += (aliquotas.isEmpty() ? QString() : QStringLiteral("/")) + texto;
        }
        return aliquotas;
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(
            QStringLiteral("Ocorreu um erro ao carregar as aliquotas ISS:"), mensagemDe(e)));
    }
}

/// The first item's ISS credit rate above 0; else the last item's; 0 without items.
inline double AliquotaCreditoISS(const IVendaTributada &pVenda)
{
    const QList<IItemTributado *> itens = pVenda.ItensTributados();
    for (IItemTributado *item : itens)
        if (item->ImpostosItem().ISS.AliqCredito > 0)
            return item->ImpostosItem().ISS.AliqCredito;
    return itens.isEmpty() ? 0.0 : itens.last()->ImpostosItem().ISS.AliqCredito;
}

/// The taxes the customer retains on the services (IRRF and INSS; CSLL, PIS and COFINS when it
/// retains them; the ISS when it retains it and the session's branch generates ISS retention),
/// and their summary in pDetalheRetencoes. Without items: 0, the summary left as it was.
inline double TotalRetencoes(const IVendaTributada &pVenda, QString &pDetalheRetencoes)
{
    try {
        const QList<IItemTributado *> itens = pVenda.ItensTributados();
        if (itens.isEmpty())
            return 0.0;
        const bool retemPisCofins = clienteRetemPisCofins(pVenda);
        double total = 0.0, irrf = 0.0, inss = 0.0, csll = 0.0, pis = 0.0, cofins = 0.0;
        double aliqIrrf = 0.0, aliqCsll = 0.0;
        for (IItemTributado *item : itens) {
            if (!servico(*item))
                continue;
            const TImposto &i = item->ImpostosItem();
            total += i.IRRF.Valor + i.INSS.Valor;
            irrf += i.IRRF.Valor;
            inss += i.INSS.Valor;
            aliqIrrf = i.IRRF.Aliquota;
            if (retemPisCofins) {
                total += i.CSLL.Valor + i.PIS.Valor + i.COFINS.Valor;
                csll += i.CSLL.Valor;
                pis += i.PIS.Valor;
                cofins += i.COFINS.Valor;
                aliqCsll = i.CSLL.Aliquota;
            }
        }
        const std::shared_ptr<TPedidoc> cabecalho = pVenda.CabecalhoVenda();
        double iss = 0.0;
        if (TSessao::get().Filial().GeraRetencaoISS == 1 && cabecalho && cabecalho->Cliente
            && cabecalho->Cliente->Retemiss == QStringLiteral("S")) {
            iss = TotalISS(pVenda);
            total += iss;
        }
        const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
        const auto taxa = [&brasil](double pValor) { return brasil.toString(pValor, 'f', 2); };
        const auto padR = [](const QString &pTexto, int pTamanho) {
            return UClassFuncoes::TFuncoes::PadR(pTexto, pTamanho);
        };
        const QString cr = QStringLiteral("\r");
        pDetalheRetencoes = QStringLiteral("Alíquotas") + cr
                            + padR(QStringLiteral("CSLL: ") + taxa(aliqCsll) + u'%', 26)
                            + QStringLiteral("IRRF: ") + taxa(aliqIrrf) + u'%' + cr + cr
                            + QStringLiteral("Valores") + cr
                            + padR(QStringLiteral("INSS: R$ ") + taxa(inss), 27)
                            + padR(QStringLiteral("ISS: R$ ") + taxa(iss), 25)
                            + padR(QStringLiteral("IRRF.....: R$ ") + taxa(irrf), 25) + cr
                            + padR(QStringLiteral("CSLL: R$ ") + taxa(csll), 26)
                            + padR(QStringLiteral("PIS: R$ ") + taxa(pis), 25)
                            + padR(QStringLiteral("COFINS: R$ ") + taxa(cofins), 25);
        return total;
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(
            QStringLiteral("Ocorreu um erro ao calcular o total das retenções de Serviço:"),
            mensagemDe(e)));
    }
}

/// The approximate tax burden sentence of the invoice; empty when no part is above 0.
inline QString MsgTributAproximados(const IVendaTributada &pVenda)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const auto moeda = [&brasil](double pValor) { return brasil.toString(pValor, 'f', 2); };
    const double federal = TotalTribAproxFed(pVenda);
    const double estadual = TotalTribAproxEst(pVenda);
    const double municipal = TotalTribAproxMun(pVenda);
    QString texto;
    if (federal > 0)
        texto = moeda(federal) + QStringLiteral(" Federal");
    if (estadual > 0) {
        const QString parte = moeda(estadual) + QStringLiteral(" Estadual");
        if (texto.isEmpty() || municipal < 0)
            texto = parte;
        else if (municipal > 0)
            texto += QStringLiteral(", R$ ") + parte;
        else
            texto += QStringLiteral(" e R$ ") + parte;
    }
    if (municipal > 0) {
        const QString parte = moeda(municipal) + QStringLiteral(" Municipal");
        texto = texto.isEmpty() ? parte : texto + QStringLiteral(" e R$ ") + parte;
    }
    if (texto.isEmpty())
        return texto;
    const QList<IItemTributado *> itens = pVenda.ItensTributados();
    const TTribAproximados &primeiro = itens.first()->ImpostosItem().TributosAproximados;
    return QStringLiteral(" Trib. aprox.: R$ ") + texto + QStringLiteral(" Fonte: ")
           + primeiro.Fonte + QStringLiteral(" ") + primeiro.ChaveIBPT;
}

} // namespace UVendaNF
