#include "tax/entry/ImpostoEntradaBO.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/URegioes.h"
#include "parameters/company/UEstadosDao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "purchasing/model/UNotaEntrada.h"
#include "tax/config/UCsosnDao.h"
#include "tax/config/UCstDaoImpl.h"
#include "tax/config/UCst_cfopDao.h"
#include "tax/config/UCst_ipiDaoImpl.h"
#include "tax/config/UPerfilImpostoController.h"

#include <QStringList>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
namespace TFuncoes = UClassFuncoes::TFuncoes;

namespace {

std::unique_ptr<TImpostoEntradaBO> &g_instanciaImpostoEntrada()
{
    static std::unique_ptr<TImpostoEntradaBO> instancia;
    return instancia;
}

double arredondaImpostoEntrada(double pValor)
{
    return TFuncoes::FRoundCientifico(2, pValor);
}

[[noreturn]] void relancaImpostoEntrada(const QString &pPrefixo, const std::exception &pErro)
{
    lancaMantendoCodigos(pPrefixo + u"\rMotivo: "_s + mensagemDe(pErro), pErro);
}

/// Runs pAcao; a failure comes back as pPrefixo, CR, "Motivo: " and its message.
template <class F> void etapaImpostoEntrada(const QString &pPrefixo, F pAcao)
{
    try {
        pAcao();
    } catch (const std::exception &e) {
        relancaImpostoEntrada(pPrefixo, e);
    }
}

bool simImpostoEntrada(const QString &pValor)
{
    return pValor == u"S"_s;
}

bool ehServicoImpostoEntrada(const TItemEntrada &pItem)
{
    return pItem.Produto && pItem.Produto->Tipoprod == u"S"_s;
}

/// Hands pMensagem to the caller, when there is one, and fails.
bool recusaValidacaoEntrada(const TImpostoEntradaBO::TCallBack &pCallBack, const QString &pMensagem)
{
    if (pCallBack)
        pCallBack(pMensagem);
    return false;
}

/// The message of value V, rate A and base B of one tax that do not go together; empty when
/// they do. pPorValor: a value typed without rate is normal (IPI by value).
QString mensagemPorValorEntrada(double V, double A, double B, const QString &pImposto,
                                bool pPorValor)
{
    const QString &t = pImposto;
    if (V > 0 && A != 0 && B == 0)
        return u"Informado valor de %1, porém não foi lançado o valor de base de %1."_s.arg(t);
    if (V > 0 && A == 0 && B != 0)
        return pPorValor
                   ? QString()
                   : u"Informado valor de %1, porém não foi lançada a alíquota de %1."_s.arg(t);
    if (V > 0 && A == 0 && B == 0)
        return pPorValor ? QString()
                         : u"Informado valor de %1, porém não foi lançado o valor de base e "
                           "alíquota de %1."_s.arg(t);
    if (V < 0 && A > 0 && B == 0)
        return u"Informada alíquota de %1, porém não foi lançado o valor de base de %1."_s.arg(t);
    if (V == 0 && A > 0 && B != 0)
        return u"Informada alíquota de %1, porém não foi lançado o valor de %1."_s.arg(t);
    if (V == 0 && A > 0 && B == 0)
        return u"Informada alíquota de %1, porém não foi lançado o valor de base e valor de %1."_s
            .arg(t);
    if (V < 0 && A == 0 && B > 0)
        return u"Informado o valor de base de %1, porém não foi lançada a alíquota de %1."_s.arg(t);
    if (V == 0 && A < 0 && B > 0)
        return u"Informado o valor de base de %1, porém não foi lançado o valor de %1."_s.arg(t);
    if (V == 0 && A == 0 && B > 0)
        return u"Informado o valor de base de %1, porém não foi lançada a alíquota e o valor de "
               "%1."_s.arg(t);
    return QString();
}

/// Runs one by-value check, its failures raised again behind pPrefixo; its message ends in CR.
template <class F> QString porValorEntrada(const QString &pPrefixo, F pAcao)
{
    try {
        const QString mensagem = pAcao();
        return mensagem.isEmpty() ? mensagem : mensagem + u'\r';
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pPrefixo + mensagemDe(e), e);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The engine

TImpostoEntradaBO::TImpostoEntradaBO(TFbConexao &pConexao)
    : vConexao(&pConexao)
{}

TImpostoEntradaBO &TImpostoEntradaBO::getInstancia(TFbConexao *pConexao)
{
    TFbConexao &conexao = pConexao ? *pConexao : TConexao::get().getConn();
    std::unique_ptr<TImpostoEntradaBO> &instancia = g_instanciaImpostoEntrada();
    if (!instancia)
        instancia = std::make_unique<TImpostoEntradaBO>(conexao);
    if (instancia->vConexao != &conexao) {
        instancia->vConexao = &conexao;
        instancia->m_parametrosLidos = false;
    }
    return *instancia;
}

void TImpostoEntradaBO::destruirInstancia()
{
    g_instanciaImpostoEntrada().reset();
}

void TImpostoEntradaBO::RegistraCalculoTotalNF()
{
    TNotaEntrada::DefineCalculoTotalNF(
        [](const TNotaEntrada &pNota) { return getInstancia().CalculaTotalNF(pNota); });
}

void TImpostoEntradaBO::carregaParametros()
{
    if (m_parametrosLidos)
        return;
    TParametrosBO parametros(*vConexao);
    m_paraCad = parametros.ParaCad();
    m_paraFat = parametros.ParaFat();
    m_paraTlm = parametros.ParaTlm();
    m_parametrosLidos = true;
}

const TNotaEntrada &TImpostoEntradaBO::nota() const
{
    if (!vNota)
        throw EBase(u"Nenhuma nota fiscal de entrada foi informada ao cálculo de impostos."_s);
    return *vNota;
}

TNotaEntrada &TImpostoEntradaBO::nota()
{
    if (!vNota)
        throw EBase(u"Nenhuma nota fiscal de entrada foi informada ao cálculo de impostos."_s);
    return *vNota;
}

// ---------------------------------------------------------------------------------------------
// Computation of the items

void TImpostoEntradaBO::CalculaImpostos(TNotaEntrada &pNota)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao calcular os impostos de produtos:"_s, [&] {
        vNota = &pNota;
        CalculaRateios(nullptr);
        if (!pNota.ImpostosCalculado)
            return;
        for (TItemEntrada &item : pNota.Itens) {
            if (!ehServicoImpostoEntrada(item)) {
                // ICMS needs the IPI; ST, PIS and COFINS need the own ICMS.
                CalculaIPI(item);
                CalculaICMS(item);
                CalculaICMSST(item);
                CalculaPIS(item);
                CalculaCOFINS(item);
                CalculaAproveitaCreditoICMS(item);
            } else {
                CalculaPIS(item);
                CalculaCOFINS(item);
            }
        }
    });
}

void TImpostoEntradaBO::CalculaIPI(TItemEntrada &pItem)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao realizar o cálculo de IPI:"_s, [&] {
        const TNotaEntrada &n = nota();
        TIPI &ipi = pItem.Impostos.IPI;
        ipi.NaoDestacaIPI = simImpostoEntrada(n.TipoOperacao.Ipinfnaodestaca);
        ipi.Base = simImpostoEntrada(n.TipoOperacao.Descontoreduzbaseipi)
                       ? pItem.TotalLiquido() - pItem.DescRateado
                       : pItem.TotalBruto();
        if (simImpostoEntrada(n.TipoOperacao.Ipiincidefrete))
            ipi.Base += pItem.FreteRateado;
        // The header's charges switch governs the IPI too.
        if (n.EncargosIncidemICMS == 1 && n.Encargos > 0)
            ipi.Base += pItem.EncargosRateado;
        if (ipi.Aliquota > 0) {
            ipi.Valor = arredondaImpostoEntrada(ipi.Base * ipi.Aliquota / 100);
        } else if (ipi.Valor > 0 && ipi.Base > 0) {
            ipi.Aliquota = ipi.Valor / ipi.Base * 100; // a value typed without a rate
        } else {
            ipi.Base = 0;
            ipi.Valor = 0;
        }
    });
}

