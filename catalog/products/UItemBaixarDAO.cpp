#include "catalog/products/UItemBaixarDAO.h"

#include "catalog/products/CadastroDao.h"
#include "catalog/products/ProdutosVinculadosDao.h"

using namespace Qt::StringLiterals;

TItemBaixarDAO::TItemBaixarDAO(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"ITEMBAIXAR"_s)
{}

std::optional<TColItemBaixar> TItemBaixarDAO::RetornaLista(const TCondicao &pCondicao)
{
    return comoColecao<TColItemBaixar>(TGenericDAOTipado::RetornaLista(pCondicao));
}

std::optional<TColItemBaixar>
TItemBaixarDAO::RetornaListaParaClonagem(const QString &pCodProd) const
{
    return ProdutosVinculados::paraClonagem<TColItemBaixar>(
        vConexao, u"ITEMBAIXAR"_s, u"CODPRODBASE"_s, u"CODPROD"_s, pCodProd,
        [](TItemBaixar &pItem, const QString &pBase, const QString &pVinculado) {
            pItem.Codprodbase = pBase;
            pItem.Codprod = pVinculado;
        });
}

bool TItemBaixarDAO::ExisteItemABaixarnoPedido(const QString &pCodempresa,
                                               const QString &pTipopedido,
                                               const QString &pCodpedido) const
{
    if (pCodempresa.trimmed().isEmpty() || pTipopedido.trimmed().isEmpty()
        || pCodpedido.trimmed().isEmpty())
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u" Select Count(*) Qtde From Itembaixar Where CODPRODBASE IN"
                " (SELECT CODPROD FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA"
                " AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO)"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipopedido);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodpedido);
        qry.Open();
        return qry.Fields(0).AsInteger() > 0;
    } catch (const std::exception &e) {
        ProdutosVinculados::relancaComClasse(e);
    }
}

bool TItemBaixarDAO::IsItemABaixar(const QString &pCodProd) const
{
    if (pCodProd.trimmed().isEmpty())
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT DISTINCT ITM.CODPRODBASE    FROM ITEMBAIXAR ITM             WHERE "
                "ITM.CODPRODBASE = :CODPROD"_s);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.Open();
        return !qry.Eof() && !qry.Fields(0).AsString().isEmpty();
    } catch (const std::exception &e) {
        ProdutosVinculados::relancaComClasse(e);
    }
}
