#pragma once
#include "tax/UCst_cfop.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCst_cfopDao
{
public:
    explicit TCst_cfopDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The link with exactly these codes; none without it.
    std::optional<TCst_cfop> FRetorna(const QString &pCodtribut, const QString &pCfop) const;
    /// True, or raises "Ocorreu um erro ao tentar inserir os dados da TCst_cfopDao." + CR +
    /// "Motivo: " + the reason.
    bool FInsere(const TCst_cfop &pCst_cfop) const;

private:
    TFbConexao &vConexao; // not owned
};