void TImpostoEntradaBO::CalculaICMS(TItemEntrada &pItem)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao realizar o cálculo de ICMS:"_s, [&] {
        const TNotaEntrada &n = nota();
        TICMS &icms = pItem.Impostos.ICMS;
        icms.Base = n.DescIncideICMSItens ? pItem.TotalLiquido() : pItem.TotalBruto();
        if (pItem.TipoFiscal == u"1"_s)
            icms.Base += pItem.Impostos.IPI.Valor;
        if (n.FreteIncideICMS == 1 && n.Frete > 0) {
            // The AFRMM of an import enters the base only together with the freight.
            icms.Base += pItem.FreteRateado;
            icms.Base += pItem.Impostos.II.AFRMM;
        }
        if (n.EncargosIncidemICMS == 1 && n.Encargos > 0)
            icms.Base += pItem.EncargosRateado;
        if (n.DescIncideICMS)
            icms.Base -= pItem.DescRateado;
        icms.Base = arredondaImpostoEntrada(icms.Base);
        icms.Base = arredondaImpostoEntrada(icms.BasePerc / 100 * icms.Base);
        icms.Valor = arredondaImpostoEntrada(icms.Aliquota / 100 * icms.Base);
        if (icms.PercDiferimento - 0 > 0.0001) {
            icms.VlrICMSDiferido = arredondaImpostoEntrada(icms.PercDiferimento / 100 * icms.Valor);
            icms.Valor = icms.Valor - icms.VlrICMSDiferido;
        } else {
            icms.VlrICMSDiferido = 0;
        }
        if (icms.Valor > 0) {
            icms.VlrBaseICMSOPAnterior = 0;
            icms.AliquotaICMSOPAnterior = 0;
            icms.VlrICMSOPAnterior = 0;
        }
        if (icms.FCP.Base > 0 && icms.FCP.Aliquota > 0)
            icms.FCP.Valor = arredondaImpostoEntrada(icms.FCP.Aliquota / 100 * icms.FCP.Base);
        else
            icms.FCP.Valor = 0;
    });
}

void TImpostoEntradaBO::CalculaICMSST(TItemEntrada &pItem)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao calcular o ICMS ST:"_s, [&] {
        const TNotaEntrada &n = nota();
        carregaParametros();
        TICMS &icms = pItem.Impostos.ICMS;
        if (!pItem.SubsTributaria) {
            icms.BaseICMSST = 0;
            icms.BasePercICMSST = 0;
            icms.PercMVAICMSST = 0;
            icms.AliquotaICMSST = 0;
            icms.ValorICMSST = 0;
            return;
        }
        double base = pItem.TotalLiquido();
        if (n.DescIncideICMSST)
            base -= pItem.DescRateado;
        if (m_paraFat.Tipocontrolesubst != u"2"_s) {
            if (pItem.TipoFiscal == u"3"_s)
                base += pItem.Impostos.IPI.Valor;
            base += pItem.EncargosRateado;
            if (simImpostoEntrada(n.TipoOperacao.Freteincideicmsst))
                base += pItem.FreteRateado;
            icms.BaseICMSST = arredondaImpostoEntrada(icms.BasePercICMSST / 100 * base
                                                      * (icms.PercMVAICMSST / 100 + 1));
            // Not clamped: an own ICMS above the ST debit leaves a negative ST.
            icms.ValorICMSST =
                arredondaImpostoEntrada(icms.BaseICMSST * icms.AliquotaICMSST / 100) - icms.Valor;
        }
        if (icms.ValorICMSST > 0) {
            icms.VlrBaseICMSSTAnterior = 0;
            icms.AliquotaICMSSTAnterior = 0;
            icms.VlrICMSSTAnterior = 0;
        }
        if (icms.FCPST.Base > 0 && icms.FCPST.Aliquota > 0) {
            icms.FCPST.Valor = arredondaImpostoEntrada(icms.FCPST.Base * icms.FCPST.Aliquota / 100);
            if (icms.FCP.Valor > 0 && icms.FCPST.Valor > icms.FCP.Valor)
                icms.FCPST.Valor = icms.FCPST.Valor - icms.FCP.Valor;
        } else {
            icms.FCPST.Valor = 0;
        }
    });
}

void TImpostoEntradaBO::calculaPisOuCofins(TItemEntrada &pItem, bool pPis)
{
    const TNotaEntrada &n = nota();
    const TCdoperc &op = n.TipoOperacao;
    double &aliquota = pPis ? pItem.Impostos.PIS.Aliquota : pItem.Impostos.COFINS.Aliquota;
    double &base = pPis ? pItem.Impostos.PIS.Base : pItem.Impostos.COFINS.Base;
    double &valor = pPis ? pItem.Impostos.PIS.Valor : pItem.Impostos.COFINS.Valor;
    bool &excluiu =
        pPis ? pItem.Impostos.PIS.ExcluiuICMSBase : pItem.Impostos.COFINS.ExcluiuICMSBase;
    if (op.Naogerapiscofins == 1 || aliquota <= 0) {
        base = 0;
        valor = 0;
        return;
    }
    const bool descontos = simImpostoEntrada(op.Piscofinsincidedescontos);
    base = arredondaImpostoEntrada(descontos ? pItem.TotalLiquido() : pItem.TotalBruto());
    if (simImpostoEntrada(op.Piscofinsincidefrete))
        base += pItem.FreteRateado;
    if (simImpostoEntrada(op.Piscofinsincideencargos))
        base += pItem.EncargosRateado;
    if (simImpostoEntrada(op.Piscofinsincideipi))
        base += pItem.Impostos.IPI.Valor;
    if (simImpostoEntrada(op.Piscofinsincideicmsst))
        base += pItem.Impostos.ICMS.ValorICMSST;
    if (simImpostoEntrada(op.Piscofinsincideimpimportacao))
        base += pItem.Impostos.II.Valor;
    if (descontos)
        base -= pItem.DescRateado; // the header discount as well as the item's own
    excluiu = false;
    const double icms = pItem.Impostos.ICMS.Valor;
    if (op.PisCofinsIncideICMS == 0 && icms - 0 > 0.0001 && base - 0 > 0.0001) {
        base -= icms;
        excluiu = true;
    }
    valor = arredondaImpostoEntrada(base * aliquota / 100);
}

void TImpostoEntradaBO::CalculaPIS(TItemEntrada &pItem)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao realizar o cálculo de PIS:"_s,
                        [&] { calculaPisOuCofins(pItem, true); });
}

void TImpostoEntradaBO::CalculaCOFINS(TItemEntrada &pItem)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao realizar o cálculo de COFINS:"_s,
                        [&] { calculaPisOuCofins(pItem, false); });
}

void TImpostoEntradaBO::CalculaPisCofins(TNotaEntrada &pNota, TItemEntrada &pItem)
{
    vNota = &pNota;
    if (ehServicoImpostoEntrada(pItem))
        return;
    CalculaPIS(pItem);
    CalculaCOFINS(pItem);
}

