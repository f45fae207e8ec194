#pragma once
// The stock business object: builds the stock holder of a product in a branch (its lots, serial
// numbers or grades).
#include "catalog/products/IEstoque.h"
#include "catalog/products/UProduto.h"

#include <QString>

#include <memory>

class TFbConexao;

class TEstoqueBO
{
public:
    /// On the shared connection.
    static TEstoqueBO &getInstancia();
    explicit TEstoqueBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The lots with quantity left, by expiry date then code; null when none. Failures raise
    /// "Erro ao obter estoque de lotes." with a line break and the reason.
    std::shared_ptr<IEstoque> getEstoqueLote(const TProduto &pProduto,
                                             const QString &pCodEmpresa) const;
    /// The serial numbers in stock (current entries); null when none.
    std::shared_ptr<IEstoque> getEstoqueSerie(const TProduto &pProduto,
                                              const QString &pCodEmpresa) const;
    /// One entry per grade of the branch, described; null when none.
    std::shared_ptr<IEstoque> getEstoqueGrade(const TProduto &pProduto,
                                              const QString &pCodEmpresa) const;
    /// The holder of the product's stock type.
    std::shared_ptr<IEstoque> getEstoque(const TProduto &pProduto,
                                         const QString &pCodEmpresa) const;

private:
    TFbConexao &vConexao; // not owned
};
