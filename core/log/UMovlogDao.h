#pragma once
// Data access of the audit trail MOVLOG. The table has no key, so rows are only added and read.
#include "core/data/TCondicao.h"
#include "core/log/UMovlog.h"

#include <optional>

class TFbConexao;

class TMovlogDao
{
public:
    explicit TMovlogDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Texts cut to the columns' widths (the key to 50); starts no transaction. True, or raises.
    bool FInsere(const TMovlog &pMovlog) const;
    bool FInsereColecao(const TColMovlog &pMovlog) const;
    /// The first row satisfying the condition; none when there is none.
    std::optional<TMovlog> FRetorna(const TCondicao &pFiltro) const;
    /// None when the table is empty.
    std::optional<TColMovlog> FRetornaColecao() const;

private:
    TFbConexao &vConexao;
};
