#pragma once
// The sales item business object, as far as reading a product for an item goes.
#include "catalog/products/UProduto.h"

#include <QString>

#include <optional>

class TFbConexao;

class TItemBO
{
public:
    /// On the shared connection, for the logged branch.
    static TItemBO &getInstancia();
    TItemBO(TFbConexao &pConexao, const QString &pCodEmpresa)
        : vConexao(pConexao)
        , vCodEmpresa(pCodEmpresa)
    {}

    /// The product through the product DAO with those options, carrying the stock holder of its
    /// stock type in pCodEmpresa; none when there is none. A failure raises a plain error with
    /// the same message.
    std::optional<TProduto> getProduto(const QString &pCodProd, const QString &pCodEmpresa,
                                       bool pForcaBuscaCod, bool pProdDetalhe,
                                       bool pRetornaProdutoBasico = false,
                                       bool pForcaBuscaCodBarra = false,
                                       bool pRetornaProdAvulsoInexistente = false) const;

private:
    TFbConexao &vConexao; // not owned
    QString vCodEmpresa;
};
