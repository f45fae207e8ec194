#pragma once
// The price business object of sales: which special price a sale item takes.
#include "catalog/products/UPrecosDiferenciados.h"

#include <QString>

#include <optional>

class TPrecoBO
{
public:
    /// From the product's loaded special prices, in their order: the first of the grade whose
    /// customer field is the customer, every customer ("ZZZZZZZZ"), "CLCLI" + the class or
    /// "TVEN" + the sale type. Its price (0 when none) and, in xDescPreco, the text that says why.
    static double RetornaPrecoEspecial(const QString &pCodgrade, const QString &pCodcliente,
                                       QString &xDescPreco,
                                       const std::optional<TColPrecosespeciais> &pColPrazoespecial,
                                       const QString &pTipodevenda, const QString &pClassific);
};
