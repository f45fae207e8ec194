#pragma once
// Data access of table PARADIVEMP, the per-branch key-value parameters.
#include "parameters/company/UParaDivEmp.h"

#include <QString>

#include <optional>

class TFbConexao;

class TParaDivEmpDao
{
public:
    explicit TParaDivEmpDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when the branch has no row of that name (both compared exactly); callers read the
    /// empty values with value_or(TParaDivEmp()).
    std::optional<TParaDivEmp> Retorna(const QString &pCodEmpresa, const QString &pParametro) const;
    /// The rows of every branch; none when the table is empty.
    std::optional<TColParaDivEmp> RetornaColecao() const;
    /// Inserts the row of that branch and name or replaces it whole. True, or raises "Ocorreu um
    /// erro ao tentar inserir ou atualizar os dados da TParaDivEmpDao." + CR + "Motivo: " + reason.
    bool AlteraOuInsere(const TParaDivEmp &pParaDivEmp) const;
    /// Stops at the first failure; true for an empty list.
    bool AlteraOuInsereColecao(const TColParaDivEmp &pParaDivEmp) const;

private:
    TFbConexao &vConexao; // not owned
};
