#include "purchasing/ConhecimentoFreteBO.h"

#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "purchasing/EntradaProdutosBO.h"
#include "purchasing/model/UChavenfevinculadacte_nfentrcmatDao.h"
#include "purchasing/model/UNfentrcmatDao.h"
#include "purchasing/model/UNotaEntrada.h"

using namespace Qt::StringLiterals;

TConhecimentoFreteBO &TConhecimentoFreteBO::getInstancia()
{
    static TConhecimentoFreteBO instancia(TConexao::get().getConn());
    return instancia;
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
