#include "purchasing/ConhecimentoFreteBO.h"

#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "purchasing/EntradaProdutosBO.h"
#include "core/data/ErroDao.h"
#include "partners/records/UTransptDao.h"
#include "purchasing/model/UChavenfevinculadacte_nfentrcmatDao.h"
#include "purchasing/model/UConhecimentoFrete.h"
#include "purchasing/model/UNfentrc.h"
#include "purchasing/model/UNfentrcmatDao.h"
#include "purchasing/model/UNotaEntrada.h"

using namespace Qt::StringLiterals;

TConhecimentoFreteBO &TConhecimentoFreteBO::getInstancia()
{
    static TConhecimentoFreteBO instancia(TConexao::get().getConn());
    return instancia;
}

bool TConhecimentoFreteBO::CarregaDadosConhecimento(const TNfentrc *pNfEntrc,
                                                    TConhecimentoFrete *pConhecimento) const
{
    if (!pNfEntrc || !pConhecimento)
        return true;
    return comPrefixoDeErro(u"Falha ao carregar dados do conhecimento de frete.\r"_s, [&] {
        const TNfentrc &nf = *pNfEntrc;
        TConhecimentoFrete &conhecimento = *pConhecimento;
        conhecimento.Numero = nf.Numeroconhec;
        conhecimento.Serie = nf.Seriefreteconhec;
        conhecimento.Especie = nf.Especieconhec;
        conhecimento.TipoFrete = nf.Ciffob == u"F"_s ? tfFOB : tfCIF;
        conhecimento.Transportadora =
            TTransptDao(vConexao).FRetorna(nf.Codtranspt).value_or(TTranspt());
        conhecimento.Valor = nf.Freteconhec;
        conhecimento.Data_Emissao = nf.Dt_conhecfrete;
        conhecimento.Data_Vencimento = nf.Vencfrete;
        conhecimento.PlacaVeiculo = nf.Placaveiculo;
        conhecimento.TotalNotas = nf.Totalnfconhec;
        conhecimento.ICMS.Valor = nf.Icmconhec;
        conhecimento.ICMS.CST = nf.CSTConhecimento;
        conhecimento.ICMS.Aliquota = nf.Aliqicmconhec;
        conhecimento.ICMS.Base = nf.Baseicmconhec;
        conhecimento.CFOP = nf.Nopfreteconhec;
        bool numero = false;
        const int situacao = nf.Sitfreteconhec.trimmed().toInt(&numero);
        conhecimento.Situacao = numero && situacao >= sfNenhum && situacao <= sfOutras
                                    ? static_cast<TSituacaoFrete>(situacao)
                                    : sfNenhum;
        conhecimento.PIS.Base = nf.Basepisfrete;
        conhecimento.PIS.CST = nf.Cstpisfrete;
        conhecimento.PIS.Aliquota = nf.Aliqpisfrete;
        conhecimento.PIS.Valor = nf.Vlrpisfrete;
        conhecimento.COFINS.Base = nf.Basecofinsfrete;
        conhecimento.COFINS.CST = nf.Cstcofinsfrete;
        conhecimento.COFINS.Aliquota = nf.Aliqcofinsfrete;
        conhecimento.COFINS.Valor = nf.Vlrcofinsfrete;
        conhecimento.Pagamento.ColecaoParcelas.clear();
        const std::pair<double, QDateTime> parcelas[] = {{nf.Vlrparcfrete01, nf.Vencfrete01},
                                                         {nf.Vlrparcfrete02, nf.Vencfrete02},
                                                         {nf.Vlrparcfrete03, nf.Vencfrete03},
                                                         {nf.Vlrparcfrete04, nf.Vencfrete04}};
        const QString letras = u"ABCD"_s;
        for (int k = 0; k < 4; ++k) {
            if (parcelas[k].first <= 0)
                continue;
            TParcelas parcela;
            parcela.Valor = parcelas[k].first;
            parcela.DataVencimento = parcelas[k].second;
            if (!conhecimento.Numero.isEmpty())
                parcela.CodDocto = conhecimento.Numero + u"-"_s + letras.at(k);
            conhecimento.Pagamento.ColecaoParcelas.append(parcela);
        }
        return true;
    });
}

std::optional<TChavenfevinculadacte_nfentrcmat>
TConhecimentoFreteBO::RetornaCTEVinculada(const QString &pChaveAcesso) const
{
    return TChavenfevinculadacte_nfentrcmatDao(vConexao).FRetorna(pChaveAcesso);
}

