#pragma once
// Data access of the financing tables: FINANCIAMENTO (an invoiced sale, by order) and
// DAVPV_FINANCIAMENTO (an open sales document).
#include "core/data/ColunasDao.h"
#include "sales/payments/UFinanciamento.h"

#include <QString>

#include <optional>

class TFinanciamentoDaoImpl : private TDaoPorChave<TFinanciamento, TColFinanciamento>
{
public:
    explicit TFinanciamentoDaoImpl(TFbConexao &pConexao);

    /// The whole table; none when it is empty.
    std::optional<TColFinanciamento> FRetornaColecao() const;
    std::optional<TFinanciamento> FRetorna(const QString &pCodvenda, const QString &pTipovenda,
                                           const QString &pCodempresa) const;
    /// Failures raise the shared texts of TFinanciamentoDaoImpl.
    bool FInsere(const TFinanciamento &pFinanciamento) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColFinanciamento &pFinanciamento) const;
    bool FUpdate(const TFinanciamento &pFinanciamento) const;
    bool FUpdateColecao(const TColFinanciamento &pFinanciamento) const;
    bool FDeleta(const QString &pCodvenda, const QString &pTipovenda,
                 const QString &pCodempresa) const;
};

class TDavpv_financiamentoDaoImpl
    : private TDaoPorChave<TDavpv_financiamento, TColDavpv_financiamento>
{
public:
    explicit TDavpv_financiamentoDaoImpl(TFbConexao &pConexao);

    /// The whole table; none when it is empty.
    std::optional<TColDavpv_financiamento> FRetornaColecao() const;
    /// The total of the instalments is not read back: it comes from the record's own rule.
    std::optional<TDavpv_financiamento> FRetorna(const QString &pCodEmpresa,
                                                 const QString &pId_davpv) const;
    /// Failures raise the shared texts of TDavpv_financiamentoDaoImpl.
    bool FInsere(const TDavpv_financiamento &pDavpv_financiamento) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDavpv_financiamento &pDavpv_financiamento) const;
    bool FUpdate(const TDavpv_financiamento &pDavpv_financiamento) const;
    bool FUpdateColecao(const TColDavpv_financiamento &pDavpv_financiamento) const;
    bool FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const;
};
