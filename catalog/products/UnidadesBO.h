#pragma once
// The units business object: the way in to the units of measure and to the alternative units of
// a product.
#include "catalog/products/UProdunid.h"
#include "catalog/products/UUnidades.h"

#include <QString>

#include <optional>

class TFbConexao;

class TUnidadeBO
{
public:
    /// The one instance, on the shared connection.
    static TUnidadeBO &getInstancia();

    /// On the shared connection, looked up at each call.
    TUnidadeBO() = default;
    explicit TUnidadeBO(TFbConexao &pConexao)
        : vConexao(&pConexao)
    {}

    /// Every unit; none when there is none.
    std::optional<TColUnidades> RetornaColecao() const;
    /// None when no unit has the code.
    std::optional<TUnidades> RetornaUnidade(const QString &pUnidade) const;
    bool GravaUnidade(const TUnidades &pUnidades) const;
    /// The alternative units of the product in every branch; none when it has none.
    std::optional<TColProdunid> RetornaColProdUnid(const QString &pCodProd) const;
    bool GravaColProdUnid(const TColProdunid &pColProdunid) const;
    /// Deletes every unit of the product in the branch.
    bool ApagaProdUnid(const QString &pCodProd, const QString &pCodEmp) const;

private:
    TFbConexao &conexao() const;

    TFbConexao *vConexao = nullptr; // not owned; null: the shared connection
};
