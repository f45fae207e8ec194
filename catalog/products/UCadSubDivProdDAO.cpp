#include "catalog/products/UCadSubDivProdDAO.h"

#include "catalog/products/CadastroDao.h"
#include "catalog/products/ProdutosVinculadosDao.h"

using namespace Qt::StringLiterals;

TCadSubDivProdDAO::TCadSubDivProdDAO(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"CADSUBDIVPROD"_s)
{}

std::optional<TColCadSubDivProd> TCadSubDivProdDAO::RetornaLista(const TCondicao &pCondicao)
{
    return comoColecao<TColCadSubDivProd>(TGenericDAOTipado::RetornaLista(pCondicao));
}

std::optional<TColCadSubDivProd>
TCadSubDivProdDAO::RetornaListaParaClonagem(const QString &pCodProd) const
{
    return ProdutosVinculados::paraClonagem<TColCadSubDivProd>(
        vConexao, u"CADSUBDIVPROD"_s, u"CODPRODPRINCIPAL"_s, u"CODPRODSUBDIV"_s, pCodProd,
        [](TCadSubDivProd &pItem, const QString &pPrincipal, const QString &pSubdivisao) {
            pItem.CodProdPrincipal = pPrincipal;
            pItem.CodProdSubDiv = pSubdivisao;
        });
}
