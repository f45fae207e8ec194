#pragma once
// Data access of tables FINANCEIRA and PLANOSFINANC.
#include "core/data/TCondicao.h"
#include "partners/records/UFinanceira.h"

#include <QString>

#include <optional>

class TFbConexao;

class TFinanceiraDaoImpl
{
public:
    explicit TFinanceiraDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// pJoin, when not empty, is the next line of the statement (a join, whose values are bound
    /// like a condition's); then the condition. None when no row matches.
    std::optional<TColFinanceira> FRetornaColecao(const TCondicao &pCondicao,
                                                  const TCondicao &pJoin) const;
    std::optional<TFinanceira> FRetorna(const QString &pCodfinanceira) const;
    /// By the code in the outside application.
    std::optional<TFinanceira> FRetorna2(const QString &pCOD_CONV_JAVA) const;
    /// True when a row was written; failures raise the shared texts of TFinanceiraDaoImpl.
    bool FInsere(const TFinanceira &pFinanceira) const;
    bool FUpdate(const TFinanceira &pFinanceira) const;
    /// Leaves the plans in place.
    bool FDeleta(const QString &pCodfinanceira) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColFinanceira &pFinanceira) const;
    bool FUpdateColecao(const TColFinanceira &pFinanceira) const;

private:
    TFbConexao &vConexao; // not owned
};

class TPlanosfinancDaoImpl
{
public:
    explicit TPlanosfinancDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    std::optional<TColPlanosfinanc> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TPlanosfinanc> FRetorna(const QString &pCodfinanceira,
                                          const QString &pCodformapgto,
                                          const QString &pCodplano) const;
    /// By the plan's code in the outside application.
    std::optional<TPlanosfinanc> FRetorna2(const QString &pCOD_PLANO_JAVA) const;
    /// True when a row was written; failures raise the shared texts of TPlanosfinancDaoImpl.
    bool FInsere(const TPlanosfinanc &pPlanosfinanc) const;
    bool FUpdate(const TPlanosfinanc &pPlanosfinanc) const;
    bool FDeleta(const QString &pCodfinanceira, const QString &pCodformapgto,
                 const QString &pCodplano) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColPlanosfinanc &pPlanosfinanc) const;
    bool FUpdateColecao(const TColPlanosfinanc &pPlanosfinanc) const;

private:
    TFbConexao &vConexao; // not owned
};
