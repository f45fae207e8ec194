#include "tax/config/UCSOSNPorProdutoDAO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeCSOSNPorProduto = u"TCSOSNPorProdutoDAO"_s;

const TColunasDao g_colunasCSOSNPorProduto = {
    {u"CODCSOSN"_s, u"CSOSNProduto"_s},
    {u"CODPROD"_s, u"CodProduto"_s},
    {u"OPERACAO"_s, u"Operacao"_s, TTipoColuna::Inteiro},
    {u"TIPOPESSOA"_s, u"TipoPessoa"_s, TTipoColuna::Inteiro},
    {u"PADRAO"_s, u"Padrao"_s, TTipoColuna::Inteiro},
};

TCondicao porProdutoCSOSNPorProduto(const QString &pCodProd)
{
    return TCondicao(u"CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, pCodProd);
}

TCondicao porParCSOSNPorProduto(const QString &pCSOSN, const QString &pCodProd)
{
    return TCondicao(u"CODCSOSN = :CODCSOSN AND CODPROD = :CODPROD"_s)
        .Valor(u"CODCSOSN"_s, pCSOSN)
        .Valor(u"CODPROD"_s, pCodProd);
}

/// The first row of pSql (":CODCSOSN", and ":CODPROD" when pCodProd is given) with the code and
/// the property its second column gives.
std::optional<TCSOSNPorProduto> primeiroPar(TFbConexao &pConexao, const QString &pSql,
                                            const QString &pCSOSN, const QString *pCodProd,
                                            const QString &pSegunda,
                                            QString TCSOSNPorProduto::*pPropriedade)
{
    std::optional<TCSOSNPorProduto> achado;
    ColunasDao::percorre(
        pConexao, pSql,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODCSOSN"_s).AsString(pCSOSN);
            if (pCodProd)
                q.ParamByName(u"CODPROD"_s).AsString(*pCodProd);
        },
        [&](const TQueryBdeDbExpress &q) {
            if (achado)
                return;
            achado.emplace();
            achado->CSOSNProduto = q.FieldByName(u"CODCSOSN"_s).AsString();
            (*achado).*pPropriedade = q.FieldByName(pSegunda).AsString();
        });
    return achado;
}

} // namespace

TCSOSNPorProdutoDAO::TCSOSNPorProdutoDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CSOSN_PROD"_s, g_colunasCSOSNPorProduto,
                   {u"CODCSOSN"_s, u"CODPROD"_s, u"TIPOPESSOA"_s, u"OPERACAO"_s},
                   g_classeCSOSNPorProduto)
{}

std::optional<TCSOSNPorProduto> TCSOSNPorProdutoDAO::FRetorna(const QString &pCSOSNProduto,
                                                              const QString &pCodProd) const
{
    return primeiro(porParCSOSNPorProduto(pCSOSNProduto, pCodProd));
}

std::optional<TCSOSNPorProduto>
TCSOSNPorProdutoDAO::FRetornaCadExistente(const QString &pCSOSNProduto,
                                          const QString &pCodProd) const
{
    return primeiroPar(vConexao,
                       u"SELECT FIRST 1 CSOSN_PROD.CODCSOSN, CSOSN_PROD.CODPROD FROM CSOSN_PROD "
                       "WHERE CSOSN_PROD.CODCSOSN = :CODCSOSN AND CSOSN_PROD.CODPROD = :CODPROD "
                       "AND EXISTS (SELECT 1 FROM NFSAIDI WHERE NFSAIDI.CODCSOSN = "
                       "CSOSN_PROD.CODCSOSN AND NFSAIDI.CODPROD = CSOSN_PROD.CODPROD)"_s,
                       pCSOSNProduto, &pCodProd, u"CODPROD"_s, &TCSOSNPorProduto::CodProduto);
}

std::optional<TCSOSNPorProduto> TCSOSNPorProdutoDAO::FRetornaProd(const QString &pCodprod) const
{
    return primeiro(porProdutoCSOSNPorProduto(pCodprod));
}

std::optional<TColCSOSNPorProduto> TCSOSNPorProdutoDAO::CarregaDados(const QString &pCodProd) const
{
    return lista(porProdutoCSOSNPorProduto(pCodProd));
}

std::optional<TCSOSNPorProduto> TCSOSNPorProdutoDAO::FRetornaCSOSN(const QString &pCodcsosn) const
{
    return primeiroPar(vConexao,
                       u"SELECT FIRST 1 CSOSN_PROD.CODCSOSN, CSOSN.DESCRICAO FROM CSOSN_PROD "
                       "INNER JOIN CSOSN ON CSOSN.CODCSOSN = CSOSN_PROD.CODCSOSN "
                       "WHERE CSOSN_PROD.CODCSOSN = :CODCSOSN AND CSOSN_PROD.PADRAO = 1"_s,
                       pCodcsosn, nullptr, u"DESCRICAO"_s, &TCSOSNPorProduto::Descricao);
}

bool TCSOSNPorProdutoDAO::FInsere(const TCSOSNPorProduto &pObjCSOSNProduto) const
{
    insere(pObjCSOSNProduto);
    return true;
}

bool TCSOSNPorProdutoDAO::FInsereColecao(const TColCSOSNPorProduto &pProdCSOSN) const
{
    return ParaCadaElemento(pProdCSOSN, [this](const TCSOSNPorProduto &c) { return FInsere(c); });
}

bool TCSOSNPorProdutoDAO::FInsereAtualizaProd(const TCSOSNPorProduto &pObjCSOSNProduto) const
{
    TCSOSNPorProduto padrao = pObjCSOSNProduto;
    padrao.Operacao = 0;
    padrao.TipoPessoa = 0;
    padrao.Padrao = 1;
    return FInsere(padrao);
}

bool TCSOSNPorProdutoDAO::AtualizaOuInsere(const TCSOSNPorProduto &pObjCSOSNProduto) const
{
    return ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlAtualizaOuInsere(u"CSOSN_PROD"_s, g_colunasCSOSNPorProduto,
                                        u"CODPROD, CODCSOSN"_s),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pObjCSOSNProduto), g_colunasCSOSNPorProduto);
        },
        TOperacaoDao::Insercao, g_classeCSOSNPorProduto);
}

bool TCSOSNPorProdutoDAO::FDeleta(const QString &pCodProd) const
{
    deleta(porProdutoCSOSNPorProduto(pCodProd));
    return true;
}

bool TCSOSNPorProdutoDAO::FDeletaCSOSNPadrao(const QString &pCodProd) const
{
    deleta(TCondicao(u"CODPROD = :CODPROD AND PADRAO = 1"_s).Valor(u"CODPROD"_s, pCodProd));
    return true;
}

bool TCSOSNPorProdutoDAO::FDeletaCSOSN(const QString &pCSOSN, const QString &pCodProd) const
{
    deleta(porParCSOSNPorProduto(pCSOSN, pCodProd));
    return true;
}

bool TCSOSNPorProdutoDAO::GravaColCSOSNProd(const TColCSOSNPorProduto &pColCSOSNProd)
{
    return TCSOSNPorProdutoDAO(TConexao::getInstance().getConn()).FInsereColecao(pColCSOSNProd);
}

bool TCSOSNPorProdutoDAO::ApagaCSOSNProd(const QString &pCodProd)
{
    return TCSOSNPorProdutoDAO(TConexao::getInstance().getConn()).FDeleta(pCodProd);
}
