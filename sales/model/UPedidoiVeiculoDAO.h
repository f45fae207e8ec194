#pragma once
// Data access of table PEDIDOIVEICULO, the vehicle data of a sales item that sells a new vehicle
// (one row per item, keyed by the document and the item).
#include "core/data/UGenericDAO.h"
#include "sales/model/UDocumentoambiente.h"

#include <optional>

class TFbConexao;

class TPedidoiVeiculoDAO : public TGenericDAOTipado<TPedidoiVeiculo>
{
public:
    explicit TPedidoiVeiculoDAO(TFbConexao &pConexao);

    /// The condition the callers pass: the six key columns of one item.
    static TCondicao CondicaoDoItem(const QString &pCodEmpresa, const QString &pTipoPedido,
                                    const QString &pCodPedido, const QString &pCodProd,
                                    const QString &pCodGrade, int pIdItem);

    /// The first row the condition selects; none when there is none.
    std::optional<TPedidoiVeiculo> Retorna(const TCondicao &pCondicao);
    /// None (not an empty list) when no row.
    std::optional<TColPedidoiVeiculo> RetornaLista(const TCondicao &pCondicao);
    /// Stops at the first failure, which raises.
    bool InsereLista(TColPedidoiVeiculo &pColPedidoiVeiculo);
};
