#include "purchasing/PrecoCustoBO.h"

#include "catalog/products/ProdutoBO.h"
#include "catalog/products/UCompprodDaoImpl.h"
#include "catalog/products/UMvgeralDao.h"
#include "catalog/products/UPrecofilialDaoImpl.h"
#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/formula/prExpr.h"
#include "core/log/ULogBO.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "finance/currency/UMoedaBO.h"
#include "parameters/company/UCdoperc.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "purchasing/ConhecimentoFreteBO.h"
#include "purchasing/EntradaProdutosBO.h"
#include "purchasing/OrdemComprasBO.h"
#include "purchasing/model/UItemEntrada.h"
#include "purchasing/model/UNotaEntrada.h"
#include "purchasing/model/UPrecoCusto.h"
#include "tax/config/UCfopDao.h"
#include "tax/engine/UImposto.h"

#include <QLocale>
#include <QScopeGuard>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool usaLogPrecoCustoBO()
{
    return TParametrosBO::get().ParaCad().Usarlog == u"S"_s;
}

} // namespace

/// The formula variables of a CT-e's freight, shared by the cost of an item being received and
/// the cost of the entries of the history.
class TCustoComCTePrecoCustoBO : public TPrecoCusto
{
public:
    using TPrecoCusto::TPrecoCusto;

protected:
    /// Goods value of a received invoice: its total less ST, freight and charges, with a
    /// discount that lowers the ICMS put back.
    static double valorProdutosNota(const TNfentrc &pNfEntrc)
    {
        double valor = pNfEntrc.Totalnf - pNfEntrc.Icmsubstit - pNfEntrc.Fretenf
                       - pNfEntrc.Encnaotribut - pNfEntrc.Encargos;
        if (pNfEntrc.Descontoabateicms == u"S"_s && pNfEntrc.Descvlrnf > 0)
            valor += pNfEntrc.Descvlrnf;
        return valor;
    }

    /// The freight of the CT-e that covers the NF-e pChave of the invoice pCodEmpresa,
    /// pNumeroNF, pCodFornec, shared by goods value among the NF-e it covers once all of them
    /// were received; the link then names that invoice.
    void atualizaVariaveisCTe(const QString &pChave, const QString &pCodEmpresa,
                              const QString &pNumeroNF, const QString &pCodFornec)
    {
        const auto zera = [this] {
            MF_Frete_CTE = MF_AliqICMS_CTE = MF_ValorST_CTE = MF_Frete_ICMSSTFNF_CTE = 0;
            MF_CifFob_CTE = 0;
        };
        const TConhecimentoFreteBO fretes(MConexao);
        const QString chave = pChave.trimmed();
        std::optional<TChavenfevinculadacte_nfentrcmat> vinculo;
        if (!chave.isEmpty())
            vinculo = fretes.RetornaCTEVinculada(chave);
        // a CT-e not entered yet has no value to share
        const std::optional<TNfentrcmat> cte =
            vinculo ? fretes.RetornaNfEntrcCTE(vinculo->Codempresa, vinculo->Numeronf,
                                               vinculo->Codfornec)
                    : std::nullopt;
        if (!cte) {
            zera();
            return;
        }
        const TColChavenfevinculadacte_nfentrcmat nfes =
            fretes
                .RetornaNfesVinculadaCTE(vinculo->Codempresa, vinculo->Numeronf, vinculo->Codfornec)
                .value_or(TColChavenfevinculadacte_nfentrcmat());
        QString notaEmpresa = pCodEmpresa;
        QString notaFornec = pCodFornec;
        QString notaNumero = pNumeroNF;
        MF_CifFob_CTE = cte->Tomadorservicocte;
        MF_AliqICMS_CTE = cte->Aliqicmsst;
        if (nfes.size() <= 1) {
            MF_Frete_CTE = cte->Totalnf * MF_PercRateio;
            MF_ValorST_CTE = cte->Icmsubstit;
            MF_Frete_ICMSSTFNF_CTE = cte->IcmsStForaNf;
        } else {
            const TEntradaProdutosBO entradas(MConexao);
            double total = 0;
            for (const TChavenfevinculadacte_nfentrcmat &nfe : nfes) {
                const std::optional<TNfentrc> recebida = entradas.RetornaNfEntrc(nfe.Chaveacesso);
                if (recebida)
                    total += valorProdutosNota(*recebida);
                else
                    MChavesPendentes += nfe.Chaveacesso + u'\r';
            }
            if (!MChavesPendentes.isEmpty()) {
                zera();
                return;
            }
            std::optional<TNfentrc> nota =
                entradas.RetornaNfEntrc(pCodEmpresa, pNumeroNF, pCodFornec);
            // an invoice not stored yet is the one received under its own key
            if (!nota)
                nota = entradas.RetornaNfEntrc(chave);
            if (!nota) {
                zera();
                return;
            }
            if (total == 0)
                throw EBase(u"O valor dos produtos das notas vinculadas ao CT-e %1 é zero."_s.arg(
                    vinculo->Numeronf));
            const double parte = valorProdutosNota(*nota) / total;
            MF_Frete_CTE = cte->Totalnf * parte * MF_PercRateio;
            MF_ValorST_CTE = cte->Icmsubstit * parte;
            MF_Frete_ICMSSTFNF_CTE = cte->IcmsStForaNf * parte;
            notaEmpresa = nota->Codempresa;
            notaFornec = nota->Codfornec;
            notaNumero = nota->Numeronf;
        }
        vinculo->Nfentrc_codempresa = notaEmpresa;
        vinculo->Nfentrc_codfornec = notaFornec;
        vinculo->Nfentrc_numeronf = notaNumero;
        fretes.AtualizaRelacaoCTE_NFe(*vinculo);
    }
};

/// The cost formula's variables filled from a row of the entry history instead of an invoice
/// being received.
class TCustoSemImpostoPrecoCustoBO final : public TCustoComCTePrecoCustoBO
{
public:
    using TCustoComCTePrecoCustoBO::TCustoComCTePrecoCustoBO;

    double Calcula(const QString &pFormula, const TQueryBdeDbExpress &pQuery)
    {
        if (pFormula != MFormulaPC) {
            MFormulaPC = pFormula;
            MRetFormulaPC.reset();
        }
        try {
            atualizaVariaveis(pQuery);
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Erro na atualização das variáveis do Preço de custo sem "
                                 "impostos recuperáveis:\r"_s
                                     + mensagemDe(e),
                                 e);
        }
        try {
            return avaliaFormula();
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Erro durante o cálculo do Preço de Custo sem impostos "
                                 "recuperáveis:\r"_s
                                     + mensagemDe(e)
                                     + u"\rAcesse os parâmetros locais e avalie a composição das "
                                       "variáveis com os operadores."_s,
                                 e);
        }
    }

