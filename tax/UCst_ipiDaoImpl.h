#pragma once
#include "tax/UCst_ipi.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCst_ipiDaoImpl
{
public:
    explicit TCst_ipiDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when the code is not registered.
    std::optional<TCst_ipi> FRetorna(const QString &pCodcstipi) const;

private:
    TFbConexao &vConexao; // not owned
};
