#pragma once
// Data access of table SALDOST, the balances of the branches by date.
#include "core/data/ColunasDao.h"
#include "finance/stations/USaldost.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TSaldostDao : private TDaoPorChave<TSaldost, TColSaldost>
{
public:
    explicit TSaldostDao(TFbConexao &pConexao);

    std::optional<TColSaldost> FRetornaColecao() const;
    std::optional<TSaldost> FRetorna(const QString &pCodempresa,
                                     const QDateTime &pDatasaldo) const;
    /// Some balance of the branch; none when it has none.
    std::optional<TSaldost> FRetorna(const QString &pCodempresa) const;
    /// True once the statement ran; failures raise the shared texts of TSaldostDao.
    bool FInsere(const TSaldost &pSaldost) const;
    bool FInsereColecao(const TColSaldost &pSaldost) const;
    bool FUpdate(const TSaldost &pSaldost) const;
    bool FUpdateColecao(const TColSaldost &pSaldost) const;
    bool FDeleta(const QString &pCodempresa, const QDateTime &pDatasaldo) const;
};
