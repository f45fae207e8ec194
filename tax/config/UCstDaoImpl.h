#pragma once
// Data access of table CST.
#include "core/data/ColunasDao.h"
#include "tax/config/UCst.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCstDaoImpl : public TDaoPorChave<TCst, TColCst>
{
public:
    explicit TCstDaoImpl(TFbConexao &pConexao);

    /// Every row, in the server's order; none when the table is empty.
    std::optional<TColCst> FRetornaColecao() const { return lista(TCondicao()); }
    std::optional<TCst> FRetorna(const QString &pCodtribut) const;
    /// True once the statement ran; failures raise the shared texts of TCstDaoImpl.
    bool FInsere(const TCst &pCst) const;
    bool FUpdate(const TCst &pCst) const;
    bool FDeleta(const QString &pCodtribut) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCst &pCst) const;
    bool FUpdateColecao(const TColCst &pCst) const;
};
