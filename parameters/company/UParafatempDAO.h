#pragma once
// Data access of table PARAFATEMP, one row per branch.
#include "core/data/TCondicao.h"
#include "parameters/company/UParafatemp.h"

#include <QString>

#include <optional>

class TFbConexao;

class TParafatempDAO
{
public:
    explicit TParafatempDAO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The rows the condition selects (all for an empty one); none when no row matches.
    std::optional<TColParafatemp> RetornaColecao(const TCondicao &pCondicao) const;
    /// Always an object: the constructor's (empty branch, integers -1) when the branch has none.
    TParafatemp Retorna(const QString &pCodEmpresa) const;
    /// True once the statement ran; failures raise the shared texts of TParafatempDAO.
    bool Insere(const TParafatemp &pParafatemp) const;
    /// True once the statement ran, also when the branch has no row.
    bool Update(const TParafatemp &pParafatemp) const;
    bool Deleta(const QString &pCodEmpresa) const;
    /// Stop at the first false; true for an empty list.
    bool InsereColecao(const TColParafatemp &pLista) const;
    bool UpdateColecao(const TColParafatemp &pLista) const;

private:
    TFbConexao &vConexao; // not owned
};
