#pragma once
// Reads of table CONFIGCARTEIRADIGITAL; the credentials of the wallet's provider are not read.
#include "core/data/ColunasDao.h"
#include "integrations/wallets/UConfigcarteiradigital.h"

#include <optional>

class TCondicao;

class TConfigcarteiradigitalDAO
    : private TDaoPorChave<TConfigcarteiradigital, TColConfigcarteiradigital>
{
public:
    explicit TConfigcarteiradigitalDAO(TFbConexao &pConexao);

    /// The first configuration matching the condition; none when there is none.
    std::optional<TConfigcarteiradigital> Retorna(const TCondicao &pCondicao) const;
};
