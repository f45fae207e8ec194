#pragma once
// Data access of table PEDIDOESTORNO, the reversal records of invoices.
#include "core/data/ColunasDao.h"
#include "invoicing/model/UPedidoestorno.h"

#include <QString>

#include <optional>

class TPedidoestornoDAO : private TDaoPorChave<TPedidoestorno, TColPedidoestorno>
{
public:
    explicit TPedidoestornoDAO(TFbConexao &pConexao);

    /// The rows the condition selects (WHERE put in front when it has none), series in shown
    /// form; none when no row comes back.
    std::optional<TColPedidoestorno> RetornaColecao(const TCondicao &pCondicao) const;
    /// The reversal of the invoice, its series in stored form; none when there is none.
    std::optional<TPedidoestorno> Retorna(const QString &pCodempresa, const QString &pNumnf,
                                          const QString &pSerie) const;
    /// The reversal done by the sales document, its series in shown form; none when none.
    std::optional<TPedidoestorno> RetornaNFEstornoPedidoC(const QString &pCodempresa,
                                                          const QString &pTipoPedido,
                                                          const QString &pCodPedido) const;
    /// True, or raises (a second reversal of one invoice breaks the key).
    bool Insere(const TPedidoestorno &pPedidoestorno) const;
    /// False when no row has the record's invoice.
    bool Update(const TPedidoestorno &pPedidoestorno) const;
    bool InsereColecao(const TColPedidoestorno &pLista) const;
    bool UpdateColecao(const TColPedidoestorno &pLista) const;
    /// False when there was nothing to delete.
    bool Deleta(const QString &pCodempresa, const QString &pNumnf, const QString &pSerie) const;
    bool DeletaNFEstornoPedidoC(const QString &pCodempresa, const QString &pTipoPedido,
                                const QString &pCodPedido) const;
};