void TImpostoEntradaBO::CalculaAproveitaCreditoICMS(TItemEntrada &pItem)
{
    etapaImpostoEntrada(
        u"Ocorreu um erro ao realizar o cálculo de aproveitamento de crédito ICMS:"_s, [&] {
            TICMS &icms = pItem.Impostos.ICMS;
            const double base = pItem.TotalLiquido() + pItem.FreteRateado + pItem.EncargosRateado
                                - pItem.DescRateado;
            if (icms.AliquotaAprovCreditoICMS > 0) {
                icms.BaseAprovCreditoICMS = base;
                icms.VlrAprovCreditoICMS =
                    arredondaImpostoEntrada(base * icms.AliquotaAprovCreditoICMS / 100);
            } else if (icms.VlrAprovCreditoICMS > 0) {
                icms.BaseAprovCreditoICMS = base;
                icms.AliquotaAprovCreditoICMS =
                    base > 0 ? arredondaImpostoEntrada(icms.VlrAprovCreditoICMS / base * 100) : 0;
            } else {
                icms.BaseAprovCreditoICMS = 0;
                icms.AliquotaAprovCreditoICMS = 0;
                icms.VlrAprovCreditoICMS = 0;
            }
        });
}

void TImpostoEntradaBO::CalculaICMSSTFora(TNotaEntrada *pNota)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao calcular o ICMS ST fora da nota:"_s, [&] {
        if (pNota)
            vNota = pNota;
        TNotaEntrada &n = nota();
        carregaParametros();
        if (m_paraFat.Tipocontrolesubst == u"2"_s)
            return;
        for (TItemEntrada &item : n.Itens) {
            TICMS &icms = item.Impostos.ICMS;
            double base = item.TotalLiquido();
            if (n.DescIncideICMSST)
                base -= item.DescRateado;
            if (item.SubsTribFora) {
                if (icms.BasePercICMSSTFora <= 0 || icms.AliquotaICMSSTFora <= 0)
                    continue;
                if (item.TipoFiscal == u"3"_s)
                    base += item.Impostos.IPI.Valor;
                base += item.EncargosRateado;
                if (simImpostoEntrada(n.TipoOperacao.Freteincideicmsst))
                    base += item.FreteRateado;
                icms.BaseICMSSTFora = arredondaImpostoEntrada(icms.BasePercICMSSTFora / 100 * base
                                                              * (icms.PercMVAICMSSTFora / 100 + 1));
                const double st =
                    arredondaImpostoEntrada(icms.BaseICMSSTFora * icms.AliquotaICMSSTFora / 100);
                const double proprio = icms.Valor != 0 ? icms.Valor : SimulaCalculoICMS(item);
                icms.ValorICMSSTFora = st - proprio; // not clamped
                TFCP &fcp = icms.FCPSTFora;
                if (fcp.BasePerc <= 0 || fcp.Aliquota <= 0)
                    continue;
                fcp.Base = arredondaImpostoEntrada(fcp.BasePerc / 100 * icms.BaseICMSSTFora);
                fcp.Valor = arredondaImpostoEntrada(fcp.Base * fcp.Aliquota / 100);
            }
            if (icms.ValorICMSSTFora > 0) {
                icms.VlrBaseICMSSTAnterior = 0;
                icms.AliquotaICMSSTAnterior = 0;
                icms.VlrICMSSTAnterior = 0;
            }
        }
    });
}

bool TImpostoEntradaBO::EstadoPertenceRegiao(const QString &pEstado, const QString &pRegiao)
{
    return !pEstado.isEmpty() && pRegiao.contains(pEstado);
}

double TImpostoEntradaBO::SimulaCalculoICMS(const TItemEntrada &pItem)
{
    double resultado = 0;
    etapaImpostoEntrada(u"Ocorreu um erro ao simular o cálculo de ICMS:"_s, [&] {
        const TNotaEntrada &n = nota();
        carregaParametros();
        TEstadosDao estados(*vConexao);
        // A state not registered has no rate (the supplier's) or is in no region (the branch's).
        const std::optional<TEstados> ufFornecedor = estados.FRetorna(n.Fornecedor.Estado);
        const QString ufFilial = n.Filial ? n.Filial->Estado : QString();
        const std::optional<TEstados> ufDaFilial = estados.FRetorna(ufFilial);
        const double base = n.DescIncideICMSItens ? pItem.TotalLiquido() : pItem.TotalBruto();
        const TProduto produto = pItem.Produto ? *pItem.Produto : TProduto(); // none: no rates
        double aliquota = 0;
        if (m_paraCad.Icmsporregiao != u"N"_s) {
            const QString estado = ufDaFilial ? ufDaFilial->Estado : QString();
            if (EstadoPertenceRegiao(estado, m_paraFat.Regiao00))
                aliquota = produto.Aliqicmsreg00;
            else if (EstadoPertenceRegiao(estado, m_paraFat.Regiao01))
                aliquota = produto.Aliqicmsreg01;
            else if (EstadoPertenceRegiao(estado, m_paraFat.Regiao02))
                aliquota = produto.Aliqicmsreg02;
            else if (EstadoPertenceRegiao(estado, m_paraFat.Regiao03))
                aliquota = produto.Aliqicmsreg03;
        } else {
            aliquota = produto.Aliqicmsreg00;
        }
        if (aliquota > 0)
            resultado = base * (aliquota / 100);
        else if (ufFornecedor && ufFornecedor->Aliqicm > 0)
            resultado = base * (ufFornecedor->Aliqicm / 100);
        else if (m_paraCad.Icmspadrao > 0)
            resultado = base * (m_paraCad.Icmspadrao / 100);
    });
    return resultado;
}

double TImpostoEntradaBO::CalculaTotalNF(const TNotaEntrada &pNota)
{
    double total = 0;
    etapaImpostoEntrada(u"Ocorreu um erro ao calcular o total da NF: "_s, [&] {
        double liquido = 0, ipi = 0, st = 0, fcpSt = 0, encargos = 0, frete = 0, desconto = 0,
               desonerado = 0;
        for (const TItemEntrada &item : pNota.Itens) {
            liquido += arredondaImpostoEntrada(item.TotalLiquido());
            ipi += item.Impostos.IPI.Valor;
            if (!item.Impostos.ICMS.FaturamentoDiretoVeiculos)
                st += item.Impostos.ICMS.ValorICMSST;
            fcpSt += item.Impostos.ICMS.FCPST.Valor;
            encargos += item.EncargosRateado;
            frete += item.FreteRateado;
            desconto += item.DescRateado;
            desonerado += item.Impostos.ICMS.ValorICMSDesonerado;
        }
        total = liquido + ipi + st + fcpSt + encargos + pNota.EncargosNaoTrib + pNota.EncargoIPI
                + frete - desconto;
        if (pNota.AbateICMSDesonerado)
            total -= desonerado;
        total = arredondaImpostoEntrada(total);
    });
    return total;
}

// ---------------------------------------------------------------------------------------------
// Apportionment

void TImpostoEntradaBO::CalculaRateios(TNotaEntrada *pNota)
{
    if (pNota)
        vNota = pNota;
    const TNotaEntrada &n = nota();
    if (!n.ImpostosCalculado || n.Itens.isEmpty())
        return;
    RateiaDesconto();
    RateiaICMSST();
    RateiaEncargosIPI();
    RateiaEncargos();
    RateiaFreteItens();
}

double TImpostoEntradaBO::totalRateio() const
{
    const TNotaEntrada &n = nota();
    const double somaItens = n.Itens.TotalLiquido();
    const double total = n.NotaImportada ? somaItens : n.TotalLiquido();
    return total > 0 ? total : somaItens; // a header total of 0 would give each item the whole
}

double TImpostoEntradaBO::totalRateioIPI() const
{
    double total = 0;
    for (const TItemEntrada &item : nota().Itens)
        if (item.Impostos.IPI.Valor > 0)
            total += item.TotalLiquido();
    return total;
}

double TImpostoEntradaBO::totalRateioST() const
{
    double total = 0;
    for (const TItemEntrada &item : nota().Itens)
        if (item.SubsTributaria)
            total += item.TotalLiquido();
    return total;
}

