#include "catalog/products/UProdutodetalheDao.h"

#include "catalog/products/TextoDoChamador.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeProdutodetalhe = u"TProdutodetalheDao"_s;

const TColunasDao g_colunasProdutodetalhe = {
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CONTROLERECEITUARIO"_s, u"Controlereceituario"_s},
    {u"CODIGOATIVIDADE"_s, u"Codigoatividade"_s},
    {u"CODIGOLISTASERVICO"_s, u"Codigolistaservico"_s},
    {u"CODPROMOCAO"_s, u"Codpromocao"_s, TTipoColuna::Inteiro},
    {u"ESPELHOMERCSERV"_s, u"Espelhomercserv"_s},
    {u"IMPORTADOPORTOSEGURO"_s, u"Importadoportoseguro"_s},
    {u"ALIQPIS"_s, u"Aliqpis"_s, TTipoColuna::Real},
    {u"ALIQCOFINS"_s, u"Aliqcofins"_s, TTipoColuna::Real},
    {u"PIS_CST"_s, u"Pis_cst"_s},
    {u"COFINS_CST"_s, u"Cofins_cst"_s},
    {u"PIS_ST"_s, u"Pis_st"_s, TTipoColuna::Inteiro, true},
    {u"COFINS_ST"_s, u"Cofins_st"_s, TTipoColuna::Inteiro, true},
    {u"CODCSOSN"_s, u"Codcsosn"_s},
    {u"PRECOMAXVENDA"_s, u"Precomaxvenda"_s, TTipoColuna::Real},
    {u"PONTOBONUS"_s, u"Pontobonus"_s, TTipoColuna::Inteiro},
    {u"REDUZBCICMSFRETE"_s, u"Reduzbcicmsfrete"_s},
    {u"PISENT_CST"_s, u"Pisent_cst"_s},
    {u"COFINSENT_CST"_s, u"Cofinsent_cst"_s},
    {u"PISENT_ST"_s, u"Pisent_st"_s, TTipoColuna::Inteiro, true},
    {u"COFINSENT_ST"_s, u"Cofinsent_st"_s, TTipoColuna::Inteiro, true},
    {u"ALIQPISENT"_s, u"Aliqpisent"_s, TTipoColuna::Real, true},
    {u"ALIQCOFINSENT"_s, u"Aliqcofinsent"_s, TTipoColuna::Real, true},
    {u"TRIBUTACAO"_s, u"Tributacao"_s},
    {u"CODCFPS"_s, u"Codcfps"_s},
    {u"CODIGONBS"_s, u"Codigonbs"_s},
    {u"CODCIDADE_USONFSE"_s, u"Codcidade_usonfse"_s},
    {u"PERCBASEREDST"_s, u"Percbaseredst"_s, TTipoColuna::Real},
    {u"PERCBASEREDST1"_s, u"Percbaseredst1"_s, TTipoColuna::Real},
    {u"PERCBASEREDST2"_s, u"Percbaseredst2"_s, TTipoColuna::Real},
    {u"PERCBASEREDST3"_s, u"Percbaseredst3"_s, TTipoColuna::Real},
    {u"PERCBASEREDST4"_s, u"Percbaseredst4"_s, TTipoColuna::Real},
    {u"INCIDEMPDOBEM"_s, u"Incidempdobem"_s, TTipoColuna::Inteiro, true},
    {u"TRIBUTACAOMONOFASICA"_s, u"TributacaoMonofasica"_s, TTipoColuna::Inteiro, true},
    {u"VLRPAUTAFISCAL"_s, u"VlrPautaFiscal"_s, TTipoColuna::Real, true},
};

TCondicao porProdutoProdutodetalhe(const QString &pCodprod)
{
    return TCondicao(u"CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, pCodprod);
}

/// Runs a write of its own text; true when it changed a row. A failure raises pTexto + the
/// reason, keeping the engine's codes.
template <class TLiga>
bool alteraComTexto(TFbConexao &pConexao, const QString &pSql, TLiga pLiga, const QString &pTexto)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(pSql);
        pLiga(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pTexto + mensagemDe(e), e);
    }
}

} // namespace

TProdutodetalheDao::TProdutodetalheDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PRODUTODETALHE"_s, g_colunasProdutodetalhe, {u"CODPROD"_s},
                   g_classeProdutodetalhe)
{}

