#pragma once
// Data access of table PARAPRODUCAO, one row per branch.
#include "core/data/TCondicao.h"
#include "parameters/company/UParaproducao.h"

#include <QString>

#include <optional>

class TFbConexao;

class TParaproducaoDao
{
public:
    explicit TParaproducaoDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Every branch's row; none when the table is empty.
    std::optional<TColParaproducao> FRetornaColecao() const;
    /// None when the branch has no row.
    std::optional<TParaproducao> FRetorna(const QString &pCodempresa) const;
    /// True when a row was written; failures raise the shared texts of TParaproducaoDao.
    bool FInsere(const TParaproducao &pParaproducao) const;
    /// False when the branch has no row.
    bool FUpdate(const TParaproducao &pParaproducao) const;
    bool FDeleta(const QString &pCodempresa) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColParaproducao &pLista) const;
    bool FUpdateColecao(const TColParaproducao &pLista) const;

private:
    TFbConexao &vConexao; // not owned
};
