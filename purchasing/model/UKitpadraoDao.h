#pragma once
// Data access of table KITPADRAO, the composition of kit products.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UKitpadrao.h"

#include <QString>

#include <optional>

class TKitpadraoDao : private TDaoPorChave<TKitpadrao, TColKitpadrao>
{
public:
    explicit TKitpadraoDao(TFbConexao &pConexao);

    /// Every row for an empty condition; none when no row matches.
    std::optional<TColKitpadrao> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TKitpadrao> FRetorna(const QString &pCodkit, const QString &pCodprod) const;
    /// True, or raises the shared texts of the DAO.
    bool FInsere(const TKitpadrao &pKitpadrao) const;
    bool FInsereColecao(const TColKitpadrao &pKitpadrao) const;
    /// Changes the quantity only; another kit or component is a delete and an insert.
    bool FUpdate(const TKitpadrao &pKitpadrao) const;
    bool FUpdateColecao(const TColKitpadrao &pKitpadrao) const;
    bool FDeleta(const QString &pCodkit, const QString &pCodprod) const;
};