private:
    void atualizaVariaveis(const TQueryBdeDbExpress &pQuery)
    {
        if (pQuery.Eof())
            return;
        try {
            const auto num = [&](const QString &pCampo) {
                const TFbCampo campo = pQuery.FieldByName(pCampo);
                return campo.IsNull() ? 0.0 : campo.AsFloat();
            };
            const auto txt = [&](const QString &pCampo) {
                const TFbCampo campo = pQuery.FieldByName(pCampo);
                return campo.IsNull() ? QString() : campo.AsString().trimmed();
            };
            const auto seExiste = [&](double &pVariavel, const QString &pCampo) {
                if (const std::optional<TFbCampo> campo = pQuery.FindField(pCampo))
                    pVariavel = campo->IsNull() ? 0.0 : campo->AsFloat();
            };
            MF_TotalNF = num(u"TOTALNF"_s);
            MF_DescPerc = num(u"DESCPERC_C"_s);
            MF_TotalIPI = num(u"TOTALIPI"_s);
            MF_Encargos = num(u"ENCARGOS"_s);
            MF_EncNaoTribut = num(u"ENCNAOTRIBUT"_s);
            MF_IPIEncargos = num(u"IPIENCARGOS"_s);
            MF_FreteNF = num(u"FRETENF"_s);
            MF_TipoFreteConhec = txt(u"CIFFOB"_s);
            MF_FreteConhec = num(u"FRETECONHEC"_s);
            MF_AliqICMConhec = num(u"ALIQICMFRETENF"_s);
            MF_TotalICM = num(u"TOTALICM"_s);
            MF_ICMSubstit = num(u"ICMSUBSTIT"_s);
            MF_DescVlrNF = num(u"DESCVLRNF"_s);
            MF_DescBoleta = num(u"DESCBOLETA"_s);
            MF_EncForaNF = num(u"ENCFORANF"_s);
            MF_UFFornecedor = txt(u"ESTADO"_s);
            MF_PrecoNF = num(u"PRECOUNIDSAIDA"_s);
            MF_AliqIPI = num(u"ALIQIPI"_s);
            MF_ValorIPI = num(u"VLRIPI"_s);
            MF_DescVlr = num(u"DESCVLRUNIDSAIDA"_s);
            MF_DescPercItem = num(u"DESCPERC_I"_s);
            MF_TipoFisc = txt(u"TIPOFISC"_s);
            MF_QtdUnidSaida = num(u"QTDUNIDSAIDA"_s);
            MF_ProdutoSTEntrada = txt(u"SUBSTRIB"_s);
            MF_ICMSubstItem = num(u"VALORSUBSTRIB"_s);
            MF_ICMSTForaNF = num(u"VALORSTFORANF"_s);
            MF_AliqICM = num(u"ALIQICM"_s);
            MF_BaseICM = num(u"BASEICM"_s);
            MF_Vlr_ICMS_Dest = num(u"VLRICMSUFDEST"_s);
            MF_Vlr_ICMS_Orig = num(u"VLRICMSUFORIG"_s);
            MF_AliqPIS = num(u"ALIQPIS"_s);
            MF_ValorPIS = num(u"VLRPIS"_s);
            MF_AliqCOFINS = num(u"ALIQCOFINS"_s);
            MF_ValorCOFINS = num(u"VLRCOFINS"_s);
            MF_AcrescimoCusto = num(u"ACRESCIMOCUSTO"_s);
            MF_AliqICMProd = num(u"ALIQICMSREG00"_s);
            MF_BaseICMProd = num(u"BASEICMSREG00"_s);
            MF_DVV = num(u"DVV"_s);
            seExiste(MF_Vlr_FCP_ST, u"VALORFCPST"_s);
            seExiste(MF_Vlr_FCP_ST_Fora, u"VALORFCPFORA"_s);
            seExiste(MF_Vlr_FCP_Dest, u"VLRFCPUFDEST"_s);
            seExiste(MF_Aliq_FCP_Dest, u"ALIQFCPUFDEST"_s);
            seExiste(MF_VlrCreditoICMS_SN, u"VALORICMSSN"_s);
            MF_FreteIncideICMS = num(u"FRETEINCIDEICMS"_s) > 0 && MF_FreteNF > 0 ? u"S"_s : u"N"_s;
            const QString formula = MFormulaPC.toUpper();
            if (formula.contains(u"MF_PERCRATEIO"_s)) {
                const double liquido =
                    ((1 - MF_DescPerc / 100) * (MF_PrecoNF - MF_DescVlr) - MF_DescVlr)
                    * MF_QtdUnidSaida;
                const double valor =
                    MF_AliqIPI > 0 ? liquido * (1 + MF_AliqIPI / 100) : liquido + MF_ValorIPI;
                const double divisor = MF_TotalNF - MF_Encargos - MF_EncNaoTribut - MF_FreteNF
                                       - MF_ICMSubstit + MF_DescVlrNF;
                // an invoice with nothing to share out takes the whole cost on the item
                MF_PercRateio = divisor != 0 ? valor / divisor : 1.0;
            }
            // The CT-e freight of the entry, as it was shared when the entry was received.
            const std::pair<const char16_t *, double TPrecoCusto::*> variaveisCTe[] = {
                {u"MF_FRETE_CTE", &TCustoSemImpostoPrecoCustoBO::MF_Frete_CTE},
                {u"MF_FRETE_ICMSSTFNF_CTE", &TCustoSemImpostoPrecoCustoBO::MF_Frete_ICMSSTFNF_CTE},
            };
            for (const auto &[identificador, variavel] : variaveisCTe) {
                if (formula.contains(QString::fromUtf16(identificador))
                    && MChavesPendentes.isEmpty())
                    atualizaVariaveisCTe(txt(u"CHAVENFE"_s), txt(u"EMPRESA"_s), txt(u"CODPEDIDO"_s),
                                         txt(u"CODFORNEC"_s));
                else
                    this->*variavel = 0;
            }
            const QString naoGera = txt(u"NAOGERACREDITOICMS"_s);
            MF_GeraCreditoICMS = naoGera == u"S"_s ? u"N"_s : naoGera == u"N"_s ? u"S"_s : naoGera;
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Erro no metodo AtualizaVariaveisCustoSemImpostoRecuperavel:\r"_s
                                     + mensagemDe(e),
                                 e);
        }
    }
};

bool empresaConfiguradaPrecoCustoBO(const char *pVariavel)
{
    const QString empresa = TSessao::getInstancia().Empresa().trimmed();
    if (empresa.isEmpty())
        return false;
    for (const QString &nome : qEnvironmentVariable(pVariavel).split(u';', Qt::SkipEmptyParts))
        if (nome.trimmed() == empresa)
            return true;
    return false;
}

/// The cost formula's variables filled from the invoice and item being received; a new one for
/// each item, so nothing of the previous item carries over.
class TCustoEntradaPrecoCustoBO final : public TCustoComCTePrecoCustoBO
{
public:
    using TCustoComCTePrecoCustoBO::TCustoComCTePrecoCustoBO;

    double Calcula(const QString &pFormula, const TNotaEntrada &pNota, const TItemEntrada &pItem)
    {
        MFormulaPC = pFormula;
        MRetFormulaPC.reset();
        try {
            atualizaVariaveis(pNota, pItem);
        } catch (const std::exception &e) {
            lancaMantendoCodigos(
                u"Erro na atualização das variáveis do Preço Custo:\r"_s + mensagemDe(e), e);
        }
        if (empresaConfiguradaPrecoCustoBO(VariavelEmpresaRegraFixa))
            return FPrecoCustoRegraFixa();
        try {
            const double custo = avaliaFormula();
            const QString texto = MRetFormulaPC ? MRetFormulaPC->AsString().trimmed() : QString();
            double numero = 0;
            // a formula that gives no number would write a cost of 0 over the real one
            if (!TFormatoNumero::TryStrToFloat(texto, numero) || std::isnan(numero))
                throw EBase(u"A fórmula não resultou em um número (\"%1\")."_s.arg(texto));
            return custo;
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Erro durante o cálculo do Preço Custo:\r"_s + mensagemDe(e)
                                     + u"\rAcesse os parâmetros locais e avalie a composição das "
                                       "variáveis com os operadores."_s,
                                 e);
        }
    }

    /// The suggested sale price by the sale-price formula pFormula, with the profit pLucro.
    double Sugere(const QString &pFormula, const TNotaEntrada &pNota, const TItemEntrada &pItem,
                  double pLucro, double pPrecoCusto, double pPrecoMedio)
    {
        MFormulaPC = pFormula;
        MRetFormulaPC.reset();
        MF_PrecoCusto = pPrecoCusto;
        MF_PrecoMedio = pPrecoMedio;
        MF_Lucro = pLucro;
        MF_Comissao = pItem.Produto->Comissao;
        atualizaVariaveisNota(pNota, pItem);
        if (pFormula.contains(u"MF_PERCRATEIO"_s)) {
            const double valor = MF_AliqIPI > 0
                                     ? MF_PrecoNF * MF_QtdUnidSaida * (1 + MF_AliqIPI / 100.0)
                                     : MF_PrecoNF * MF_QtdUnidSaida + MF_ValorIPI;
            const double divisor = MF_TotalNF - MF_Encargos - MF_EncNaoTribut - MF_FreteNF
                                   - MF_ICMSubstit + MF_DescVlrNF;
            // a price suggested from a share of nothing would be no price at all
            if (divisor == 0)
                throw EBase(u"O valor da nota não permite ratear o item (divisão por zero)."_s);
            MF_PercRateio = valor / divisor;
        }
        try {
            compilaFormula();
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Ocorreu um erro na fórmula do cálculo do preço de venda, e por "
                                 "este motivo\ro preço de venda não será atualizado.\rMotivo: "_s
                                     + mensagemDe(e),
                                 e);
        }
        const QString texto = MRetFormulaPC ? MRetFormulaPC->AsString().trimmed() : QString();
        double numero = 0;
        if (!TFormatoNumero::TryStrToFloat(texto, numero) || std::isnan(numero))
            return 0.0;
        return numero;
    }

