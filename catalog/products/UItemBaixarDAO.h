#pragma once
// Data access of table ITEMBAIXAR, the items written off in place of a base product.
#include "catalog/products/UItemBaixar.h"
#include "core/data/UGenericDAO.h"

#include <QString>

#include <optional>

class TFbConexao;

class TItemBaixarDAO : public TGenericDAOTipado<TItemBaixar>
{
public:
    explicit TItemBaixarDAO(TFbConexao &pConexao);

    /// None when no row matches.
    std::optional<TColItemBaixar> RetornaLista(const TCondicao &pCondicao);
    /// The base product's items with the linked products' description, reference and units;
    /// none for a blank code or no row. A failure raises its message, a line break and its
    /// class name.
    std::optional<TColItemBaixar> RetornaListaParaClonagem(const QString &pCodProd) const;
    /// Whether any item of the order is a base product; false when a value is blank.
    bool ExisteItemABaixarnoPedido(const QString &pCodempresa, const QString &pTipopedido,
                                   const QString &pCodpedido) const;
    /// Whether the product is a base product; false for a blank code.
    bool IsItemABaixar(const QString &pCodProd) const;
};