std::optional<TProdutodetalhe> TProdutodetalheDao::FRetorna(const QString &pCodprod) const
{
    return primeiro(porProdutoProdutodetalhe(pCodprod));
}

std::optional<TColProdutodetalhe>
TProdutodetalheDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return LeComTextoDoChamador<TColProdutodetalhe>(vConexao, u" Select * From Produtodetalhe "_s,
                                                    g_colunasProdutodetalhe, pCondicao);
}

bool TProdutodetalheDao::FInsere(const TProdutodetalhe &pProdutodetalhe) const
{
    insere(pProdutodetalhe);
    return true;
}

bool TProdutodetalheDao::FUpdate(const TProdutodetalhe &pProdutodetalhe) const
{
    atualiza(pProdutodetalhe);
    return true;
}

bool TProdutodetalheDao::FDeleta(const QString &pCodprod) const
{
    deleta(porProdutoProdutodetalhe(pCodprod));
    return true;
}

bool TProdutodetalheDao::FInsereColecao(const TColProdutodetalhe &pProdutodetalhe) const
{
    return ParaCadaElemento(pProdutodetalhe,
                            [this](const TProdutodetalhe &d) { return FInsere(d); });
}

bool TProdutodetalheDao::FUpdateColecao(const TColProdutodetalhe &pProdutodetalhe) const
{
    return ParaCadaElemento(pProdutodetalhe,
                            [this](const TProdutodetalhe &d) { return FUpdate(d); });
}

bool TProdutodetalheDao::atualizaPromocao(const QString &pCodProd, int pCodPromocao) const
{
    ColunasDao::Executa(
        vConexao,
        u"UPDATE PRODUTODETALHE SET CODPROMOCAO = :CODPROMOCAO WHERE CODPROD = :CODPROD"_s,
        [&](TQueryBdeDbExpress &pQry) {
            pQry.ParamByName(u"CODPROMOCAO"_s).AsInteger(pCodPromocao);
            pQry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        },
        TOperacaoDao::Atualizacao, g_classeProdutodetalhe);
    return true;
}

bool TProdutodetalheDao::AtualizaImpostoProdutoJava(const QString &pCstpis,
                                                    const QString &pCstcofins,
                                                    const QString &pCsosn, double pAliquotapis,
                                                    double pAliquotacofins, int pIdImposto) const
{
    return alteraComTexto(
        vConexao,
        u"UPDATE PRODUTODETALHE SET PIS_CST = :PIS_CST, ALIQPIS = :ALIQPIS, "
        "COFINS_CST = :COFINS_CST, ALIQCOFINS = :ALIQCOFINS, CODCSOSN = :CODCSOSN "
        "WHERE CODPROD IN (SELECT PRODUTO.CODPROD FROM PRODUTO "
        "WHERE PRODUTO.IDIMPOSTOPRODUTOJAVA = :IDIMPOSTO)"_s,
        [&](TQueryBdeDbExpress &pQry) {
            pQry.ParamByName(u"PIS_CST"_s).AsString(pCstpis);
            pQry.ParamByName(u"ALIQPIS"_s).AsFloat(pAliquotapis);
            pQry.ParamByName(u"COFINS_CST"_s).AsString(pCstcofins);
            pQry.ParamByName(u"ALIQCOFINS"_s).AsFloat(pAliquotacofins);
            pQry.ParamByName(u"CODCSOSN"_s).AsString(pCsosn);
            pQry.ParamByName(u"IDIMPOSTO"_s).AsInteger(pIdImposto);
        },
        u"Ocorreu um erro ao tentar atualizar as informação de imposto na produto detalhe. "
        "Motivo: "_s);
}

bool TProdutodetalheDao::AtualizaEspelhoProduto(const QString &pEspelho,
                                                const QString &pCodProd) const
{
    return alteraComTexto(
        vConexao,
        u"UPDATE PRODUTODETALHE SET ESPELHOMERCSERV = :ESPELHO WHERE CODPROD = :CODPROD"_s,
        [&](TQueryBdeDbExpress &pQry) {
            pQry.ParamByName(u"ESPELHO"_s).AsString(pEspelho);
            pQry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        },
        u"Ocorreu um erro ao tentar atualizar as informação do espelho do produto na produto "
        "detalhe. Motivo: "_s);
}
