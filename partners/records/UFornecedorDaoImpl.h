#pragma once
// Data access of table FORNECE, the suppliers.
#include "core/data/TCondicao.h"
#include "partners/records/UFornecedor.h"

#include <QString>

#include <optional>

class TFbConexao;

class TFornecedorDaoImpl
{
public:
    explicit TFornecedorDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Every supplier, with the condition as a further line of the statement when it is not blank
    /// (the caller writes its WHERE and any ORDER BY). None when no row comes back.
    std::optional<TColFornecedor> FRetornaColecao(const TCondicao &pCondicao) const;
    /// None when no supplier has the code.
    std::optional<TFornecedor> FRetorna(const QString &pCodfornec) const;
    /// The first supplier the condition selects (any for an empty one); pI is not used.
    std::optional<TFornecedor> FRetorna(const TCondicao &pCondicao, int pI) const;
    /// The active suppliers that are the principal supplier of some product, by name, each once;
    /// only the columns of the list are set. None when there is none.
    std::optional<TColFornecedor> retornaColecaoPrincipalFornec() const;
    /// None for a blank CNPJ (nothing is run) or when no supplier has it. Raises "Houve um erro
    /// ao verificar o código do fornecedor." + CR + reason + CR + its class.
    std::optional<TFornecedorBasico> RetornaFornecedorBasicoPorCNPJ(const QString &pCNPJ) const;
    /// True when a row was written; failures raise the shared texts of TFornecedorDaoImpl.
    bool FInsere(const TFornecedor &pFornece) const;
    bool FUpdate(const TFornecedor &pFornece) const;
    bool FDeleta(const QString &pCodfornec) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColFornecedor &pFornece) const;
    bool FUpdateColecao(const TColFornecedor &pFornece) const;

private:
    TFbConexao &vConexao; // not owned
};
