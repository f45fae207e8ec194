#pragma once
// Data access of table VLMOEDA, the quotations of the currencies by date.
#include "core/data/ColunasDao.h"
#include "finance/currency/UVlmoeda.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TVlmoedaDao : private TDaoPorChave<TVlmoeda, TColVlmoeda>
{
public:
    explicit TVlmoedaDao(TFbConexao &pConexao);

    std::optional<TColVlmoeda> FRetornaColecao() const;
    std::optional<TVlmoeda> FRetorna(const QString &pCodmoeda, const QDateTime &pDatacotacao) const;
    /// The latest quotation on or before the date; none when the currency has none up to it.
    std::optional<TVlmoeda> RetornaUltCotacao(const QString &pCodMoeda,
                                              const QDateTime &pDataCotacao) const;
    /// True once the statement ran; failures raise the shared texts of TVlmoedaDao.
    bool FInsere(const TVlmoeda &pVlmoeda) const;
    bool FUpdate(const TVlmoeda &pVlmoeda) const;
    bool FDeleta(const QString &pCodmoeda, const QDateTime &pDatacotacao) const;
    bool FInsereColecao(const TColVlmoeda &pLista) const;
    bool FUpdateColecao(const TColVlmoeda &pLista) const;
};
