#pragma once
// Data access of table CODCEST, the CEST codes of goods subject to ICMS-ST.
#include "tax/config/UCodcest.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCodcestDao
{
public:
    explicit TCodcestDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when the code is not in the table.
    std::optional<TCodcest> FRetorna(const QString &pCodigo) const;

private:
    TFbConexao &vConexao; // not owned
};
