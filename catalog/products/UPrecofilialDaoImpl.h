#pragma once
// Data access of table PRECOFILIAL, the sale prices of a product per branch.
#include "catalog/products/UPrecofilial.h"
#include "core/data/ColunasDao.h"

#include <optional>

class TFbConexao;

class TPrecofilialDaoImpl : public TDaoPorChave<TPrecofilial, TColPrecofilial>
{
public:
    explicit TPrecofilialDaoImpl(TFbConexao &pConexao);

    /// None when the branch keeps no prices of the product.
    std::optional<TPrecofilial> FRetorna(const QString &pCodempresa, const QString &pCodprod) const;
    /// The rows under the caller's text (its own WHERE, ORDER BY or the like), every row for a
    /// blank one; none when no row comes.
    std::optional<TColPrecofilial> FRetornaColecao(const TCondicao &VfCondicao) const;
    /// Each answers whether a row was written; failures raise the shared texts of the DAO.
    bool FInsere(const TPrecofilial &pPrecofilial) const;
    bool FUpdate(const TPrecofilial &pPrecofilial) const;
    bool FDeleta(const QString &pCodempresa, const QString &pCodprod) const;
    /// Updates the branch's row or inserts it; true. A failure raises the insert text.
    bool FUpdateInsert(const TPrecofilial &pPrecofilial) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColPrecofilial &pPrecofilial) const;
    bool FUpdateColecao(const TColPrecofilial &pPrecofilial) const;
    bool FUpdateOrInsertColecao(const TColPrecofilial &pPrecofilial) const;
};
