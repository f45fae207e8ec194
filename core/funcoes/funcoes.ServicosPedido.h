#pragma once
// What the invoicing asks about a sale order: the municipal service-list entry of a service
// product, whether an NF-e may carry its items, and its links to e-commerce and service orders.
#include "core/funcoes/funcoes.Estado.h"

#include <QString>

class TFbConexao;

namespace funcoes {

/// In the city given, or in the branch's city when pCodCidade is blank; a cleared record
/// without a row.
void RetornaListaServicoProduto(TFbConexao &pConexao, const QString &pCodProd,
                                const QString &pCodEmpresa, const QString &pCodCidade,
                                TListaServicosNfe &pLista);
/// Without a row the record stays as given.
void RetornaListaServicoMunicipio(const QString &pCodListaServico, const QString &pCodAtividade,
                                  const QString &pCodMunicipio, TListaServicosNfe &pLista,
                                  TFbConexao &pConexao);
void SQLListaServicoNFSe(QString &pSQL);
/// False, after an alert, for an NF-e of services only from a branch in MG.
bool ValidaItemICMSNFe(TFbConexao &pConexao, const QString &pCodEmpresa, const QString &pCodPedido,
                       const QString &pTipoPedido, const QString &pCodCliente, bool pEmiteNFe,
                       bool pEmiteNFSe);
bool PossuiItemAvulso(TFbConexao &pConexao, const QString &pCodEmpresa, const QString &pCodPedido,
                      const QString &pTipoPedido, const QString &pCodCliente);
bool PedidoVinculadoEcommerce(TFbConexao &pConexao, const QString &pCodPedido,
                              const QString &pCodEmpresa);
void SQLPedidoRelacionadoEcommerce(QString &pSQL);
/// Any failure becomes an alert and an empty code.
void RetornaPedidoEcommerce(TFbConexao &pConexao, const QString &pTipoPedido,
                            const QString &pCodPedido, const QString &pCodEmpresa,
                            QString &pCodPedidoEcom);
void RetornaIdOrdemServico(TFbConexao &pConexao, const QString &pTipoPedido,
                           const QString &pCodPedido, const QString &pCodCliente,
                           const QString &pCodEmpresa, QString &pId);

} // namespace funcoes
