#include "purchasing/ConhecimentoFreteBO.h"

#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/UValidacoes.h"
#include "partners/records/UTransptDao.h"
#include "purchasing/EntradaProdutosBO.h"
#include "purchasing/model/UChavenfevinculadacte_nfentrcmatDao.h"
#include "purchasing/model/UNfentrcDao.h"
#include "purchasing/model/UNfentrcmatDao.h"
#include "purchasing/model/UNotaEntrada.h"
#include "tax/config/UCstDaoImpl.h"

using namespace Qt::StringLiterals;

TConhecimentoFreteBO &TConhecimentoFreteBO::getInstancia()
{
    static TConhecimentoFreteBO instancia(TConexao::get().getConn());
    return instancia;
}

std::optional<TTranspt>
TConhecimentoFreteBO::RetornaTransportadora(const QString &pCodTranspt) const
{
    return comPrefixoDeErro(u"Falha ao buscar transportadora.\r"_s,
                            [&] { return TTransptDao(vConexao).FRetorna(pCodTranspt); });
}

bool TConhecimentoFreteBO::ValidaCPFCNPJTransp(const TTranspt &pTranspt) const
{
    return comPrefixoDeErro(u"Falha ao validar CPF/CNPJ da transportadora.\r"_s, [&] {
        return TValidacoes::ValidaCPFCNPJ(pTranspt.Cgccpf, pTranspt.Pessoa_fj);
    });
}

bool TConhecimentoFreteBO::ValidaInscEstTranspt(const TTranspt &pTranspt) const
{
    return comPrefixoDeErro(u"Falha ao validar inscrição estadual da transportadora.\r"_s, [&] {
        if (pTranspt.Inscest.isEmpty() || pTranspt.Pessoa_fj != u"J"_s)
            return true;
        return TValidacoes::ValidaInscEst(pTranspt.Inscest, pTranspt.Estado);
    });
}

std::optional<TColNfentrc>
TConhecimentoFreteBO::BuscaNotasConhecimento(const TConhecimentoFrete &pConhecimento,
                                             const QString &pNumNF, const QString &pCodFornec) const
{
    return comPrefixoDeErro(
        u"Falha ao buscar notas relacionadas ao conhecimento de frete.\r"_s, [&] {
            QString texto = u" NfEntrC.CodTranspt = :CODTRANSPT"
                            "  And NfEntrC.NumeroConhec = :NUMEROCONHEC"_s;
            if (!pNumNF.isEmpty() && !pCodFornec.isEmpty())
                texto += u"  And (NfEntrC.NumeroNf  <> :NUMERONF"
                         "    Or NfEntrC.CodFornec <> :CODFORNEC)"_s;
            else if (!pNumNF.isEmpty())
                texto += u"  And NfEntrC.NumeroNf  <> :NUMERONF"_s;
            else if (!pCodFornec.isEmpty())
                texto += u"  And NfEntrC.CodFornec <> :CODFORNEC"_s;
            TCondicao condicao(texto);
            condicao.Valor(u"CODTRANSPT"_s, pConhecimento.Transportadora.Codtranspt)
                .Valor(u"NUMEROCONHEC"_s, pConhecimento.Numero);
            if (!pNumNF.isEmpty())
                condicao.Valor(u"NUMERONF"_s, pNumNF);
            if (!pCodFornec.isEmpty())
                condicao.Valor(u"CODFORNEC"_s, pCodFornec);
            return TNfentrcDao(vConexao).FRetornaColecao(condicao);
        });
}