private:
    void atualizaVariaveisNota(const TNotaEntrada &pNota, const TItemEntrada &pItem)
    {
        const TProduto &produto = *pItem.Produto;
        MF_AliqICMProd = produto.Aliqicmsreg00;
        MF_BaseICMProd = produto.Baseicmsreg00;
        MF_DVV = produto.Dvv;
        const TICMS &icms = pItem.Impostos.ICMS;
        MF_FreteProduto = pItem.FreteRateado;
        MF_PrecoNF = pItem.PrecoConversao;
        MF_AliqIPI = pItem.Impostos.IPI.Aliquota;
        MF_AliqICM = icms.Aliquota;
        MF_BaseICM = icms.BasePerc;
        MF_DescVlr = pItem.DescConversao;
        MF_TipoFisc = pItem.TipoFiscal;
        MF_QtdUnidSaida = pItem.QtdConversao;
        MF_TotalNF = pNota.TotalNf;
        MF_DescPerc = pNota.DescontoPer;
        MF_TotalIPI = pNota.TotalIPI;
        MF_Encargos = pNota.Encargos;
        MF_EncNaoTribut = pNota.EncargosNaoTrib;
        MF_IPIEncargos = pNota.EncargoIPI;
        MF_FreteNF = pNota.Frete;
        MF_AliqICMFreteNF = 0;
        MF_FreteConhec = 0;
        MF_TipoFreteConhec = u"C"_s;
        MF_AliqICMConhec = 0;
        if (!pNota.ColConhecimentosFrete.isEmpty()) {
            const TConhecimentoFrete &conhecimento = pNota.ColConhecimentosFrete.first();
            MF_FreteConhec = conhecimento.Valor;
            // the bill may carry several invoices: this one takes its share of the value
            if (conhecimento.TotalNotas > 0)
                MF_FreteConhec *=
                    std::round(pNota.TotalNf / conhecimento.TotalNotas * 100.0) / 100.0;
            MF_TipoFreteConhec = conhecimento.TipoFrete == tfFOB ? u"F"_s : u"C"_s;
            MF_AliqICMConhec = conhecimento.ICMS.Aliquota;
        }
        MF_TotalICM = pNota.TotalICMS;
        MF_ICMSubstit = pNota.TotalICMSST;
        MF_DescVlrNF = pNota.DescontoVlr;
        MF_DescBoleta = pNota.DescForaNF;
        MF_EncForaNF = pNota.EncargosForaNF;
        MF_ICMSubstItem = icms.ValorICMSST;
        MF_ProdutoSTEntrada = pItem.SubsTributaria ? u"S"_s : u"N"_s;
        MF_UFFornecedor = pNota.Fornecedor.Estado;
        MF_ICMSTForaNF = icms.ValorICMSSTFora;
        MF_AcrescimoCusto = pItem.AcrescimoCusto;
        MF_AliqPIS = pItem.Impostos.PIS.Aliquota;
        MF_AliqCOFINS = pItem.Impostos.COFINS.Aliquota;
        MF_FreteIncideICMS = pNota.FreteIncideICMS >= 1 && pNota.Frete > 0 ? u"S"_s : u"N"_s;
        MF_ValorIPI = pItem.Impostos.IPI.Valor;
        MF_Vlr_ICMS_Dest = icms.VlrIcmsUfDest;
        MF_Vlr_ICMS_Orig = icms.VlrIcmsUfOrig;
        MF_ValorPIS = pItem.Impostos.PIS.Valor;
        MF_ValorCOFINS = pItem.Impostos.COFINS.Valor;
        MF_Vlr_FCP_ST = icms.FCPST.Valor;
        MF_Vlr_FCP_ST_Fora = icms.FCPSTFora.Valor;
        MF_Vlr_FCP_Dest = icms.VlrFCPUFDest;
        MF_Aliq_FCP_Dest = icms.AliqFCPUFDest;
        MF_GeraCreditoICMS = icms.NaoGeraCreditoICMS ? u"N"_s : u"S"_s;
        MF_VlrCreditoICMS_SN = icms.VlrAprovCreditoICMS;
        const bool diferido = icms.CST.mid(1, 2) == u"51"_s;
        MF_CST = diferido ? u"51"_s : QString();
        MF_CSOSN = diferido ? icms.CSOSN : QString();
        MF_ValorICMSOp =
            diferido ? std::round(icms.Base * icms.Aliquota / 100.0 * 100.0) / 100.0 : 0.0;
        MF_PercentualDif = diferido ? icms.PercDiferimento : 0.0;
        MF_ValorICMSDif = diferido ? icms.VlrICMSDiferido : 0.0;
        MF_DescPercItem = pItem.DescPerc;
        if (TSessao::get().VerificaFilialLogada()) {
            const TFiliais filial = TSessao::get().Filial();
            MF_RegimeTributario = filial.Regimetributario;
            MF_CodFilial = filial.Codempresa;
        }
    }

    /// The ICMS rate and base of the product by the tax profile of the receiving branch under
    /// the default operation: the profile's row of the branch's state, when it has one.
    void atualizaAliquotaICMSPerfil(const TNotaEntrada &pNota, const TItemEntrada &pItem)
    {
        const TBuscaPerfilImposto &busca = BuscaPerfilImposto();
        if (!busca || !pNota.Filial)
            return;
        const std::optional<TPerfilimposto> perfil =
            busca(pItem.Produto->Codprod, pNota.Filial->Codempresa,
                  TParametrosBO::get().ParaFat().CodOperPadrao);
        if (!perfil || !perfil->Tributacao.Padrao)
            return;
        const QString estado = pNota.Filial->UF.Estado.trimmed();
        if (estado.isEmpty())
            return;
        for (const TPerfilimposto_tributacao_uf &uf : perfil->TributacaoUF)
            if (uf.Uf.trimmed() == estado) {
                MF_AliqICMProd = uf.Aliqicms;
                MF_BaseICMProd = uf.Baseicms;
                return;
            }
    }

    /// The item's price, taxes and the order's totals from the purchase order the invoice was
    /// made from; false (the invoice's values stay) when the order or its items are missing.
    bool atualizaVariaveisCustoOC(const TNotaEntrada &pNota, const TItemEntrada &pItem)
    {
        const TOrdemComprasBO ordens(MConexao);
        const std::optional<TOccabec> ordem = ordens.RetornaOrdemCompra(
            pNota.Filial ? pNota.Filial->Codempresa : QString(), pNota.NumeroOC.trimmed(), true);
        if (!ordem || ordem->vItens.isEmpty())
            return false;
        const TContextoTotaisOC contexto = ordens.ContextoTotais();
        const auto preco = [&](const TOcitens &pOc) {
            return pOc.Codmoeda.isEmpty() || pOc.Codmoeda == u"01"_s
                       ? pOc.Precounit
                       : TMoedaBO(MConexao).ConverteValor(pOc.Codmoeda, u"01"_s, QString(),
                                                          pOc.Precounit);
        };
        if (const TOcitens *oc =
                ordem->vItens.Retorna(pItem.Produto->Codprod, pItem.Grade.Codgrade)) {
            MF_PrecoNF = preco(*oc);
            MF_DescPerc = 0;
            MF_DescVlr = oc->Desconto;
            MF_AliqIPI = oc->Aliqipi;
            MF_ValorIPI = oc->TotalIPI(contexto);
            MF_AliqICM = oc->Aliqicms;
            MF_BaseICM = MF_AliqICM > 0 ? 100 : 0;
            MF_TipoFisc = u"2"_s;
            MF_QtdUnidSaida = oc->Quantidade;
            MF_ICMSubstItem = 0;
            MF_ProdutoSTEntrada =
                ordem->Icmsubstit > 0 && pItem.Produto->Substrib == u"S"_s ? u"S"_s : u"N"_s;
        }
        double mercadorias = 0;
        double ipi = 0;
        double icms = 0;
        for (const TOcitens &oc : ordem->vItens) {
            const double valor = oc.Quantidade * preco(oc);
            mercadorias += valor;
            ipi += oc.Aliqipi * valor / 100;
            if (oc.Aliqicms > 0)
                icms += oc.Aliqicms * valor / 100;
        }
        MF_FreteNF = ordem->Vlrfrete;
        MF_ICMSubstit = ordem->Icmsubstit;
        MF_TotalNF = mercadorias + ipi + MF_FreteNF + MF_ICMSubstit;
        MF_TotalIPI = ipi;
        MF_Encargos = ordem->Encargos;
        MF_TotalICM = icms;
        MF_DescVlrNF = ordem->Descontovlr;
        MF_EncNaoTribut = 0;
        MF_IPIEncargos = 0;
        MF_FreteConhec = 0;
        MF_AliqICMConhec = 0;
        MF_DescBoleta = 0;
        MF_EncForaNF = 0;
        MF_AcrescimoCusto = 0;
        return true;
    }

    void atualizaVariaveis(const TNotaEntrada &pNota, const TItemEntrada &pItem)
    {
        atualizaVariaveisNota(pNota, pItem);
        atualizaAliquotaICMSPerfil(pNota, pItem);
        // By the purchase order when the firm costs by it; the variables the order does not
        // give keep the invoice's values.
        if (TParametrosBO::get().ParaFat().Custopelaoc == u"S"_s
            && !pNota.NumeroOC.trimmed().isEmpty())
            atualizaVariaveisCustoOC(pNota, pItem);
        double divisor =
            MF_TotalNF - MF_Encargos - MF_EncNaoTribut - MF_FreteNF - MF_ICMSubstit + MF_DescVlrNF;
        if (!empresaConfiguradaPrecoCustoBO(VariavelEmpresaRateioComIPI))
            divisor -= MF_TotalIPI;
        MF_PercRateio = divisor != 0 ? (MF_PrecoNF - MF_DescVlr) * MF_QtdUnidSaida / divisor : 0.0;
        const std::pair<const char16_t *, double TPrecoCusto::*> variaveisCTe[] = {
            {u"MF_FRETE_CTE", &TCustoEntradaPrecoCustoBO::MF_Frete_CTE},
            {u"MF_ALIQICMS_CTE", &TCustoEntradaPrecoCustoBO::MF_AliqICMS_CTE},
            {u"MF_VALORST_CTE", &TCustoEntradaPrecoCustoBO::MF_ValorST_CTE},
            {u"MF_FRETE_ICMSSTFNF_CTE", &TCustoEntradaPrecoCustoBO::MF_Frete_ICMSSTFNF_CTE},
        };
        for (const auto &[identificador, variavel] : variaveisCTe) {
            if (MFormulaPC.contains(QString::fromUtf16(identificador))
                && MChavesPendentes.isEmpty())
                atualizaVariaveisCTe(pNota.ChaveAcesso,
                                     pNota.Filial ? pNota.Filial->Codempresa : QString(),
                                     pNota.Documento, pNota.Fornecedor.Codfornec);
            else
                this->*variavel = 0;
        }
    }
};