double TImpostoEntradaBO::percentualRateio(const TItemEntrada &pItem, double pTotal) const
{
    if (pTotal > 0)
        return pItem.TotalLiquido() / pTotal * 100;
    const qsizetype itens = nota().Itens.size();
    return itens > 0 ? 100.0 / double(itens) : 100.0; // items worth nothing share equally
}

double TImpostoEntradaBO::RetornaPercentualRateio(const TItemEntrada &pItem)
{
    double resultado = 100;
    etapaImpostoEntrada(u"Ocorreu um erro ao retornar o percentual de rateio:"_s,
                        [&] { resultado = percentualRateio(pItem, totalRateio()); });
    return resultado;
}

double TImpostoEntradaBO::RetornaPercentualRateioIPI(const TItemEntrada &pItem)
{
    double resultado = 100;
    etapaImpostoEntrada(u"Ocorreu um erro ao retornar o percentual de rateio:"_s, [&] {
        const double total = totalRateioIPI();
        if (total > 0)
            resultado = pItem.TotalLiquido() / total * 100;
    });
    return resultado;
}

double TImpostoEntradaBO::RetornaPercentualRateioST(const TItemEntrada &pItem)
{
    double resultado = 100;
    etapaImpostoEntrada(u"Ocorreu um erro ao retornar o percentual de rateio:"_s, [&] {
        const double total = totalRateioST();
        if (total > 0)
            resultado = pItem.TotalLiquido() / total * 100;
    });
    return resultado;
}

void TImpostoEntradaBO::RateiaDesconto()
{
    etapaImpostoEntrada(u"Ocorreu um erro ao ratear o desconto do cabeçalho nos itens:"_s, [&] {
        TNotaEntrada &n = nota();
        const double p =
            TFuncoes::RetornaDescontoPercEmValor(n.Itens.TotalLiquido(), n.DescontoPer);
        // The items' totals do not change while the values are spread: the share's
        // denominator is worked out once.
        const double total = totalRateio();
        double a = 0, e = 0, r = 0;
        for (qsizetype i = 0; i < n.Itens.size(); ++i) {
            TItemEntrada &item = n.Itens[i];
            const bool ultimo = i == n.Itens.size() - 1;
            const double v = n.DescontoVlr * percentualRateio(item, total) / 100;
            double q = TFuncoes::RetornaDescontoPercEmValor(item.TotalLiquido(), n.DescontoPer);
            a += q;
            if (ultimo || a > p) {
                // Once the percentage part is used up, later items get none of it.
                if (a != p) {
                    q = arredondaImpostoEntrada(q) + (p - a);
                    a = arredondaImpostoEntrada(p - a) + a;
                }
                if (q < 0)
                    q = 0;
            }
            item.DescRateado = arredondaImpostoEntrada(v + q);
            e += v + q;
            r += item.DescRateado;
            if (ultimo && e > 0) {
                if (std::abs(e - r) > 0.001)
                    item.DescRateado = arredondaImpostoEntrada(e - r + item.DescRateado);
                if (item.DescRateado < 0)
                    item.DescRateado = 0;
            }
        }
    });
}

void TImpostoEntradaBO::RateiaFreteItens()
{
    etapaImpostoEntrada(u"Ocorreu um erro ao ratear frete entre os itens:"_s, [&] {
        TNotaEntrada &n = nota();
        const double total = totalRateio();
        double exato = 0, arredondado = 0;
        for (TItemEntrada &item : n.Itens) {
            const double valor = n.Frete * percentualRateio(item, total) / 100;
            item.FreteRateado = arredondaImpostoEntrada(valor);
            exato += valor;
            arredondado += item.FreteRateado;
        }
        TItemEntrada &ultimo = n.Itens.last();
        if (exato != arredondado)
            ultimo.FreteRateado += exato - arredondado;
        if (ultimo.FreteRateado < 0)
            ultimo.FreteRateado = 0;
    });
}

void TImpostoEntradaBO::RateiaEncargos()
{
    etapaImpostoEntrada(u"Ocorreu um erro ao ratear os encargos entre os itens:"_s, [&] {
        TNotaEntrada &n = nota();
        const double total = totalRateio();
        double exato = 0, arredondado = 0;
        for (TItemEntrada &item : n.Itens) {
            const double valor = n.Encargos * percentualRateio(item, total) / 100;
            item.EncargosRateado = arredondaImpostoEntrada(valor);
            exato += valor;
            arredondado += item.EncargosRateado;
        }
        TItemEntrada &ultimo = n.Itens.last();
        if (std::abs(exato - arredondado) > 0.001)
            ultimo.EncargosRateado =
                arredondaImpostoEntrada(exato - arredondado + ultimo.EncargosRateado);
        if (ultimo.EncargosRateado < 0)
            ultimo.EncargosRateado = 0;
    });
}

void TImpostoEntradaBO::RateiaEncargosIPI()
{
    etapaImpostoEntrada(u"Ocorreu um erro ao ratear os encargos de IPI entre os itens:"_s, [&] {
        TNotaEntrada &n = nota();
        const double total = totalRateioIPI();
        double exato = 0, arredondado = 0;
        TItemEntrada *ultimo = nullptr;
        // The IPI values are those the items carry now: typed, or left by an earlier run.
        for (TItemEntrada &item : n.Itens) {
            if (item.Impostos.IPI.Valor <= 0)
                continue;
            const double valor =
                n.EncargoIPI * (total > 0 ? item.TotalLiquido() / total * 100 : 100) / 100;
            item.EncIPIRateado = arredondaImpostoEntrada(valor);
            exato += valor;
            arredondado += item.EncIPIRateado;
            ultimo = &item;
        }
        if (!ultimo)
            return;
        if (exato != arredondado)
            ultimo->EncIPIRateado += exato - arredondado;
        if (ultimo->EncIPIRateado < 0)
            ultimo->EncIPIRateado = 0;
    });
}

void TImpostoEntradaBO::RateiaICMSST()
{
    etapaImpostoEntrada(u"Ocorreu um erro ao ratear o ICMS ST entre os itens:"_s, [&] {
        carregaParametros();
        if (m_paraFat.Tipocontrolesubst != u"2"_s)
            return;
        TNotaEntrada &n = nota();
        const double total = totalRateioST();
        double exato = 0, arredondado = 0;
        TItemEntrada *ultimo = nullptr;
        for (TItemEntrada &item : n.Itens) {
            if (!item.SubsTributaria)
                continue;
            const double valor =
                n.TotalICMSST * (total > 0 ? item.TotalLiquido() / total * 100 : 100) / 100;
            item.Impostos.ICMS.ValorICMSST = arredondaImpostoEntrada(valor);
            item.Impostos.ICMS.BasePercICMSST = 100;
            exato += valor;
            arredondado += item.Impostos.ICMS.ValorICMSST;
            ultimo = &item;
        }
        if (!ultimo)
            return;
        if (exato != arredondado)
            ultimo->Impostos.ICMS.ValorICMSST += exato - arredondado;
        if (ultimo->Impostos.ICMS.ValorICMSST < 0)
            ultimo->Impostos.ICMS.ValorICMSST = 0;
    });
}

// ---------------------------------------------------------------------------------------------
// Loading an item's rates, codes and CFOP

const TPerfilimposto_tributacao_uf *TImpostoEntradaBO::linhaUfFornecedor() const
{
    if (!vTemPerfilImposto || !vPerfilImpostoNF)
        return nullptr;
    const QString &uf = nota().Fornecedor.Estado;
    for (const TPerfilimposto_tributacao_uf &linha : vPerfilImpostoNF->TributacaoUF)
        if (linha.Uf == uf)
            return &linha;
    return nullptr;
}

