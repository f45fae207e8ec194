#pragma once
#include "catalog/USubgrade.h"

#include <QString>

#include <optional>

class TFbConexao;

class TSubgradeDaoImpl
{
public:
    explicit TSubgradeDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The first row of the code, of whichever division; none without one.
    std::optional<TSubgrade> FRetorna(const QString &pCodsubgrade) const;

private:
    TFbConexao &vConexao; // not owned
};
