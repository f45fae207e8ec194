#pragma once
// Data access of table PEDIDOCFRETES, the tabled freight of a document per stock location.
#include "core/data/ColunasDao.h"
#include "sales/model/UPedidocfretes.h"

#include <optional>

class TFbConexao;

class TPedidocfretesDaoImpl : public TDaoPorChave<TPedidocfretes, TColPedidocfretes>
{
public:
    explicit TPedidocfretesDaoImpl(TFbConexao &pConexao);

    /// The document's lines; none when it has none.
    std::optional<TColPedidocfretes> FRetornaColecao(const QString &pCodempresa,
                                                     const QString &pTipopedido,
                                                     const QString &pCodpedido) const;
    /// The document's line of that location; with an empty location, its first line.
    std::optional<TPedidocfretes> FRetorna(const QString &pCodempresa, const QString &pTipopedido,
                                           const QString &pCodpedido,
                                           const QString &pCodlocal) const;
    /// Writes answer whether they touched a row; failures raise the shared texts of the DAO.
    bool FInsere(const TPedidocfretes &pPedidocfretes) const;
    /// Quantity and value of the line with the four key columns.
    bool FUpdate(const TPedidocfretes &pPedidocfretes) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipopedido, const QString &pCodpedido,
                 const QString &pCodlocal) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColPedidocfretes &pPedidocfretes) const;
    bool FUpdateColecao(const TColPedidocfretes &pPedidocfretes) const;
};
