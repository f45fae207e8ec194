#pragma once
// Data access of table TRANSPT, the carriers.
#include "core/data/ColunasDao.h"
#include "partners/records/UTranspt.h"

#include <QString>

#include <optional>

class TFbConexao;

class TTransptDao : public TDaoPorChave<TTranspt, TColTranspt>
{
public:
    explicit TTransptDao(TFbConexao &pConexao);

    /// None when the table is empty.
    std::optional<TColTranspt> FRetornaColecao() const;
    /// None when no carrier has the code.
    std::optional<TTranspt> FRetorna(const QString &pCodtranspt) const;
    /// True once the statement ran, also when no row matched; failures raise the shared texts of
    /// TTransptDao.
    bool FInsere(const TTranspt &pTranspt) const;
    bool FUpdate(const TTranspt &pTranspt) const;
    bool FDeleta(const QString &pCodtranspt) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColTranspt &pLista) const;
    bool FUpdateColecao(const TColTranspt &pLista) const;
};
