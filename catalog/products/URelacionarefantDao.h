#pragma once
// Data access of table RELACIONAREFANT, the former references of products.
#include "catalog/products/URelacionarefant.h"
#include "core/data/UGenericDAO.h"

#include <QString>

#include <optional>

class TFbConexao;

/// Failures raise the generic DAO's texts.
class TRelacionarefantDao : public TGenericDAOTipado<TRelacionarefant>
{
public:
    explicit TRelacionarefantDao(TFbConexao &pConexao);

    /// None when the table is empty.
    std::optional<TColRelacionarefant> FRetornaColecao();
    std::optional<TRelacionarefant> FRetorna(const QString &pReferenciaatual,
                                             const QString &pReferenciaantiga);
    /// The first pair with that former reference.
    std::optional<TRelacionarefant> FRetorna(const QString &pReferenciaantiga);
    bool FInsere(const TRelacionarefant &pRelacionarefant);
    /// False when no pair matched.
    bool FUpdate(const TRelacionarefant &pRelacionarefant);
    bool FDeleta(const QString &pReferenciaatual, const QString &pReferenciaantiga);
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColRelacionarefant &pRelacionarefant);
    bool FUpdateColecao(const TColRelacionarefant &pRelacionarefant);
};
