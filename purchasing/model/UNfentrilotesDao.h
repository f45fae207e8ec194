#pragma once
// Data access of table NFENTRILOTES.
#include "core/data/TCondicao.h"
#include "purchasing/model/UNfentrilotes.h"

#include <optional>

class TFbConexao;

class TNfentrilotesDao
{
public:
    explicit TNfentrilotesDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Every row for an empty condition; none when no row.
    std::optional<TColNfentrilotes> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TNfentrilotes> FRetorna(const QString &pCodempresa, const QString &pNumeronf,
                                          const QString &pCodfornec, const QString &pCodprod,
                                          const QString &pCodgrade, int pId_item,
                                          const QString &pCodlote,
                                          const QString &pNumdocorig) const;
    /// True, or raises.
    bool FInsere(const TNfentrilotes &pNfentrilotes) const;
    /// Writes the quantity of the row of the key.
    bool FUpdate(const TNfentrilotes &pNfentrilotes) const;
    /// The item's rows, of that lot code and origin document only when they are given.
    bool FDeleta(const QString &pCodempresa, const QString &pNumeronf, const QString &pCodfornec,
                 const QString &pCodprod, const QString &pCodgrade, int pId_item,
                 const QString &pCodlote, const QString &pNumdocorig) const;
    bool FInsereColecao(const TColNfentrilotes &pNfentrilotes) const;
    bool FUpdateColecao(const TColNfentrilotes &pNfentrilotes) const;

private:
    TFbConexao &vConexao; // not owned
};
