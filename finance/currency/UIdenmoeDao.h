#pragma once
// Data access of table IDENMOE, the currencies.
#include "core/data/ColunasDao.h"
#include "finance/currency/UIdenmoe.h"

#include <QString>

#include <optional>

class TIdenmoeDao : private TDaoPorChave<TIdenmoe, TColIdenmoe>
{
public:
    explicit TIdenmoeDao(TFbConexao &pConexao);

    /// None when there is no currency.
    std::optional<TColIdenmoe> FRetornaColecao() const;
    std::optional<TIdenmoe> FRetorna(const QString &pCodmoeda) const;
    /// True once the statement ran; failures raise the shared texts of TIdenmoeDao.
    bool FInsere(const TIdenmoe &pIdenmoe) const;
    bool FUpdate(const TIdenmoe &pIdenmoe) const;
    bool FDeleta(const QString &pCodmoeda) const;
    /// Stop at the first false.
    bool FInsereColecao(const TColIdenmoe &pLista) const;
    bool FUpdateColecao(const TColIdenmoe &pLista) const;
};