TPrecoCustoBO::TPrecoCustoBO(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

TPrecoCustoBO::~TPrecoCustoBO() = default;

TPrecoCustoBO &TPrecoCustoBO::getInstancia()
{
    static TPrecoCustoBO instancia(TConexao::get().getConn());
    instancia.vChavesPendentes.clear();
    return instancia;
}

double TPrecoCustoBO::RetornaPrecoCustoAtual(const QString &pCodprod, const QString &pCodGrade,
                                             const QString &pCodEmpresa) const
{
    return comPrefixoDeErro(u"Falha ao retornar preço de custo atual do item.\r"_s, [&] {
        const std::optional<TCompprod> estoque =
            TCompprodDaoImpl(vConexao).FRetorna(pCodprod, pCodEmpresa, pCodGrade);
        return estoque ? estoque->Precocusto : 0.0;
    });
}

double TPrecoCustoBO::RetornaPrecoMedioAtual(const QString &pCodprod, const QString &pCodGrade,
                                             const QString &pCodEmpresa) const
{
    return comPrefixoDeErro(u"Falha ao retornar preço de médio atual do item.\r"_s, [&] {
        const std::optional<TCompprod> estoque =
            TCompprodDaoImpl(vConexao).FRetorna(pCodprod, pCodEmpresa, pCodGrade);
        return estoque ? estoque->Precomedio : 0.0;
    });
}

bool TPrecoCustoBO::GravaPrecoCusto(const QString &pCodEmpresa, const QString &pCodGrade,
                                    const QString &pCodProd, double pPrecoCusto) const
{
    return comPrefixoDeErro(u"Falha ao recalcular preco de custo dos itens."_s, [&] {
        const TCompprodDaoImpl dao(vConexao);
        std::optional<TCompprod> estoque = dao.FRetorna(pCodProd, pCodEmpresa, pCodGrade);
        if (!estoque)
            return true;
        estoque->Precocusto = pPrecoCusto;
        dao.UpdatePrecoCusto(estoque->Codprod, estoque->Codgrade, estoque->Codempresa, pPrecoCusto);
        if (usaLogPrecoCustoBO())
            TLogBO::get().RegistraLog(
                u"COMPPROD"_s, pCodEmpresa + pCodProd + u"|"_s + QLocale().toString(pPrecoCusto),
                TTipoAcaoLog::tpAlteracao, u"Grava Preco Custo"_s);
        return true;
    });
}

bool TPrecoCustoBO::RetornaPrecoCustoAnterior(const QString &pCodEmpresa, const QString &pTipoMov,
                                              const QString &pTipoAgente,
                                              const QDate &pDt_Movimento, TProduto &pProduto,
                                              const QString &pCodGrade,
                                              QString &pProdNaoRetornouCusto) const
{
    return comPrefixoDeErro(u"Falha ao retornar preço de custo do item.\r"_s, [&] {
        const TCompprodDaoImpl estoques(vConexao);
        if (!estoques.FRetorna(pProduto.Codprod, pCodEmpresa, pCodGrade))
            return true;
        const std::optional<TMvgeral> anterior = TMvgeralDao(vConexao).RetornaMovimentoAnterior(
            pProduto.Codprod, pCodGrade, pCodEmpresa, pTipoMov, pTipoAgente, pDt_Movimento);
        if (anterior) {
            const std::optional<TParanf> paranf = TParametrosBO::get().ParaNF();
            if (paranf && paranf->Atualizatodasgrades == u"S"_s) {
                if (const auto grades = estoques.FRetornaColecao(pProduto.Codprod, pCodEmpresa))
                    for (const TCompprod &grade : *grades)
                        estoques.UpdatePrecoCusto(grade.Codprod, grade.Codgrade, pCodEmpresa,
                                                  anterior->Precocusto);
            } else {
                estoques.UpdatePrecoCusto(pProduto.Codprod, pCodGrade, pCodEmpresa,
                                          anterior->Precocusto);
            }
            if (usaLogPrecoCustoBO())
                TLogBO::get().RegistraLog(u"COMPPROD"_s,
                                          pCodEmpresa + pProduto.Codprod + u"|"_s
                                              + QLocale().toString(anterior->Precocusto),
                                          TTipoAcaoLog::tpAlteracao, u"Preco Custo Anterior"_s);
        } else {
            pProdNaoRetornouCusto += u" Cód.: "_s + pProduto.Codprod;
            if (!pCodGrade.isEmpty() && pCodGrade != u"0000"_s)
                pProdNaoRetornouCusto += u" | Grade.: "_s + pCodGrade;
            pProdNaoRetornouCusto += u"; "_s;
        }
        if (TParametrosBO::get().ParaFat().Calctxlucro == u"S"_s) {
            const double custo = anterior ? anterior->Precocusto : 0.0;
            const auto lucro = [custo](double pPreco) {
                return custo > 0 ? (pPreco / custo - 1) * 100 : 0.0;
            };
            pProduto.Lucro = lucro(pProduto.Preco);
            pProduto.Lucro2 = lucro(pProduto.Preco2);
            pProduto.Lucro3 = lucro(pProduto.Preco3);
            pProduto.Lucro4 = lucro(pProduto.Preco4);
            TProdutoDaoImpl(vConexao).FUpdate(pProduto);
        }
        return true;
    });
}

QString TPrecoCustoBO::FormulaCustoSemImposto() const
{
    const QString regime = TSessao::get().Filial().Regimetributario.trimmed();
    if (regime == u"R"_s)
        return TParametrosBO::get().ParaFat().PrecoCustoLucroReal;
    if (regime == u"P"_s)
        return TParametrosBO::get().ParaFat().PrecoCustoLucroPresumido;
    return QString();
}

double TPrecoCustoBO::CalculaPrecoCustoSemImpostoRecuperavel(const TQueryBdeDbExpress &pQuery)
{
    const QString formula = FormulaCustoSemImposto();
    if (formula.trimmed().isEmpty())
        return 0.0;
    if (!vCustoSemImposto)
        vCustoSemImposto = std::make_unique<TCustoSemImpostoPrecoCustoBO>(
            vConexao, TSessao::get().Filial().Codempresa);
    vCustoSemImposto->MChavesPendentes = vChavesPendentes;
    const auto guardaPendentes =
        qScopeGuard([&] { vChavesPendentes = vCustoSemImposto->MChavesPendentes; });
    return vCustoSemImposto->Calcula(formula, pQuery);
}

namespace {

/// One row per entry invoice (NFENTRC) and per import invoice the branch issued (NFSAIDC) of
/// the product and grade up to the date, the lines of the product summed.
const QString g_historicoPrecoCustoBO = uR"(
SELECT CAST(C.DT_ENTRADA AS DATE) AS DT_ENTRADA,
  I.PRECOUNIDSAIDA, I.ALIQIPI, I.VLRIPI, I.BASEICM, I.DESCVLRUNIDSAIDA, I.QTDUNIDSAIDA,
  I.ALIQPIS, I.ALIQCOFINS, I.VALORSUBSTRIB, I.ACRESCIMOCUSTO, I.VLRICMSUFORIG, I.VLRPIS,
  I.VLRCOFINS, I.ALIQICM, I.VALORFCPST, I.DESCPERC_I,
  CAST(P.SUBSTRIB AS VARCHAR(1)) AS SUBSTRIB, CAST(P.DVV AS DOUBLE PRECISION) AS DVV,
  CAST(P.ALIQICMSREG00 AS DOUBLE PRECISION) AS ALIQICMSREG00,
  CAST(P.BASEICMSREG00 AS DOUBLE PRECISION) AS BASEICMSREG00,
  CAST(F.ESTADO AS VARCHAR(2)) AS ESTADO, I.VALORSTFORANF, I.VALORFCPFORA,
  CAST(I.TIPOFISC AS VARCHAR(1)) AS TIPOFISC,
  CAST(C.TOTALNF AS DOUBLE PRECISION) AS TOTALNF,
  CAST(C.DESCPERC AS DOUBLE PRECISION) AS DESCPERC_C,
  CAST(C.ENCARGOS AS DOUBLE PRECISION) AS ENCARGOS,
  CAST(C.ENCNAOTRIBUT AS DOUBLE PRECISION) AS ENCNAOTRIBUT,
  CAST(C.IPIENCARGOS AS DOUBLE PRECISION) AS IPIENCARGOS,
  CAST(C.FRETENF AS DOUBLE PRECISION) AS FRETENF,
  CAST(C.TOTALICM AS DOUBLE PRECISION) AS TOTALICM,
  CAST(C.ICMSUBSTIT AS DOUBLE PRECISION) AS ICMSUBSTIT,
  CAST(C.DESCVLRNF AS DOUBLE PRECISION) AS DESCVLRNF,
  CAST(C.DESCBOLETA AS DOUBLE PRECISION) AS DESCBOLETA,
  CAST(C.ENCFORANF AS DOUBLE PRECISION) AS ENCFORANF,
  CAST(C.FRETEINCIDEICMS AS DOUBLE PRECISION) AS FRETEINCIDEICMS,
  CAST(C.ALIQICMFRETENF AS DOUBLE PRECISION) AS ALIQICMFRETENF,
  CAST(C.FRETECONHEC AS DOUBLE PRECISION) AS FRETECONHEC,
  CAST(C.TOTALIPI AS DOUBLE PRECISION) AS TOTALIPI, CAST(C.CIFFOB AS VARCHAR(1)) AS CIFFOB,
  I.VLRICMSUFDEST, I.VLRFCPUFDEST, I.ALIQFCPUFDEST,
  CAST(I.NAOGERACREDITOICMS AS VARCHAR(1)) AS NAOGERACREDITOICMS, I.VALORICMSSN,
  CAST(C.CODEMPRESA AS VARCHAR(2)) AS EMPRESA, CAST(C.CODFORNEC AS VARCHAR(6)) AS CODFORNEC,
  CAST(C.NUMERONF AS VARCHAR(20)) AS NUMERONF, CAST('' AS VARCHAR(6)) AS CODCLIENTE,
  CAST('' AS VARCHAR(2)) AS TIPOPEDIDO, CAST(C.NUMERONF AS VARCHAR(20)) AS CODPEDIDO,
  CAST('N' AS VARCHAR(1)) AS NOTAIMPORTACAO, CAST(C.CHAVENFE AS VARCHAR(44)) AS CHAVENFE,
  (SELECT CAST(COALESCE(SUM(M.ESTOQANT), 0) AS DOUBLE PRECISION) FROM MVGERAL M
    WHERE M.CODEMPRESA = C.CODEMPRESA AND M.CODPROD = :PRODM1 AND M.CODGRADE = :GRADEM1
      AND M.DOCUMENTO = C.NUMERONF AND M.TIPOMOV <= '50') AS ESTOQUEANTERIOR
FROM NFENTRC C
JOIN (SELECT N.CODEMPRESA, N.CODFORNEC, N.NUMERONF,
        CAST(SUM(N.PRECOUNIDSAIDA) AS DOUBLE PRECISION) AS PRECOUNIDSAIDA,
        CAST(SUM(N.ALIQIPI) AS DOUBLE PRECISION) AS ALIQIPI,
        CAST(SUM(N.VLRIPI) AS DOUBLE PRECISION) AS VLRIPI,
        CAST(SUM(N.BASEICM) AS DOUBLE PRECISION) AS BASEICM,
        CAST(SUM(N.DESCVLRUNIDSAIDA) AS DOUBLE PRECISION) AS DESCVLRUNIDSAIDA,
        CAST(SUM(N.QTDUNIDSAIDA) AS DOUBLE PRECISION) AS QTDUNIDSAIDA,
        CAST(SUM(N.ALIQPIS) AS DOUBLE PRECISION) AS ALIQPIS,
        CAST(SUM(N.ALIQCOFINS) AS DOUBLE PRECISION) AS ALIQCOFINS,
        CAST(SUM(N.VALORSUBSTRIB) AS DOUBLE PRECISION) AS VALORSUBSTRIB,
        CAST(SUM(N.ACRESCIMOCUSTO) AS DOUBLE PRECISION) AS ACRESCIMOCUSTO,
        CAST(SUM(N.VLRICMSUFORIG) AS DOUBLE PRECISION) AS VLRICMSUFORIG,
        CAST(SUM(N.VLRPIS) AS DOUBLE PRECISION) AS VLRPIS,
        CAST(SUM(N.VLRCOFINS) AS DOUBLE PRECISION) AS VLRCOFINS,
        CAST(SUM(N.ALIQICM) AS DOUBLE PRECISION) AS ALIQICM,
        CAST(SUM(N.VALORFCPST) AS DOUBLE PRECISION) AS VALORFCPST,
        CAST(COALESCE(SUM(N.DESCPERC), 0) AS DOUBLE PRECISION) AS DESCPERC_I,
        CAST(SUM(S.VALORSTFORANF) AS DOUBLE PRECISION) AS VALORSTFORANF,
        CAST(SUM(S.VALORFCPFORA) AS DOUBLE PRECISION) AS VALORFCPFORA,
        MAX(N.TIPOFISC) AS TIPOFISC,
        CAST(SUM(N.VLRICMSUFDEST) AS DOUBLE PRECISION) AS VLRICMSUFDEST,
        CAST(SUM(N.VLRFCPUFDEST) AS DOUBLE PRECISION) AS VLRFCPUFDEST,
        CAST(SUM(N.ALIQFCPUFDEST) AS DOUBLE PRECISION) AS ALIQFCPUFDEST,
        MAX(N.NAOGERACREDITOICMS) AS NAOGERACREDITOICMS,
        CAST(SUM(N.VALORICMSSN) AS DOUBLE PRECISION) AS VALORICMSSN
      FROM NFENTRI N
      LEFT JOIN NFENTRIICMSST S ON S.CODEMPRESA = N.CODEMPRESA AND S.CODFORNEC = N.CODFORNEC
        AND S.NUMERONF = N.NUMERONF AND S.CODPROD = N.CODPROD AND S.CODGRADE = N.CODGRADE
        AND S.ID_ITEM = N.ID_ITEM
      WHERE N.CODEMPRESA = :EMP1 AND N.CODPROD = :PROD1 AND N.CODGRADE = :GRADE1
      GROUP BY N.CODEMPRESA, N.CODFORNEC, N.NUMERONF) I
  ON I.CODEMPRESA = C.CODEMPRESA AND I.CODFORNEC = C.CODFORNEC AND I.NUMERONF = C.NUMERONF
LEFT JOIN PRODUTO P ON P.CODPROD = :PRODP1
LEFT JOIN FORNECE F ON F.CODFORNEC = C.CODFORNEC
WHERE C.CODEMPRESA = :EMPC1 AND CAST(C.DT_ENTRADA AS DATE) <= :DATA1
UNION ALL
SELECT CAST(C.DT_EMISSAO AS DATE),
  I.PRECOUNIT, I.ALIQIPI, I.VALORIPI, I.BASEICM, I.DESCONTOVLR, I.QUANTIDADE, I.ALIQPIS,
  I.ALIQCOFINS, I.VLRICMSST, 0, I.VLRICMSUFORIG, I.VLRPIS, I.VLRCOFINS, I.ALIQICM,
  I.VALORFCPST, 0,
  P.SUBSTRIB, P.DVV, P.ALIQICMSREG00, P.BASEICMSREG00, CL.ESTADO, 0, 0,
  CASE WHEN O.IPIBASEST = 'S' THEN '3' WHEN COALESCE(O.IPISEMPREBASEICM, '') <> 'S' THEN '2'
    ELSE '1' END,
  C.TOTALNF, C.DESCONTOPERC, 0, 0, 0, C.FRETE, C.TOTALICM, C.TOTALICMSSUBSTRIB, C.DESCONTOVLR,
  0, C.ENCFORANF, CASE WHEN O.FRETEINCIDEICMS = 'S' THEN 1 ELSE 0 END, 0, 0, C.TOTALIPI,
  CASE WHEN TRIM(CAST(C.TIPOFRETE AS VARCHAR(10))) IN ('1', '4') THEN 'C' ELSE 'F' END,
  I.VLRICMSUFDEST, I.VLRFCPUFDEST, I.ALIQFCPUFDEST, '', 0,
  C.CODEMPRESA, C.CODCLIENTE, C.NUMNF, C.CODCLIENTE, C.TIPOPEDIDO, C.CODPEDIDO, 'S', '',
  (SELECT CAST(COALESCE(SUM(M.ESTOQANT), 0) AS DOUBLE PRECISION) FROM MVGERAL M
    WHERE M.CODEMPRESA = C.CODEMPRESA AND M.CODPROD = :PRODM2 AND M.CODGRADE = :GRADEM2
      AND M.DOCUMENTO = C.CODPEDIDO AND M.TIPOMOV <= '50')
FROM NFSAIDC C
JOIN (SELECT N.CODEMPRESA, N.NUMNF, N.SERIE,
        CAST(SUM(N.PRECOUNIT) AS DOUBLE PRECISION) AS PRECOUNIT,
        CAST(SUM(N.ALIQIPI) AS DOUBLE PRECISION) AS ALIQIPI,
        CAST(SUM(N.VALORIPI) AS DOUBLE PRECISION) AS VALORIPI,
        CAST(SUM(N.BASEICM) AS DOUBLE PRECISION) AS BASEICM,
        CAST(SUM(N.DESCONTOVLR) AS DOUBLE PRECISION) AS DESCONTOVLR,
        CAST(SUM(N.QUANTIDADE) AS DOUBLE PRECISION) AS QUANTIDADE,
        CAST(SUM(N.ALIQPIS) AS DOUBLE PRECISION) AS ALIQPIS,
        CAST(SUM(N.ALIQCOFINS) AS DOUBLE PRECISION) AS ALIQCOFINS,
        CAST(SUM(N.VLRICMSST) AS DOUBLE PRECISION) AS VLRICMSST,
        CAST(SUM(N.VLRICMSUFORIG) AS DOUBLE PRECISION) AS VLRICMSUFORIG,
        CAST(SUM(N.VLRPIS) AS DOUBLE PRECISION) AS VLRPIS,
        CAST(SUM(N.VLRCOFINS) AS DOUBLE PRECISION) AS VLRCOFINS,
        CAST(SUM(N.ALIQICM) AS DOUBLE PRECISION) AS ALIQICM,
        CAST(SUM(N.VALORFCPST) AS DOUBLE PRECISION) AS VALORFCPST,
        CAST(SUM(N.VLRICMSUFDEST) AS DOUBLE PRECISION) AS VLRICMSUFDEST,
        CAST(SUM(N.VLRFCPUFDEST) AS DOUBLE PRECISION) AS VLRFCPUFDEST,
        CAST(SUM(N.ALIQFCPUFDEST) AS DOUBLE PRECISION) AS ALIQFCPUFDEST
      FROM NFSAIDI N
      WHERE N.CODEMPRESA = :EMP2 AND N.CODPROD = :PROD2 AND N.CODGRADE = :GRADE2
      GROUP BY N.CODEMPRESA, N.NUMNF, N.SERIE) I
  ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMNF = C.NUMNF AND I.SERIE = C.SERIE
JOIN CDOPERC O ON O.CODOPER = C.CODOPER AND O.TPOPERACAO = 'A'
LEFT JOIN PRODUTO P ON P.CODPROD = :PRODP2
LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = C.CODCLIENTE
WHERE C.CODEMPRESA = :EMPC2 AND CAST(C.DT_EMISSAO AS DATE) <= :DATA2
  AND COALESCE(C.CANCELADO, '') <> 'S'
ORDER BY 1)"_s;

} // namespace

