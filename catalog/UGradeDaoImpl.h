#pragma once
#include "catalog/UGrade.h"

#include <QString>

#include <optional>

class TFbConexao;

class TGradeDaoImpl
{
public:
    explicit TGradeDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when no grade has the code.
    std::optional<TGrade> FRetorna(const QString &pCodGrade) const;

private:
    TFbConexao &vConexao; // not owned
};
