#pragma once
// Data access of table UNIDADES, the register of units of measure.
#include "catalog/products/UUnidades.h"
#include "core/data/ColunasDao.h"

#include <optional>

class TFbConexao;

class TUnidadesDao : public TDaoPorChave<TUnidades, TColUnidades>
{
public:
    explicit TUnidadesDao(TFbConexao &pConexao);

    /// The units under the caller's text (its own WHERE or ORDER BY), every unit for a blank one;
    /// none when no row comes. Codes come back without the column's trailing blanks.
    std::optional<TColUnidades> FRetornaColecao(const TCondicao &pCondicao = TCondicao()) const;
    /// None when no unit has the code.
    std::optional<TUnidades> FRetorna(const QString &pUnidade) const;
    /// Writes answer true once they ran; failures raise the shared texts of the DAO.
    bool FInsere(const TUnidades &pUnidades) const;
    bool FUpdate(const TUnidades &pUnidades) const;
    bool FDeleta(const QString &pUnidade) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColUnidades &pUnidades) const;
    bool FUpdateColecao(const TColUnidades &pUnidades) const;
};
