#pragma once
// Data access of table FILIAIS, as far as the session reads the branches.
#include "core/data/TCondicao.h"
#include "core/session/UFiliais.h"

#include <QString>

#include <optional>

class TFbConexao;

class TFiliaisDao
{
public:
    explicit TFiliaisDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when no branch has the code.
    std::optional<TFiliais> FRetorna(const QString &pCodEmpresa) const;
    /// Every branch satisfying the condition (all for an empty one), in pOrdem: column names
    /// separated by commas (empty: the database's order). None when no branch qualifies.
    std::optional<TColFiliais> FRetornaColecao(const TCondicao &pCondicao,
                                               const QString &pOrdem) const;

private:
    TFbConexao &vConexao;
};