bool TImpostoEntradaBO::retornaPerfilImposto(const QString &pCodprod, const QString &pCodempresa,
                                             const QString &pCodClasFiscal, const QString &pCodoper)
{
    try {
        vPerfilImpostoNF = TPerfilImpostoController::getInstancia().buscaPerfilImpostoNF(
            pCodprod, pCodempresa, pCodoper, pCodClasFiscal, QString());
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
    return vPerfilImpostoNF.has_value();
}

void TImpostoEntradaBO::CarregaImpostosItem(TNotaEntrada &pNota, TItemEntrada &pItem)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao calcular os impostos do produto."_s, [&] {
        vNota = &pNota;
        if (!pNota.ImpostosCalculado) {
            CarregaDadosPisCofins(pNota, pItem);
            return;
        }
        if (!pItem.Produto)
            return;
        const TProduto &produto = *pItem.Produto;
        vTemPerfilImposto = false;
        pItem.Id_PerfilImposto_Tributacao = 0;
        const QString empresa = pNota.Filial ? pNota.Filial->Codempresa : QString();
        if (retornaPerfilImposto(produto.Codprod, empresa, produto.Codclasfis,
                                 pNota.TipoOperacao.Codoper)) {
            vTemPerfilImposto = true;
            pItem.Id_PerfilImposto_Tributacao = vPerfilImpostoNF->Id;
        }
        if (produto.Tipoprod != u"S"_s) {
            pItem.Impostos.IPI.Aliquota = RetornaAliquotaIPI(pItem);
            CarregaAliquotaICMS(pItem);
            CarregaAliquotaBaseICMSST(pItem);
            CarregaAliquotaCSTPis(pItem);
            CarregaAliquotaCSTCofins(pItem);
        } else {
            CarregaAliquotaCSTPis(pItem);
            CarregaAliquotaCSTCofins(pItem);
            CarregaAliquotaICMS(pItem);
        }
        CarregaCFOPPerfil(pItem);
    });
}

void TImpostoEntradaBO::CarregaDadosPisCofins(TNotaEntrada &pNota, TItemEntrada &pItem)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao carregar os dados de Pis/Cofins do item:"_s, [&] {
        vNota = &pNota;
        vTemPerfilImposto = false;
        if (pItem.Produto) {
            const TProduto &produto = *pItem.Produto;
            const QString empresa = pNota.Filial ? pNota.Filial->Codempresa : QString();
            vTemPerfilImposto = retornaPerfilImposto(produto.Codprod, empresa, produto.Codclasfis,
                                                     pNota.TipoOperacao.Codoper);
        }
        CarregaAliquotaCSTPis(pItem);
        CarregaAliquotaCSTCofins(pItem);
    });
}

double TImpostoEntradaBO::RetornaAliquotaIPI(TItemEntrada &pItem)
{
    double aliquota = 0;
    etapaImpostoEntrada(u"Ocorreu um erro ao obter a alíquota de IPI:"_s, [&] {
        if (!simImpostoEntrada(nota().TipoOperacao.Ipi) || !vTemPerfilImposto || !vPerfilImpostoNF)
            return;
        const TPerfilimposto_tributacao &trib = vPerfilImpostoNF->Tributacao;
        pItem.Impostos.IPI.CST = trib.Cstipi;
        aliquota = trib.Aliqipi > 0 ? trib.Aliqipi : 0;
    });
    return aliquota;
}

void TImpostoEntradaBO::CarregaAliquotaICMS(TItemEntrada &pItem)
{
    if (!vTemPerfilImposto)
        return;
    try {
        const TNotaEntrada &n = nota();
        carregaParametros();
        TICMS &icms = pItem.Impostos.ICMS;
        const TProduto &produto = *pItem.Produto;
        icms.MensagemTrib.clear();
        if (produto.ProdutoDetalhe.Codprod.trimmed().isEmpty())
            throw EBase(u"O cadastro do produto "_s + produto.Codprod + u" - "_s + produto.Descricao
                        + u" "_s + u"encontra-se desatualizado. Acesse o cadastro "_s
                        + u"deste produto, atualize suas informações e salve."_s);
        if (!simImpostoEntrada(n.TipoOperacao.Icms) && n.TipoOperacao.FaturamentoEntregaFutura == 2)
            return;
        if (produto.Codprod.startsWith(u'P')) {
            icms.Aliquota = m_paraCad.Icmspadrao;
            icms.BasePerc = 100;
            icms.CST = u"000"_s;
            icms.FCP.Aliquota = 0;
            icms.FCPST.Aliquota = 0;
            return;
        }
        const TPerfilimposto_tributacao_uf *linha = linhaUfFornecedor();
        if (!linha)
            return;
        icms.CST = linha->CST;
        if (TPerfilImpostoController::getInstancia().UsaCSOSNPerfilImposto()
            && !linha->CSOSN.trimmed().isEmpty())
            icms.CSOSN = linha->CSOSN.trimmed();
        icms.Aliquota = linha->Aliqicms;
        icms.BasePerc = linha->Baseicms;
        icms.FCP.Aliquota = linha->Aliqfcp;
        if (!simImpostoEntrada(n.TipoOperacao.Devcmp)) // a purchase return keeps its FCP-ST
            icms.FCPST.Aliquota = linha->Aliqfcpst;
        if (icms.CST.mid(1, 2) == u"51"_s) // deferral
            icms.PercDiferimento = produto.PercPadraoDiferimento;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Ocorreu um erro ao retornar alíquota de ICMS.\r\r"_s + mensagemDe(e),
                             e);
    }
}

void TImpostoEntradaBO::CarregaAliquotaBaseICMSST(TItemEntrada &pItem)
{
    try {
        const TCdoperc &op = nota().TipoOperacao;
        carregaParametros();
        if (!simImpostoEntrada(m_paraCad.Substribsaida) || simImpostoEntrada(op.Substribmanual)
            || simImpostoEntrada(op.Devcmp) || !vTemPerfilImposto)
            return;
        const TPerfilimposto_tributacao_uf *linha = linhaUfFornecedor();
        if (!linha)
            return;
        TICMS &icms = pItem.Impostos.ICMS;
        icms.AliquotaICMSST = linha->Aliqicmsst;
        icms.BasePercICMSST = linha->Baseicmsst;
        icms.PercMVAICMSST = linha->Mvaicmsst;
        icms.PercReducaoBaseST = 100 - icms.BasePercICMSST;
        icms.AliquotaICMSSTOrigem = icms.Aliquota;
        icms.FCPST.Aliquota = icms.CST == u"010"_s ? linha->Aliqfcpst : 0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Ocorreu um erro ao retornar a alíquota e base de ICMS ST:\r"_s + mensagemDe(e), e);
    }
}

