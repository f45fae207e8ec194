#include "sales/model/UPedidoiVeiculoDAO.h"

using namespace Qt::StringLiterals;

TPedidoiVeiculoDAO::TPedidoiVeiculoDAO(TFbConexao &pConexao)
    : TGenericDAOTipado<TPedidoiVeiculo>(pConexao, u"PEDIDOIVEICULO"_s)
{}

TCondicao TPedidoiVeiculoDAO::CondicaoDoItem(const QString &pCodEmpresa,
                                             const QString &pTipoPedido,
                                             const QString &pCodPedido, const QString &pCodProd,
                                             const QString &pCodGrade, int pIdItem)
{
    return TCondicao(u"PEDIDOIVEICULO.CODEMPRESA = :VCODEMPRESA"
                     " AND PEDIDOIVEICULO.TIPOPEDIDO = :VTIPOPEDIDO"
                     " AND PEDIDOIVEICULO.CODPEDIDO = :VCODPEDIDO"
                     " AND PEDIDOIVEICULO.CODPROD = :VCODPROD"
                     " AND PEDIDOIVEICULO.CODGRADE = :VCODGRADE"
                     " AND PEDIDOIVEICULO.ID_ITEM = :VIDITEM"_s)
        .Valor(u"VCODEMPRESA"_s, pCodEmpresa)
        .Valor(u"VTIPOPEDIDO"_s, pTipoPedido)
        .Valor(u"VCODPEDIDO"_s, pCodPedido)
        .Valor(u"VCODPROD"_s, pCodProd)
        .Valor(u"VCODGRADE"_s, pCodGrade)
        .Valor(u"VIDITEM"_s, pIdItem);
}

std::optional<TPedidoiVeiculo> TPedidoiVeiculoDAO::Retorna(const TCondicao &pCondicao)
{
    return TGenericDAOTipado<TPedidoiVeiculo>::Retorna(pCondicao);
}

std::optional<TColPedidoiVeiculo> TPedidoiVeiculoDAO::RetornaLista(const TCondicao &pCondicao)
{
    const auto lista = TGenericDAOTipado<TPedidoiVeiculo>::RetornaLista(pCondicao);
    if (!lista)
        return std::nullopt;
    TColPedidoiVeiculo resultado;
    for (const TPedidoiVeiculo &veiculo : *lista)
        resultado.Adiciona(veiculo);
    return resultado;
}

bool TPedidoiVeiculoDAO::InsereLista(TColPedidoiVeiculo &pColPedidoiVeiculo)
{
    for (TPedidoiVeiculo &veiculo : pColPedidoiVeiculo)
        Insere(veiculo);
    return true;
}
