#pragma once
// Data access of table PRDNCAD, the free descriptions of the items of generic products, keyed by
// the document, the product and the item id.
#include "core/data/ColunasDao.h"
#include "sales/model/UPrdncad.h"

#include <optional>

class TFbConexao;

class TPrdncadDao : public TDaoPorChave<TPrdncad, TColPrdncad>
{
public:
    explicit TPrdncadDao(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColPrdncad> FRetornaColecao() const;
    std::optional<TPrdncad> FRetorna(const QString &pCodempresa, const QString &pTipopedido,
                                     const QString &pCodpedido, const QString &pCodprod,
                                     int pId_item) const;
    /// Writes answer true once they ran; failures raise the shared texts of the DAO.
    bool FInsere(const TPrdncad &pPrdncad) const;
    /// The row with the object's key takes its lines, description and values.
    bool FUpdate(const TPrdncad &pPrdncad) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipopedido, const QString &pCodpedido,
                 const QString &pCodprod, int pId_item) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColPrdncad &pPrdncad) const;
    bool FUpdateColecao(const TColPrdncad &pPrdncad) const;
};
