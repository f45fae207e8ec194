#pragma once
// The markup business object: the two conversions between cost, markup and sale price, and
// whether a product has markups of its own.
#include "catalog/products/UValoresMarkup.h"

#include <QString>

class TFbConexao;

class TMarkupBO
{
public:
    /// The one instance, on the shared connection.
    static TMarkupBO &getInstancia();
    TMarkupBO() = default;
    explicit TMarkupBO(TFbConexao &pConexao)
        : vConexao(&pConexao)
    {}

    /// Cost 70 with markup 30 gives 100; a markup of 100 gives 0.
    static double CalculaPreco(double pMarkup, double pPrecoCusto)
    {
        return Markup::CalculaPreco(pMarkup, pPrecoCusto);
    }
    /// Price 100 with cost 70 gives 30; 0 when either is 0.
    static double CalculaMarkup(double pPreco, double pPrecoCusto)
    {
        return Markup::CalculaMarkup(pPreco, pPrecoCusto);
    }
    /// The four markups of the product (of its price row in pCodEmpr when prices are kept per
    /// branch) do not add up to 0; false for a blank code or a missing product or row. A
    /// failure raises its text, CR and its class.
    bool VerificaSeProdutoTemMarkup(const QString &pCodProd, const QString &pCodEmpr) const;

private:
    TFbConexao &conexao() const;

    TFbConexao *vConexao = nullptr; // not owned; null: the shared connection
};
