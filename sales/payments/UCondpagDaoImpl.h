#pragma once
// Data access of table CONDPAG, the payment conditions.
#include "core/data/ColunasDao.h"
#include "sales/payments/UCondpag.h"

#include <QString>

#include <optional>

class TCondpagDaoImpl : private TDaoPorChave<TCondpag, TColCondpag>
{
public:
    explicit TCondpagDaoImpl(TFbConexao &pConexao);

    /// Every row with every column; none when the table is empty.
    std::optional<TColCondpag> FRetornaColecao() const;
    /// The row without DESATIVADO (left empty); none when there is no such code.
    std::optional<TCondpag> FRetorna(const QString &pCodprazo) const;
    /// The same by the second identifier; the first row found.
    std::optional<TCondpag> FRetorna2(const QString &pCod_condpag_java) const;
    /// DESATIVADO is never written: a new row takes its default. True when a row was written;
    /// failures raise the shared texts of TCondpagDaoImpl.
    bool FInsere(const TCondpag &pCondpag) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCondpag &pCondpag) const;
    bool FUpdate(const TCondpag &pCondpag) const;
    bool FUpdateColecao(const TColCondpag &pCondpag) const;
    bool FDeleta(const QString &pCodprazo) const;
    /// NUMPARCELAS when at least 1; otherwise the number of terms before the first term of 0
    /// days; 0 for a code without row.
    int retornaQuantParcelas(const QString &pCodprazo) const;
    /// Empty, without a query, for a blank code; empty for a code without row.
    QString RetornaDescricaoCondPagamento(const QString &pCodprazo) const;
};