double TPrecoCustoBO::CalculaPrecoCustoSemImpostoRecuperavel(
    const QString &pCodprod, const QString &pCodGrade, const QString &pCodEmpresa,
    double pQuantidade, const QDate &pDataRef, bool pRetornaVlrUnit)
{
    if (FormulaCustoSemImposto().trimmed().isEmpty())
        return 0.0;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(g_historicoPrecoCustoBO);
    for (const QString &n : {u"1"_s, u"2"_s}) {
        qry.ParamByName(u"PRODM"_s + n).AsString(pCodprod);
        qry.ParamByName(u"GRADEM"_s + n).AsString(pCodGrade);
        qry.ParamByName(u"EMP"_s + n).AsString(pCodEmpresa);
        qry.ParamByName(u"PROD"_s + n).AsString(pCodprod);
        qry.ParamByName(u"GRADE"_s + n).AsString(pCodGrade);
        qry.ParamByName(u"PRODP"_s + n).AsString(pCodprod);
        qry.ParamByName(u"EMPC"_s + n).AsString(pCodEmpresa);
        qry.ParamByName(u"DATA"_s + n).AsDate(pDataRef);
    }
    qry.Open();
    const auto num = [&qry](const QString &pCampo) {
        const TFbCampo campo = qry.FieldByName(pCampo);
        return campo.IsNull() ? 0.0 : campo.AsFloat();
    };
    const auto arred4 = [](double pValor) { return std::round(pValor * 10000.0) / 10000.0; };
    double media = 0.0;
    bool primeira = true;
    for (; !qry.Eof(); qry.Next()) {
        const double estoqueAnterior = primeira ? 0.0 : num(u"ESTOQUEANTERIOR"_s);
        primeira = false;
        const double quantidade = num(u"QTDUNIDSAIDA"_s);
        const double unitario = qry.FieldByName(u"NOTAIMPORTACAO"_s).AsString().trimmed() == u"S"_s
                                    ? CalculaPrecoCustoSemImpostoRecuperavelNotaImportacao(
                                        qry.FieldByName(u"EMPRESA"_s).AsString().trimmed(),
                                        qry.FieldByName(u"CODPEDIDO"_s).AsString().trimmed(),
                                        qry.FieldByName(u"TIPOPEDIDO"_s).AsString().trimmed(),
                                        qry.FieldByName(u"CODCLIENTE"_s).AsString().trimmed(),
                                        pCodprod, pCodGrade, num(u"PRECOUNIDSAIDA"_s), quantidade)
                                    : CalculaPrecoCustoSemImpostoRecuperavel(qry);
        const double divisor = arred4(quantidade) + arred4(estoqueAnterior);
        media = divisor != 0 ? (quantidade * unitario + estoqueAnterior * media) / divisor : 0.0;
    }
    return pRetornaVlrUnit ? media : pQuantidade * media;
}