std::optional<TColChavenfevinculadacte_nfentrcmat>
TConhecimentoFreteBO::RetornaCTEsVinculadas(const QString &pChaveAcesso) const
{
    TCondicao condicao(u" WHERE CHAVEACESSO = :CHAVEACESSO"_s);
    condicao.Valor(u"CHAVEACESSO"_s, pChaveAcesso);
    return TChavenfevinculadacte_nfentrcmatDao(vConexao).FRetornaColecao(condicao);
}

std::optional<TNfentrcmat> TConhecimentoFreteBO::RetornaNfEntrcCTE(const QString &pCodEmpresa,
                                                                  const QString &pNumeroNF,
                                                                  const QString &pCodFornec) const
{
    return TNfentrcmatDao(vConexao).FRetorna(pCodEmpresa, pCodFornec, pNumeroNF);
}

bool TConhecimentoFreteBO::AtualizaRelacaoCTE_NFe(
    const TChavenfevinculadacte_nfentrcmat &pNfCTE) const
{
    TChavenfevinculadacte_nfentrcmatDao(vConexao).FUpdate(pNfCTE);
    return true;
}

std::optional<TColChavenfevinculadacte_nfentrcmat>
TConhecimentoFreteBO::RetornaNfesVinculadaCTE(const QString &pCodempresa,
                                              const QString &pNumeroCTE,
                                              const QString &pCodfornec) const
{
    TCondicao condicao(u" WHERE CODEMPRESA = :CODEMPRESA"
                       "   AND NUMERONF   = :NUMERONF"
                       "   AND CODFORNEC  = :CODFORNEC"_s);
    condicao.Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"NUMERONF"_s, pNumeroCTE)
        .Valor(u"CODFORNEC"_s, pCodfornec);
    return TChavenfevinculadacte_nfentrcmatDao(vConexao).FRetornaColecao(condicao);
}

std::optional<TColChavenfevinculadacte_nfentrcmat>
TConhecimentoFreteBO::RetornaCTesVinculadaNFE(const QString &pCodempresa,
                                              const QString &pCodfornec,
                                              const QString &pNumeroNFE) const
{
    TCondicao condicao(u" WHERE NFENTRC_CODEMPRESA = :CODEMPRESA"
                       "   AND NFENTRC_NUMERONF   = :NUMERONF"
                       "   AND NFENTRC_CODFORNEC  = :CODFORNEC"_s);
    condicao.Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"NUMERONF"_s, pNumeroNFE)
        .Valor(u"CODFORNEC"_s, pCodfornec);
    return TChavenfevinculadacte_nfentrcmatDao(vConexao).FRetornaColecao(condicao);
}

bool TConhecimentoFreteBO::CancelaVinculoNFeCTe(const TNotaEntrada &pNota) const
{
    const QString empresa = pNota.Filial ? pNota.Filial->Codempresa : QString();
    const std::optional<TColChavenfevinculadacte_nfentrcmat> vinculos =
        RetornaCTesVinculadaNFE(empresa, pNota.Fornecedor.Codfornec, pNota.Documento);
    if (!vinculos)
        return true;
    for (TChavenfevinculadacte_nfentrcmat vinculo : *vinculos) {
        vinculo.Nfentrc_codempresa.clear();
        vinculo.Nfentrc_codfornec.clear();
        vinculo.Nfentrc_numeronf.clear();
        AtualizaRelacaoCTE_NFe(vinculo);
    }
    return true;
}

bool TConhecimentoFreteBO::ValidaCTeCompleta(const TChavenfevinculadacte_nfentrcmat &pCTE) const
{
    try {
        const std::optional<TColChavenfevinculadacte_nfentrcmat> nfes =
            RetornaNfesVinculadaCTE(pCTE.Codempresa, pCTE.Numeronf, pCTE.Codfornec);
        if (!nfes || nfes->isEmpty())
            return false;
        const TEntradaProdutosBO entrada(vConexao);
        for (const TChavenfevinculadacte_nfentrcmat &nfe : *nfes)
            if (!entrada.RetornaNfEntrc(nfe.Chaveacesso))
                return false;
        return true;
    } catch (const std::exception &) {
        // an incomplete answer is the safe one: the cost waits for the missing entries
        return false;
    }
}
