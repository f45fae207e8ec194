#pragma once
// Data access of table CODIGOBENEFICIO.
#include "core/data/ColunasDao.h"
#include "tax/config/UCodigobeneficio.h"

#include <optional>

class TFbConexao;

class TCodigobeneficioDAO : public TDaoPorChave<TCodigobeneficio, TColCodigobeneficio>
{
public:
    explicit TCodigobeneficioDAO(TFbConexao &pConexao);

    /// None when no row matches.
    std::optional<TColCodigobeneficio> RetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    std::optional<TCodigobeneficio> Retorna(const QString &pUF, const QString &pCodprod,
                                            const QString &pCodigotributario) const;
    /// True, or raises.
    bool Insere(const TCodigobeneficio &pCodigobeneficio) const;
    /// Kind and code of the row of the record's state, product and tax code.
    bool Update(const TCodigobeneficio &pCodigobeneficio) const;
    /// The row; every row of the state and product when the tax code is empty.
    bool Deleta(const QString &pUf, const QString &pCodprod,
                const QString &pCodigotributario) const;
    bool InsereColecao(const TColCodigobeneficio &pLista) const;
    bool UpdateColecao(const TColCodigobeneficio &pLista) const;
    bool DeletaColecao(const TColCodigobeneficio &pLista) const;
    /// Whether the row exists holding that benefit code, in any case.
    bool ExisteCodBeneficio(const QString &pUF, const QString &pCodprod,
                            const QString &pCodigotributario,
                            const QString &pCodigoBeneficio) const;
    /// Whether any product has a code for that state, tax code and kind.
    bool ExisteCodTributario(const QString &pUF, const QString &pCodigotributario,
                             int pTipoCodTributario) const;
};