void TImpostoEntradaBO::carregaPisOuCofins(TItemEntrada &pItem, bool pPis)
{
    QString &cst = pPis ? pItem.Impostos.PIS.CST : pItem.Impostos.COFINS.CST;
    double &aliquota = pPis ? pItem.Impostos.PIS.Aliquota : pItem.Impostos.COFINS.Aliquota;
    bool &st = pPis ? pItem.Impostos.PIS.ST : pItem.Impostos.COFINS.ST;
    if (!cst.trimmed().isEmpty())
        return;
    const TNotaEntrada &n = nota();
    aliquota = 0;
    st = false;
    if (n.Filial && n.Filial->Regimetributario == u"S"_s) {
        cst = u"99"_s;
        return;
    }
    if (n.TipoOperacao.Naogerapiscofins == 1) {
        cst = u"99"_s;
        return;
    }
    if (vTemPerfilImposto && vPerfilImpostoNF) {
        const TPerfilimposto_tributacao &trib = vPerfilImpostoNF->Tributacao;
        st = (pPis ? trib.StpisEntrada : trib.StcofinsEntrada) == 1;
        aliquota = pPis ? trib.AliqpisEntrada : trib.AliqcofinsEntrada;
        cst = pPis ? trib.CstpisEntrada : trib.CstcofinsEntrada;
    } else {
        carregaParametros();
        const TProdutodetalhe *detalhe = nullptr;
        if (pItem.Produto && !pItem.Produto->ProdutoDetalhe.Codprod.trimmed().isEmpty())
            detalhe = &pItem.Produto->ProdutoDetalhe;
        const double aliqProduto = !detalhe ? 0
                                   : pPis   ? detalhe->Aliqpisent
                                            : detalhe->Aliqcofinsent;
        const QString cstProduto = !detalhe ? QString()
                                   : pPis   ? detalhe->Pisent_cst
                                            : detalhe->Cofinsent_cst;
        const double padrao = pPis ? m_paraTlm.Percpis : m_paraTlm.Perccofins;
        if (detalhe && (aliqProduto != 0 || !cstProduto.isEmpty())) {
            aliquota = aliqProduto;
            cst = cstProduto;
            st = (pPis ? detalhe->Pisent_st : detalhe->Cofinsent_st) == 1;
        } else if (padrao <= 0) {
            cst = u"99"_s;
        } else {
            aliquota = padrao;
            cst = u"50"_s;
            st = false;
        }
    }
    if (cst.isEmpty())
        cst = aliquota > 0 ? u"50"_s : u"99"_s;
}

void TImpostoEntradaBO::CarregaAliquotaCSTPis(TItemEntrada &pItem)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao retornar a alíquota e CST de PIS:"_s,
                        [&] { carregaPisOuCofins(pItem, true); });
}

void TImpostoEntradaBO::CarregaAliquotaCSTCofins(TItemEntrada &pItem)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao retornar a alíquota e CST de COFINS:"_s,
                        [&] { carregaPisOuCofins(pItem, false); });
}

void TImpostoEntradaBO::CarregaCFOPPerfil(TItemEntrada &pItem)
{
    if (!vTemPerfilImposto)
        return;
    if (const TPerfilimposto_tributacao_uf *linha = linhaUfFornecedor())
        pItem.Impostos.CFOP = linha->CFOP;
}

void TImpostoEntradaBO::AliquotaIcmsST(TItemEntrada &pItem, bool pSTForaNF)
{
    etapaImpostoEntrada(u"Ocorreu um erro ao retornar a alíquota de ICMS ST:"_s, [&] {
        const std::optional<TEstados> estado =
            TEstadosDao(*vConexao).FRetorna(TSessao::get().Filial().Estado);
        if (!estado)
            throw EBase(u"Estado da filial não cadastrado. Acesse a rotina \"Cadastros - "
                        "Cidades/Estados/CEP - Estados\" e cadastre o Estado da filial."_s);
        const double aliquota = estado->Aliqicm > 0 ? estado->Aliqicm
                                : pItem.Produto     ? pItem.Produto->Aliqicmsreg00
                                                    : 0.0;
        double &destino =
            pSTForaNF ? pItem.Impostos.ICMS.AliquotaICMSSTFora : pItem.Impostos.ICMS.AliquotaICMSST;
        if (destino == 0)
            destino = aliquota;
    });
}

double TImpostoEntradaBO::RetornaAliqIcmsInter(const QString &pUFOrig, const QString &pUFDest)
{
    const TRegioes origem = TRegioesUtil::Regiao(pUFOrig);
    const TRegioes destino = TRegioesUtil::Regiao(pUFDest);
    const bool origemSulSudeste =
        (origem == tpSul || origem == tpSudeste) && pUFOrig.toUpper() != u"ES"_s;
    const bool destinoNorteNordesteCentroOeste = destino == tpNorte || destino == tpNordeste
                                                 || destino == tpCentroOeste
                                                 || pUFDest.toUpper() == u"ES"_s;
    return origemSulSudeste && destinoNorteNordesteCentroOeste ? 7 : 12;
}

double TImpostoEntradaBO::RetornaAliqIcmsInter(const TItemEntrada *pItem)
{
    if (!pItem || !pItem->Produto || !vNota || !vNota->Filial
        || vNota->Fornecedor.Estado.trimmed().isEmpty())
        return 0;
    if (pItem->Produto->Tipoprod == u"I"_s)
        return 4;
    // The goods travel from the supplier's state to the branch's.
    return RetornaAliqIcmsInter(vNota->Fornecedor.Estado, vNota->Filial->Estado);
}

double TImpostoEntradaBO::RetornaAliqIcmsOpInterestadual(const QDateTime &pData)
{
    const QDate data = pData.date();
    if (data < QDate(2017, 1, 1))
        return 40;
    if (data < QDate(2018, 1, 1))
        return 60;
    if (data < QDate(2019, 1, 1))
        return 80;
    return 100;
}

QString TImpostoEntradaBO::RetornaCFOPItem(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                                           bool pRetornaPrimeiroCFOPEncontrado)
{
    if (!pItem.Produto)
        return pNota.CFOP1;
    QString resultado;
    const QString &cst = pItem.Produto->Codtribut00;
    for (const QString *cfop : {&pNota.CFOP1, &pNota.CFOP2, &pNota.CFOP3, &pNota.CFOP4}) {
        if (!ValidaRelacaoCstCfop(cst, *cfop))
            continue;
        if (!resultado.isEmpty())
            return QString(); // two header CFOPs fit the CST
        resultado = *cfop;
        if (pRetornaPrimeiroCFOPEncontrado && !cfop->trimmed().isEmpty())
            break;
    }
    return resultado;
}

bool TImpostoEntradaBO::CSTNaoGeraCreditoICMS(TItemEntrada &pItem)
{
    QString &cst = pItem.Impostos.ICMS.CST;
    if (cst.isEmpty())
        return false;
    cst = TFuncoes::StrZero(cst, 3);
    const std::optional<TCst> registro = TCstDaoImpl(*vConexao).FRetorna(cst);
    return registro && registro->NaogeracreditoICMS == u"S"_s;
}

bool TImpostoEntradaBO::ValidaRelacaoCstCfop(const QString &pCST, const QString &pCFOP)
{
    if (pCFOP.trimmed().isEmpty())
        return false;
    return TCst_cfopDao(*vConexao).FRetorna(pCST, pCFOP).has_value();
}

bool TImpostoEntradaBO::ValidaRelacaoCstCfops(const QString &pCST)
{
    return TCst_cfopDao(*vConexao).FRetorna(pCST).has_value();
}

// ---------------------------------------------------------------------------------------------
// Checks of typed values

