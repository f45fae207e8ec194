#pragma once
// Data access of table CST_IPI. Unlike the other code registers, its writes answer whether a
// row was touched, so a collection update stops at the first code that is not registered.
#include "core/data/ColunasDao.h"
#include "tax/config/UCst_ipi.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCst_ipiDaoImpl : public TDaoPorChave<TCst_ipi, TColCst_ipi>
{
public:
    explicit TCst_ipiDaoImpl(TFbConexao &pConexao);

    /// Every row, in the server's order; none when the table is empty.
    std::optional<TColCst_ipi> FRetornaColecao() const { return lista(TCondicao()); }
    /// None when the code is not registered.
    std::optional<TCst_ipi> FRetorna(const QString &pCodcstipi) const;
    /// Whether a row was written; failures raise the shared texts of TCst_ipiDaoImpl.
    bool FInsere(const TCst_ipi &pCst_ipi) const { return insere(pCst_ipi); }
    bool FUpdate(const TCst_ipi &pCst_ipi) const { return atualiza(pCst_ipi); }
    bool FDeleta(const QString &pCodcstipi) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCst_ipi &pCst_ipi) const;
    bool FUpdateColecao(const TColCst_ipi &pCst_ipi) const;
};
