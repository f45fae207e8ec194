#pragma once
// Data access of table OCCABEC, the headers of purchase orders.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UOccabec.h"

#include <QString>

#include <optional>

class TOccabecDao : private TDaoPorChave<TOccabec, TColOccabec>
{
public:
    explicit TOccabecDao(TFbConexao &pConexao);

    /// Every header for an empty condition; none when no row matches. Items are never read.
    std::optional<TColOccabec> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TOccabec> FRetorna(const QString &pNumerooc, const QString &pCodempresa) const;
    /// The first header of the statement followed by pCondicao as it stands (the caller writes
    /// its own WHERE).
    std::optional<TOccabec> FRetorna(const TCondicao &pCondicao) const;
    /// True, or raises the shared texts of the DAO.
    bool FInsere(const TOccabec &pOccabec) const;
    bool FInsereColecao(const TColOccabec &pOccabec) const;
    bool FUpdate(const TOccabec &pOccabec) const;
    bool FUpdateColecao(const TColOccabec &pOccabec) const;
    bool FDeleta(const QString &pNumerooc, const QString &pCodempresa) const;
    /// The greatest order number of every branch; 0 for an empty table.
    int RetornaMaxNumeroOC() const;
    /// The order the distributor billed under that number; empty when none.
    QString RetornaNumeroOCTituloCobranca(int pTituloCobranca) const;
};