double TPrecoCustoBO::CalculaPrecoCustoSemImpostoRecuperavelNotaImportacao(
    const QString &pCodemp, const QString &pCodped, const QString &pTipPed, const QString &pCodcli,
    const QString &pCodprod, const QString &pCodGrade, double pPrecoprod, double pQtdeprod) const
{
    return comPrefixoDeErro(
        u"Houve um problema ao buscar o preço custo da nota de importação.\r"_s, [&] {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT FIRST 1 CAST(COALESCE(VLRII, 0) + COALESCE(VLRDESPADU, 0) AS "
                    "DOUBLE PRECISION) FROM PEDIDOICOMPL WHERE CODEMPRESA = :EMP AND CODPEDIDO = "
                    ":PED AND TIPOPEDIDO = :TIPO AND CODCLIENTE = :CLI AND CODPROD = :PROD AND "
                    "CODGRADE = :GRADE"_s);
            qry.ParamByName(u"EMP"_s).AsString(pCodemp);
            qry.ParamByName(u"PED"_s).AsString(pCodped);
            qry.ParamByName(u"TIPO"_s).AsString(pTipPed);
            qry.ParamByName(u"CLI"_s).AsString(pCodcli);
            qry.ParamByName(u"PROD"_s).AsString(pCodprod);
            qry.ParamByName(u"GRADE"_s).AsString(pCodGrade);
            qry.Open();
            if (qry.Eof() || pQtdeprod == 0)
                return 0.0;
            return (qry.Fields(0).AsFloat() + pQtdeprod * pPrecoprod) / pQtdeprod;
        });
}