bool TConhecimentoFreteBO::CarregaDadosConhecimento(const TNfentrc *pNfEntrc,
                                                    TConhecimentoFrete *pConhecimento) const
{
    if (!pNfEntrc || !pConhecimento)
        return true;
    return comPrefixoDeErro(u"Falha ao carregar dados do conhecimento de frete.\r"_s, [&] {
        const TNfentrc &nf = *pNfEntrc;
        TConhecimentoFrete &c = *pConhecimento;
        c.Numero = nf.Numeroconhec;
        c.Serie = nf.Seriefreteconhec;
        c.Especie = nf.Especieconhec;
        c.TipoFrete = nf.Ciffob == u"F"_s ? tfFOB : tfCIF;
        c.Transportadora = RetornaTransportadora(nf.Codtranspt).value_or(TTranspt());
        c.Valor = nf.Freteconhec;
        c.Data_Emissao = nf.Dt_conhecfrete;
        c.Data_Vencimento = nf.Vencfrete;
        c.PlacaVeiculo = nf.Placaveiculo;
        c.TotalNotas = nf.Totalnfconhec;
        c.ICMS.Valor = nf.Icmconhec;
        c.ICMS.CST = nf.CSTConhecimento;
        c.ICMS.Aliquota = nf.Aliqicmconhec;
        c.ICMS.Base = nf.Baseicmconhec;
        c.CFOP = nf.Nopfreteconhec;
        bool ok = false;
        const int situacao = nf.Sitfreteconhec.trimmed().toInt(&ok);
        c.Situacao = ok && situacao >= sfNenhum && situacao <= sfOutras
                         ? static_cast<TSituacaoFrete>(situacao)
                         : sfNenhum;
        c.PIS.Base = nf.Basepisfrete;
        c.PIS.CST = nf.Cstpisfrete;
        c.PIS.Aliquota = nf.Aliqpisfrete;
        c.PIS.Valor = nf.Vlrpisfrete;
        c.COFINS.Base = nf.Basecofinsfrete;
        c.COFINS.CST = nf.Cstcofinsfrete;
        c.COFINS.Aliquota = nf.Aliqcofinsfrete;
        c.COFINS.Valor = nf.Vlrcofinsfrete;
        c.Pagamento.ColecaoParcelas.clear();
        const double valores[] = {nf.Vlrparcfrete01, nf.Vlrparcfrete02, nf.Vlrparcfrete03,
                                  nf.Vlrparcfrete04};
        const QDateTime vencimentos[] = {nf.Vencfrete01, nf.Vencfrete02, nf.Vencfrete03,
                                         nf.Vencfrete04};
        const QString letras[] = {u"-A"_s, u"-B"_s, u"-C"_s, u"-D"_s};
        for (int k = 0; k < 4; ++k) {
            if (valores[k] <= 0)
                continue;
            TParcelas parcela;
            parcela.Valor = valores[k];
            parcela.DataVencimento = vencimentos[k];
            if (!c.Numero.isEmpty())
                parcela.CodDocto = c.Numero + letras[k];
            c.Pagamento.ColecaoParcelas.append(parcela);
        }
        return true;
    });
}

bool TConhecimentoFreteBO::ValidaCST(TConhecimentoFrete &pConhecimento,
                                     const TCallBack &pCallBack) const
{
    auto falha = [&](const QString &pMensagem) {
        if (pCallBack)
            pCallBack(pMensagem);
        return false;
    };
    return comPrefixoDeErro(u"Falha ao validar CST de ICMS de conhecimento de frete. "_s, [&] {
        if (pConhecimento.ICMS.CST.isEmpty())
            return falha(u"Código tributário não pode ficar em branco."_s);
        pConhecimento.ICMS.CST = UClassFuncoes::TFuncoes::StrZero(pConhecimento.ICMS.CST, 3);
        const std::optional<TCst> cst = TCstDaoImpl(vConexao).FRetorna(pConhecimento.ICMS.CST);
        if (!cst)
            return falha(u"Código tributário não cadastrado."_s);
        const QString situacao = cst->Codtribut.mid(1, 2);
        const QString m = u"Para o código de CST com final \""_s + situacao;
        const double base = pConhecimento.ICMS.BasePerc;
        const double aliquota = pConhecimento.ICMS.Aliquota;
        if (situacao == u"00"_s || situacao == u"10"_s) {
            if (base != 100)
                return falha(m + u"\" a base de ICMS deve ser igual a 100%."_s);
            if (aliquota <= 0)
                return falha(m + u"\" a alíquota de ICMS deve ser maior que zero."_s);
        } else if (situacao == u"20"_s || situacao == u"70"_s) {
            if (base >= 100)
                return falha(m + u"\" a base de ICMS deve ser menor que 100%."_s);
            if (base <= 0)
                return falha(m + u"\" a base de ICMS deve ser maior que zero."_s);
            if (aliquota <= 0)
                return falha(m + u"\" a alíquota de ICMS deve ser maior que zero."_s);
        } else if (QStringList{u"30"_s, u"40"_s, u"41"_s, u"50"_s, u"51"_s}.contains(situacao)) {
            if (base > 0)
                return falha(m + u"\" a base de ICMS deve ser igual a zero."_s);
            if (aliquota > 0)
                return falha(m + u"\" a alíquota de ICMS deve ser igual a zero."_s);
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
