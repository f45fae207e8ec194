#pragma once
// Data access of table RELPRFO: the suppliers' own codes for the products.
#include "catalog/products/URelprfo.h"

#include <QString>

#include <optional>

class TFbConexao;

class TRelprfoDao
{
public:
    explicit TRelprfoDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The reference of product and supplier, narrowed by the main flag and the supplier's code
    /// when they are given (an empty text leaves its criterion out); none when there is none.
    std::optional<TRelprfo> FRetorna(const QString &pCodprod, const QString &pCodfornec,
                                     const QString &pPrincipal,
                                     const QString &pCodProdForne) const;
    /// Updates the record's row or inserts it; true. A failure raises the shared insert text.
    bool UpdateInsere(const TRelprfo &pRelprfo) const;

private:
    TFbConexao &vConexao; // not owned
};