double TPrecoCustoBO::CalculaPrecoCusto(const TNotaEntrada &pNota, const TItemEntrada &pItem)
{
    const QString formula = TParametrosBO::get().ParaFat().Formulapc;
    if (formula.isEmpty())
        return 0.0;
    const QString empresa = pNota.Filial ? pNota.Filial->Codempresa : QString();
    TCustoEntradaPrecoCustoBO custo(vConexao, empresa);
    custo.MChavesPendentes = vChavesPendentes;
    // the keys found pending stay, even when the cost fails
    const auto guardaPendentes = qScopeGuard([&] { vChavesPendentes = custo.MChavesPendentes; });
    return custo.Calcula(formula, pNota, pItem);
}

double TPrecoCustoBO::CalculaPrecoCusto(double pVlrUnitario, double pQuantidade, double pVlrFrete,
                                        double pVlrDespesas, double pVlrSeguro,
                                        double pVlrTotalItensNota, double pVlrIpi)
{
    if (pQuantidade == 0 || pVlrTotalItensNota == 0)
        return pVlrUnitario;
    return pVlrUnitario
           + (pVlrUnitario * pQuantidade / pVlrTotalItensNota)
                 * (pVlrFrete + pVlrDespesas + pVlrSeguro + pVlrIpi) / pQuantidade;
}

bool TPrecoCustoBO::VerificaTipoOPAtualizaCusto(const TCdoperc *pTipoOperacao)
{
    if (!pTipoOperacao || pTipoOperacao->Atualest != u"S"_s)
        return false;
    const TParafat &parafat = TParametrosBO::get().ParaFat();
    return !parafat.Gravacusto.contains(pTipoOperacao->Codoper) && parafat.Atualizarpc == u"S"_s;
}

bool TPrecoCustoBO::GravaPrecoCusto(const TNotaEntrada &pNota, const TItemEntrada &pItem) const
{
    return comPrefixoDeErro(u"Falha ao recalcular preco de custo dos itens."_s, [&] {
        const QString empresa = pNota.Filial ? pNota.Filial->Codempresa : QString();
        const QString &produto = pItem.Produto->Codprod;
        const QString &grade = pItem.Grade.Codgrade;
        const TCompprodDaoImpl estoques(vConexao);
        if (estoques.FRetorna(produto, empresa, grade)) {
            estoques.UpdatePrecoCusto(produto, grade, empresa, pItem.PrecoCusto);
            if (usaLogPrecoCustoBO())
                TLogBO::get().RegistraLog(u"COMPPROD"_s,
                                          empresa + produto + u"|"_s
                                              + QLocale().toString(pItem.PrecoCusto),
                                          TTipoAcaoLog::tpAlteracao, u"Grava Preco Custo Nota"_s);
        }
        const std::optional<TMvgeral> movimento = TMvgeralDao(vConexao).FRetorna(
            empresa, u"F"_s, pNota.Fornecedor.Codfornec, pNota.Documento, produto, grade,
            pNota.Data_Entrada.date(), u"01"_s, pItem.Id_Item);
        if (movimento)
            TProceduresBD::get().Grava_MvGeral_Com_Id(
                movimento->Codempresa, movimento->Codprod, movimento->Codgrade,
                movimento->Tipoagente, movimento->Codigoagente, movimento->Tipomov,
                movimento->Documento, movimento->Dt_movimento, movimento->Id_Item,
                movimento->Quantidade, pItem.PrecoCusto, 0, movimento->Precoentrada,
                movimento->Turno, QString(), u"N"_s, u"N"_s, u"A"_s, &vConexao);
        return true;
    });
}

bool TPrecoCustoBO::VerificaProdutoCalculaCusto(const TProduto &pProduto,
                                                const TImposto &pImpostos) const
{
    return comPrefixoDeErro(
        u"Falha ao verificar se irá calcular custo preço de custo do item.\r"_s, [&] {
            if (pProduto.Codprod.startsWith(u'P'))
                return false;
            if (pProduto.Tipoprod == u"S"_s && pProduto.Controleserie != u"S"_s)
                return false;
            if (!pImpostos.CFOP.isEmpty())
                if (const std::optional<TCfop> cfop = TCfopDao(vConexao).FRetorna(pImpostos.CFOP))
                    return cfop->NaoCalcPrecoCustoEnt != 1;
            return true;
        });
}

bool TPrecoCustoBO::VerificaProdutoCalcPrecoVenda(const TProduto &pProduto, int pIndicePreco,
                                                  bool xUsaPrecoFilial) const
{
    const TParafat &parafat = TParametrosBO::get().ParaFat();
    if (!parafat.Formulapv.contains(u"MF_LUCRO"_s) || parafat.AtualizaPVLucro != u"S"_s)
        return true;
    const TPrecofilial &filial = pProduto.PrecoFilial;
    switch (pIndicePreco) {
    case 1:
        return (xUsaPrecoFilial ? filial.Lucro : pProduto.Lucro) > 0;
    case 2:
        return (xUsaPrecoFilial ? filial.Lucro2 : pProduto.Lucro2) > 0;
    case 3:
        return (xUsaPrecoFilial ? filial.Lucro3 : pProduto.Lucro3) > 0;
    case 4:
        return (xUsaPrecoFilial ? filial.Lucro4 : pProduto.Lucro4) > 0;
    default:
        return true;
    }
}