bool TImpostoEntradaBO::ValidaAliqICMS(const TCallBack &pCallBack, double pAliquota)
{
    if (pAliquota > 100)
        return recusaValidacaoEntrada(pCallBack, u"Aliq. ICMS não pode ser maior que 100."_s);
    if (pAliquota < 0)
        return recusaValidacaoEntrada(pCallBack, u"Aliq. ICMS não pode ser negativa."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaBaseICMS(const TCallBack &pCallBack, double pBase)
{
    if (pBase < 0)
        return recusaValidacaoEntrada(pCallBack, u"Base ICMS não pode ser negativa."_s);
    return true;
}

bool TImpostoEntradaBO::validaValorNegativo(const TCallBack &pCallBack, const QString &pNomeCampo,
                                            double pValor)
{
    if (pValor < 0)
        return recusaValidacaoEntrada(pCallBack,
                                      u"O valor de "_s + pNomeCampo + u" não pode ser negativo."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaAliqICMSST(const TCallBack &pCallBack, double pAliquota)
{
    if (pAliquota < 0)
        return recusaValidacaoEntrada(pCallBack, u"Aliquota ST não pode ser negativa."_s);
    // An imported invoice brings the supplier's own rate, whatever it is.
    const bool acimaAceito = !vNota || vNota->NotaImportada;
    if (pAliquota == 0 || (pAliquota > 30 && !acimaAceito))
        return recusaValidacaoEntrada(pCallBack,
                                      u"O percentual de alíquota da substituição tributária deve "
                                      "ser maior que zero e menor que trinta."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaLucroICMSST(const TCallBack &pCallBack, double pLucro)
{
    if (pLucro < 0)
        return recusaValidacaoEntrada(pCallBack, u"Lucro ST não pode ser negativo."_s);
    if (pLucro >= 1000)
        return recusaValidacaoEntrada(pCallBack, u"O percentual de lucro da substituição "
                                                 "tributária deve ser menor que 1000."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaAliqICMSSTFora(const TCallBack &pCallBack, double pAliquota)
{
    if (pAliquota < 0)
        return recusaValidacaoEntrada(pCallBack, u"Aliquota ST fora não pode ser negativa."_s);
    if (pAliquota == 0 || pAliquota > 30)
        return recusaValidacaoEntrada(pCallBack,
                                      u"O percentual de alíquota da substituição tributária fora "
                                      "deve ser maior que zero e menor que trinta."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaBaseICMSSTFora(const TCallBack &pCallBack, double pBase)
{
    if (pBase < 0)
        return recusaValidacaoEntrada(pCallBack, u"Base ST fora não pode ser negativa."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaValorICMSSTFora(const TCallBack &pCallBack, double pValor)
{
    if (pValor < 0)
        return recusaValidacaoEntrada(pCallBack, u"Valor ST fora não pode ser negativo."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaLucroICMSSTFora(const TCallBack &pCallBack, double pLucro)
{
    if (pLucro < 0)
        return recusaValidacaoEntrada(pCallBack, u"Lucro ST fora não pode ser negativo."_s);
    if (pLucro >= 1000)
        return recusaValidacaoEntrada(pCallBack, u"O percentual de lucro da substituição "
                                                 "tributária fora deve ser menor que 1000."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaAliqFCP(const TCallBack &pCallBack, double pAliquota)
{
    if (pAliquota > 100)
        return recusaValidacaoEntrada(pCallBack, u"Alíquota FCP não pode ser maior que 100."_s);
    if (pAliquota < 0)
        return recusaValidacaoEntrada(pCallBack, u"Alíquota FCP não pode ser negativa."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaAliqFCPSTFora(const TCallBack &pCallBack, double pValor)
{
    if (pValor > 100)
        return recusaValidacaoEntrada(pCallBack,
                                      u"Alíquota FCP ST fora não pode ser maior que 100."_s);
    if (pValor < 0)
        return recusaValidacaoEntrada(pCallBack, u"Alíquota FCP ST fora não pode ser negativo."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaBaseFCPSTFora(const TCallBack &pCallBack, double pValor)
{
    if (pValor < 0)
        return recusaValidacaoEntrada(pCallBack,
                                      u"Percentual de base FCP ST fora não pode ser negativo."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaValorFCPSTFora(const TCallBack &pCallBack, double pValor)
{
    if (pValor < 0)
        return recusaValidacaoEntrada(pCallBack, u"Valor de FCP ST fora não pode ser negativo."_s);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Register and rule checks

bool TImpostoEntradaBO::validaPisOuCofins(TItemEntrada &pItem, bool pValidaAliquota,
                                          const TCallBack &pCallBack, bool pNaoGeraPisCofins,
                                          bool pPis)
{
    const QString nome = pPis ? u"PIS"_s : u"COFINS"_s;
    try {
        QString &cst = pPis ? pItem.Impostos.PIS.CST : pItem.Impostos.COFINS.CST;
        double &aliquota = pPis ? pItem.Impostos.PIS.Aliquota : pItem.Impostos.COFINS.Aliquota;
        if (cst.trimmed().isEmpty()) {
            aliquota = 0;
            return true;
        }
        cst = TFuncoes::StrZero(cst, 2);
        if (cst.startsWith(u'7') && aliquota == 0)
            return true;
        if (pNaoGeraPisCofins) {
            if (cst != u"98"_s && cst != u"99"_s)
                return recusaValidacaoEntrada(
                    pCallBack,
                    u"O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o "
                    "parâmetro \"NÃO GERAR VALOR PARA PIS/COFINS NA EMISSÃO DE NF\", portanto o "
                    "CST do %1 deverá ser \"98 - Outras Operações de Entrada\" ou \"99 - Outras "
                    "Operações\"."_s.arg(nome));
        } else {
            bool numero = false;
            const int codigo = cst.toInt(&numero);
            if (!numero || codigo < 50 || codigo > 99)
                return recusaValidacaoEntrada(
                    pCallBack,
                    u"Favor preencher com um CST %1 de entrada de 50 à 98/99."_s.arg(nome));
        }
        if (!pValidaAliquota)
            return true;
        const QString nomeAliquota = pPis ? u"pis"_s : u"COFINS"_s;
        if (aliquota < 0)
            return recusaValidacaoEntrada(
                pCallBack, u"Alíquota de %1 não pode ser negativa."_s.arg(nomeAliquota));
        if (aliquota > 100)
            return recusaValidacaoEntrada(
                pCallBack, u"Alíquota de %1 não pode ser maior que 100%."_s.arg(nomeAliquota));
        if (pNaoGeraPisCofins && aliquota > 0)
            return recusaValidacaoEntrada(
                pCallBack,
                u"O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o "
                "parâmetro \"Não gerar valor para PIS/COFINS na emissão de NF\", portanto as "
                "alíquotas de PIS/COFINS não podem ser maiores que 0,00."_s);
        if (TFuncoes::LocalizaStringEmOutraString(
                cst, u"01/02/03/50/51/52/53/54/55/56/60/61/62/63/64/65/66/67"_s)
            && aliquota == 0)
            return recusaValidacaoEntrada(
                pCallBack, u"O código CST %1 \"%2\" informado para o produto \"%3\", exige uma "
                           "alíquota maior que zero."_s.arg(
                               nome, cst, pItem.Produto ? pItem.Produto->Codprod : QString()));
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao validar dados de %1 do item.\r"_s.arg(nome) + mensagemDe(e),
                             e);
    }
}

bool TImpostoEntradaBO::ValidaPis(TItemEntrada &pItem, bool pValidaAliquota,
                                  const TCallBack &pCallBack, bool pNaoGeraPisCofins)
{
    return validaPisOuCofins(pItem, pValidaAliquota, pCallBack, pNaoGeraPisCofins, true);
}

bool TImpostoEntradaBO::ValidaCofins(TItemEntrada &pItem, bool pValidaAliquota,
                                     const TCallBack &pCallBack, bool pNaoGeraPisCofins)
{
    return validaPisOuCofins(pItem, pValidaAliquota, pCallBack, pNaoGeraPisCofins, false);
}

bool TImpostoEntradaBO::ValidaCST(TItemEntrada &pItem, const TCallBack &pCallBack)
{
    try {
        TICMS &icms = pItem.Impostos.ICMS;
        if (icms.CST.trimmed().isEmpty())
            return recusaValidacaoEntrada(pCallBack,
                                          u"Código tributário não pode ficar em branco."_s);
        icms.CST = TFuncoes::StrZero(icms.CST, 3);
        const std::optional<TCst> registro = TCstDaoImpl(*vConexao).FRetorna(icms.CST);
        if (!registro)
            return recusaValidacaoEntrada(pCallBack, u"Código tributário não cadastrado."_s);
        const QString terminacao = registro->Codtribut.mid(1, 2);
        const QString inicio = u"Para o código de CST com final \""_s + terminacao + u'"';
        if (terminacao == u"00"_s) {
            const bool livre = !vNota || vNota->Fornecedor.Estado == u"MT"_s;
            if (!livre && icms.BasePerc != 100 && icms.BasePerc != 200)
                return recusaValidacaoEntrada(
                    pCallBack, inicio + u" a base de ICMS deve ser igual a 100% ou 200%."_s);
            if (icms.Aliquota <= 0)
                return recusaValidacaoEntrada(
                    pCallBack, inicio + u" a alíquota de ICMS deve ser maior que zero."_s);
        } else if (terminacao == u"10"_s) {
            if (icms.BasePerc != 100
                && !TMessageUtil::Pergunta(
                    u"Para o código de CST com final \"10\" a base de ICMS deve ser igual a 100%, "
                    "porém está sendo informada uma base com percentual diferente. Deseja "
                    "continuar?"_s))
                return false;
            if (icms.BasePerc <= 0)
                return recusaValidacaoEntrada(
                    pCallBack, inicio + u" a base de ICMS deve ser maior que zero."_s);
            if (icms.Aliquota <= 0)
                return recusaValidacaoEntrada(
                    pCallBack, inicio + u" a alíquota de ICMS deve ser maior que zero."_s);
        } else if (terminacao == u"20"_s || terminacao == u"70"_s) {
            if (icms.BasePerc >= 100)
                return recusaValidacaoEntrada(
                    pCallBack, inicio + u" a base de ICMS deve ser menor que 100%."_s);
            if (icms.BasePerc <= 0)
                return recusaValidacaoEntrada(
                    pCallBack, inicio + u" a base de ICMS deve ser maior que zero."_s);
            if (icms.Aliquota <= 0)
                return recusaValidacaoEntrada(
                    pCallBack, inicio + u" a alíquota de ICMS deve ser maior que zero."_s);
        } else if (terminacao == u"30"_s || terminacao == u"40"_s || terminacao == u"41"_s
                   || terminacao == u"50"_s) {
            if (icms.BasePerc > 0)
                return recusaValidacaoEntrada(pCallBack,
                                              inicio + u" a base de ICMS deve ser igual a zero."_s);
            if (icms.Aliquota > 0)
                return recusaValidacaoEntrada(
                    pCallBack, inicio + u" a alíquota de ICMS deve ser igual a zero."_s);
        }
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao validar CST de ICMS. "_s + mensagemDe(e), e);
    }
}

bool TImpostoEntradaBO::ValidaCSTIPI(const QString &pCST, const QString &pCFOP,
                                     const TCallBack &pCallBack)
{
    try {
        if (!TCst_ipiDaoImpl(*vConexao).FRetorna(pCST))
            return recusaValidacaoEntrada(pCallBack, u"Código de CST IPI não cadastrado."_s);
        bool numero = false;
        const int cst = pCST.trimmed().toInt(&numero);
        if (!numero)
            throw EBase(u"'%1' não é um número inteiro válido."_s.arg(pCST));
        const QChar direcao = pCFOP.trimmed().isEmpty() ? QChar() : pCFOP.trimmed().at(0);
        if ((direcao == u'1' || direcao == u'2' || direcao == u'3') && cst >= 50)
            return recusaValidacaoEntrada(pCallBack,
                                          u"Para operações de entrada(CFOP iniciando por 1, 2 ou "
                                          "3), o CST IPI deve ser menor que 50."_s);
        if ((direcao == u'5' || direcao == u'6' || direcao == u'7') && cst < 50)
            return recusaValidacaoEntrada(pCallBack,
                                          u"Para operações de saída(CFOP iniciando por 5, 6 ou 7), "
                                          "o CST IPI deve ser maior ou igual a 50."_s);
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao validar CST de IPI. "_s + mensagemDe(e), e);
    }
}

bool TImpostoEntradaBO::ValidaCSOSN(const QString &pCSOSN, const TCallBack &pCallBack)
{
    bool cadastrado = false;
    try {
        cadastrado = TCsosnDao(*vConexao).FRetorna(pCSOSN).has_value();
    } catch (const std::exception &) {
        // A CSOSN that cannot be looked up is not accepted; the typing screen asks again.
        return false;
    }
    if (!cadastrado)
        return recusaValidacaoEntrada(pCallBack, u"Código de CSOSN não cadastrado."_s);
    return true;
}

bool TImpostoEntradaBO::ValidaCFOPItem(const QString &pCFOP, const TNotaEntrada &pNota,
                                       const TCallBack &pCallBack)
{
    if (pCFOP.isEmpty())
        return recusaValidacaoEntrada(pCallBack, u"CFOP não pode ficar em branco."_s);
    if (pCFOP == pNota.CFOP1 || pCFOP == pNota.CFOP2 || pCFOP == pNota.CFOP3
        || pCFOP == pNota.CFOP4)
        return true;
    return recusaValidacaoEntrada(pCallBack,
                                  u"A natureza de operação do CFOP informado não confere com os "
                                  "que foram informados no cabeçalho da nota."_s);
}

bool TImpostoEntradaBO::ValidaCFOPItens(const TNotaEntrada &pNota, const TCallBack &pCallBack)
{
    QStringList produtos;
    for (const TItemEntrada &item : pNota.Itens)
        if (!ValidaCFOPItem(item.Impostos.CFOP, pNota, {}))
            produtos << (item.Produto ? item.Produto->Codprod : QString());
    if (produtos.isEmpty())
        return true;
    return recusaValidacaoEntrada(
        pCallBack, u"Os seguintes produtos possuem CFOPs divergentes dos informados no cabeçalho "
                   "da nota.       \rPor favor, realiza a correção dos CFOPs dos produtos listados "
                   "abaixo para finalizar a nota.\rProdutos: "_s
                       + produtos.join(u", "_s) + u'.');
}

bool TImpostoEntradaBO::ValidaRelacaoCstCfop(const QString &pCST, const TNotaEntrada &pNota,
                                             const TCallBack &pCallBack)
{
    if (!ValidaRelacaoCstCfops(pCST))
        return true;
    for (const QString *cfop : {&pNota.CFOP1, &pNota.CFOP2, &pNota.CFOP3, &pNota.CFOP4})
        if (!cfop->trimmed().isEmpty() && ValidaRelacaoCstCfop(pCST, *cfop))
            return true;
    return recusaValidacaoEntrada(pCallBack, u"O CST informado não possui relação com o(s) "
                                             "CFOP(s) informado(s) no cabeçalho."_s);
}

bool TImpostoEntradaBO::validaImpostoPorValor(const TItemEntrada &pItem, const TCallBack &pCallBack)
{
    QString texto;
    try {
        const TICMS &icms = pItem.Impostos.ICMS;
        const TIPI &ipi = pItem.Impostos.IPI;
        texto += porValorEntrada(u"Falha ao validar ICMS por valor. "_s, [&] {
            return mensagemPorValorEntrada(icms.Valor, icms.Aliquota, icms.Base, u"ICMS"_s, false);
        });
        texto += porValorEntrada(u"Falha ao validar ICMS ST por valor. "_s, [&] {
            return mensagemPorValorEntrada(icms.ValorICMSST, icms.AliquotaICMSST, icms.BaseICMSST,
                                           u"ICMS ST"_s, false);
        });
        texto += porValorEntrada(u"Falha ao validar IPI por valor. "_s, [&] {
            return mensagemPorValorEntrada(ipi.Valor, ipi.Aliquota, ipi.Base, u"IPI"_s,
                                           ipi.IPIPorValor == 1);
        });
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao validar imposto por valor. "_s + mensagemDe(e), e);
    }
    if (texto.trimmed().isEmpty())
        return true;
    return recusaValidacaoEntrada(pCallBack, texto);
}
