#pragma once
// Data access of table CONTAS, the company's bank accounts.
#include "core/data/TCondicao.h"
#include "partners/records/UContas.h"

#include <QString>

#include <optional>

class TFbConexao;

class TContasDao
{
public:
    explicit TContasDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The accounts the condition selects, by bank, agency and number unless the condition
    /// carries its own ORDER BY (no order for an empty condition). Accounts whose bank or agency
    /// is missing are left out, so the list may be empty; none only when no row came.
    std::optional<TColContas> FRetornaColecao(const TCondicao &pCondicao) const;
    /// Kept also when its bank or agency is missing (that record stays none).
    std::optional<TContas> FRetorna(const QString &pCodbanco, const QString &pCodagen,
                                    const QString &pConta) const;
    /// Bank, agency and branch must be set. True once the statement ran; failures raise the
    /// shared texts of TContasDao.
    bool FInsere(const TContas &pObjContas) const;
    /// True when a row changed.
    bool FUpdate(const TContas &pObjContas) const;
    bool FDeleta(const QString &pCodbanco, const QString &pCodagen, const QString &pConta) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColContas &pColeContas) const;
    bool FUpdateColecao(const TColContas &pColeContas) const;

private:
    TFbConexao &vConexao; // not owned
};