bool TPrecoCustoBO::GravaPrecoVenda(const TProduto &pProduto) const
{
    return comPrefixoDeErro(u"Falha ao atualizar dados do preço de venda produto.\r"_s, [&] {
        if (TParametrosBO::get().ParaFat().Precoporfilial == u"S"_s) {
            const QString empresa = TSessao::get().Filial().Codempresa;
            const TPrecofilialDaoImpl dao(vConexao);
            std::optional<TPrecofilial> preco = dao.FRetorna(empresa, pProduto.Codprod);
            const bool existe = preco.has_value();
            if (!existe) {
                preco = TPrecofilial();
                preco->Codempresa = empresa;
                preco->Codprod = pProduto.Codprod;
            }
            preco->Preco = pProduto.Preco;
            preco->Preco2 = pProduto.Preco2;
            preco->Preco3 = pProduto.Preco3;
            preco->Preco4 = pProduto.Preco4;
            preco->Lucro = pProduto.Lucro;
            preco->Lucro2 = pProduto.Lucro2;
            preco->Lucro3 = pProduto.Lucro3;
            preco->Lucro4 = pProduto.Lucro4;
            if (existe)
                dao.FUpdate(*preco);
            else
                dao.FInsere(*preco);
        }
        TProdutoBO(vConexao).AtualizaPrecosVendaLucro(pProduto);
        if (usaLogPrecoCustoBO())
            TLogBO::get().RegistraLog(u"PRODUTO"_s, pProduto.Codprod, TTipoAcaoLog::tpAlteracao,
                                      QString());
        return true;
    });
}

double TPrecoCustoBO::CalculaPrecoSugestao(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                                           int pNumPreco)
{
    const TParafat &parafat = TParametrosBO::get().ParaFat();
    const QString formula = parafat.Formulapv;
    if (formula.isEmpty() || !pItem.Produto)
        return 0.0;
    const TProduto &produto = *pItem.Produto;
    const QString empresa = pNota.Filial ? pNota.Filial->Codempresa : QString();
    const bool porFilial =
        parafat.Precoporfilial == u"S"_s && !produto.PrecoFilial.Codprod.isEmpty();
    const double lucros[] = {
        porFilial ? produto.PrecoFilial.Lucro : produto.Lucro,
        porFilial ? produto.PrecoFilial.Lucro2 : produto.Lucro2,
        porFilial ? produto.PrecoFilial.Lucro3 : produto.Lucro3,
        porFilial ? produto.PrecoFilial.Lucro4 : produto.Lucro4,
    };
    // another price number keeps the profit of the previous suggestion
    if (pNumPreco >= 1 && pNumPreco <= 4)
        vLucroSugestao = lucros[pNumPreco - 1];
    const double custo =
        formula.contains(u"MF_PRECOCUSTO"_s)
            ? RetornaPrecoCustoAtual(produto.Codprod, pItem.Grade.Codgrade, empresa)
            : 0.0;
    const double medio =
        formula.contains(u"MF_PRECOMEDIO"_s)
            ? RetornaPrecoMedioAtual(produto.Codprod, pItem.Grade.Codgrade, empresa)
            : 0.0;
    TCustoEntradaPrecoCustoBO sugestao(vConexao, empresa);
    return sugestao.Sugere(formula, pNota, pItem, vLucroSugestao, custo, medio);
}

namespace {

TPrecoCustoBO::TEscolheCTe &escolhaCTePrecoCustoBO()
{
    static TPrecoCustoBO::TEscolheCTe escolha;
    return escolha;
}

} // namespace

TPrecoCustoBO::TEscolheCTe TPrecoCustoBO::DefineEscolheCTe(TEscolheCTe pEscolhe)
{
    return std::exchange(escolhaCTePrecoCustoBO(), std::move(pEscolhe));
}

std::optional<TChavenfevinculadacte_nfentrcmat>
TPrecoCustoBO::SelecionaCTeVinculada(const QString &pChaveAcesso) const
{
    const TConhecimentoFreteBO fretes(vConexao);
    const TColChavenfevinculadacte_nfentrcmat ctes =
        fretes.RetornaCTEsVinculadas(pChaveAcesso).value_or(TColChavenfevinculadacte_nfentrcmat());
    if (ctes.isEmpty())
        return std::nullopt;
    if (ctes.size() == 1) {
        const TChavenfevinculadacte_nfentrcmat &unica = ctes.first();
        const TColChavenfevinculadacte_nfentrcmat nfes =
            fretes.RetornaNfesVinculadaCTE(unica.Codempresa, unica.Numeronf, unica.Codfornec)
                .value_or(TColChavenfevinculadacte_nfentrcmat());
        bool variasNaMesmaChave = false;
        for (const TChavenfevinculadacte_nfentrcmat &nfe : nfes) {
            const qsizetype quantas = fretes.RetornaCTEsVinculadas(nfe.Chaveacesso)
                                          .value_or(TColChavenfevinculadacte_nfentrcmat())
                                          .size();
            if (quantas == 1)
                return unica;
            if (quantas > 1) {
                variasNaMesmaChave = true;
                break;
            }
        }
        if (!variasNaMesmaChave)
            return std::nullopt;
    }
    QStringList completas;
    for (const TChavenfevinculadacte_nfentrcmat &cte : ctes)
        if (fretes.ValidaCTeCompleta(cte))
            completas << cte.Numeronf;
    if (completas.isEmpty())
        return std::nullopt;
    // The user picks among them until a complete one is chosen or the choice is given up; a
    // complete CT-e has nothing pending, so there is nothing to alert about.
    for (;;) {
        const int indice = escolhaCTePrecoCustoBO() ? escolhaCTePrecoCustoBO()(ctes) : -1;
        if (indice < 0 || indice >= ctes.size())
            return std::nullopt;
        if (completas.contains(ctes.at(indice).Numeronf))
            return std::nullopt;
        TMessageUtil::Alerta(u"O CT-e escolhido não pode ser utilizado no momento porque ainda não "
                             "foram lançadas todas as chaves de acesso associadas ao mesmo."_s);
    }
}

void TPrecoCustoBO::AlertaPrecoCustoCTe(const TNotaEntrada &pNota,
                                        const std::function<void(const QString &)> &pCallBack) const
{
    if (!TParametrosBO::get().ParaFat().Formulapc.contains(u"MF_FRETE_CTE"_s)
        || !VerificaTipoOPAtualizaCusto(&pNota.TipoOperacao))
        return;
    const TConhecimentoFreteBO fretes(vConexao);
    const std::optional<TChavenfevinculadacte_nfentrcmat> escolhida =
        SelecionaCTeVinculada(pNota.ChaveAcesso);
    if (!escolhida)
        return;
    const TChavenfevinculadacte_nfentrcmat &cte = *escolhida;
    const TColChavenfevinculadacte_nfentrcmat nfes =
        fretes.RetornaNfesVinculadaCTE(cte.Codempresa, cte.Numeronf, cte.Codfornec)
            .value_or(TColChavenfevinculadacte_nfentrcmat());
    if (nfes.size() <= 1)
        return;
    const TEntradaProdutosBO entradas(vConexao);
    QString pendentes;
    for (const TChavenfevinculadacte_nfentrcmat &nfe : nfes)
        if (!entradas.RetornaNfEntrc(nfe.Chaveacesso))
            pendentes += nfe.Chaveacesso + u'\r';
    if (pendentes.isEmpty() || !pCallBack)
        return;
    const QString linhas[] = {
        u"terá a incidência do valor da nota CT-e quando todas as notas vinculadas a nota de CT-e "
        "forem lançadas. Favor lançar as"_s,
        u"notas fiscais NF-e com a chave de acesso abaixo para que o sistema possa calcular o "
        "preço de custo com a incidência do"_s,
        u"valor da nota de CT-e. Quando a última nota fiscal for lançada, o sistema irá recalcular "
        "o preço de custo dos produtos"_s,
        u"de todas as notas fiscais envolvidas."_s,
        u"Chaves de acesso das notas pendentes de lançamento:"_s,
    };
    QString mensagem = u"Esta nota fiscal possui vínculo com a nota fiscal de CT-e n.º "_s
                       + cte.Numeronf + u". O valor do preço de custo dos produtos só \r"_s;
    for (const QString &linha : linhas)
        mensagem += linha.leftJustified(120, u' ') + u'\r';
    pCallBack(mensagem + pendentes);
}
