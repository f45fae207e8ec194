#include "purchasing/model/USubdivDAO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

TSubdiv_cDAO::TSubdiv_cDAO(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"SUBDIV_C"_s)
{}

TSubdiv_iDAO::TSubdiv_iDAO(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"SUBDIV_I"_s)
{}

std::optional<TColSubdiv_i> TSubdiv_iDAO::retornaPrincipais(int pCodSubDiv)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT DISTINCT CODSUBDIV, CODPRODPRINCIPAL, ID_ITEMPRINCIPAL, "
                "QTDE_PRODPRINCIPAL, VALORTOTALPRODPRINCIPAL FROM SUBDIV_I WHERE CODSUBDIV = "
                ":CODSUBDIV"_s);
        qry.ParamByName(u"CODSUBDIV"_s).AsInteger(pCodSubDiv);
        TColSubdiv_i principais;
        for (qry.Open(); !qry.Eof(); qry.Next()) {
            TSubdiv_i principal;
            principal.Codsubdiv = qry.FieldByName(u"CODSUBDIV"_s).AsInteger();
            principal.Codprodprincipal = qry.FieldByName(u"CODPRODPRINCIPAL"_s).AsString();
            principal.Id_itemprincipal = qry.FieldByName(u"ID_ITEMPRINCIPAL"_s).AsInteger();
            principal.Qtde_prodprincipal = qry.FieldByName(u"QTDE_PRODPRINCIPAL"_s).AsFloat();
            principal.Valortotalprodprincipal =
                qry.FieldByName(u"VALORTOTALPRODPRINCIPAL"_s).AsFloat();
            principais.Adiciona(principal);
        }
        if (principais.isEmpty())
            return std::nullopt;
        return principais;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Não foi possível obter a lista de produtos principais.\rMotivo: "_s
                                 + mensagemDe(e),
                             e);
    }
}

std::optional<TColSubdiv_i> TSubdiv_iDAO::retornaDerivados(int pCodSubDiv)
{
    try {
        const std::optional<QList<TSubdiv_i>> linhas =
            RetornaLista(TCondicao(u"CODSUBDIV = :CODSUBDIV"_s).Valor(u"CODSUBDIV"_s, pCodSubDiv));
        if (!linhas)
            return std::nullopt;
        TColSubdiv_i derivados;
        derivados.append(*linhas);
        return derivados;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Não foi possível obter a lista de produtos derivados.\rMotivo: "_s
                                 + mensagemDe(e),
                             e);
    }
}
