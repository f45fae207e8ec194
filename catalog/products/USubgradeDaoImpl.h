#pragma once
// Data access of table SUBGRADE, keyed by code and division.
#include "catalog/products/USubgrade.h"
#include "core/data/ColunasDao.h"

#include <QString>

#include <optional>

class TFbConexao;

class TSubgradeDaoImpl : public TDaoPorChave<TSubgrade, TColSubgrade>
{
public:
    explicit TSubgradeDaoImpl(TFbConexao &pConexao);

    /// None when the table is empty.
    std::optional<TColSubgrade> FRetornaColecao() const;
    /// The first row of the code, of whichever division; none without one.
    std::optional<TSubgrade> FRetorna(const QString &pCodsubgrade) const;
    std::optional<TSubgrade> FRetorna(const QString &pCodsubgrade, int pTipoDivisao) const;
    /// Whether a row was written; failures raise the shared texts of TSubgradeDaoImpl.
    bool FInsere(const TSubgrade &pSubgrade) const;
    /// Changes only the row of the record's own division: the same code may exist in both.
    bool FUpdate(const TSubgrade &pSubgrade) const;
    bool FDeleta(const QString &pCodsubgrade, int pTipoDivisao) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColSubgrade &pLista) const;
    bool FUpdateColecao(const TColSubgrade &pLista) const;
    /// "0102 - AZUL M" from the division-1 half (characters 1-2) and the division-2 half
    /// (characters 3-4); a missing half is left out, empty text when both are missing.
    QString RetornaDescricaoGradeComposta(const QString &pCodsubgrade) const;
};
