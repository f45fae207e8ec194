#pragma once
// Data access of table CODIGOBENEFICIO_CONFIG.
#include "core/data/ColunasDao.h"
#include "tax/config/UCodigobeneficio_config.h"

#include <optional>

class TFbConexao;

class TCodigobeneficio_configDAO
    : public TDaoPorChave<TCodigobeneficio_config, TColCodigobeneficio_config>
{
public:
    explicit TCodigobeneficio_configDAO(TFbConexao &pConexao);

    /// None when no row matches.
    std::optional<TColCodigobeneficio_config> RetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TCodigobeneficio_config> Retorna(const QString &pUF,
                                                   const QString &pCodigotributario) const;
    bool Insere(const TCodigobeneficio_config &pConfig) const;
    /// Kind, enabled and mandatory of the row of the record's state and tax code.
    bool Update(const TCodigobeneficio_config &pConfig) const;
    bool Deleta(const QString &pUF, const QString &pCodigotributario) const;
    bool InsereColecao(const TColCodigobeneficio_config &pLista) const;
    bool UpdateColecao(const TColCodigobeneficio_config &pLista) const;
    bool DeletaColecao(const TColCodigobeneficio_config &pLista) const;
    /// The distinct tax codes and kinds (nothing else filled); none when none.
    std::optional<TColCodigobeneficio_config> RetornaColCodTrib(const TCondicao &pCondicao) const;
};
