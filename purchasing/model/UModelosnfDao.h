#pragma once
// Data access of table MODELOSNF, the fiscal document models.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UModelosnf.h"

#include <QString>

#include <optional>

class TModelosnfDao : private TDaoPorChave<TModelosnf, TColModelosnf>
{
public:
    explicit TModelosnfDao(TFbConexao &pConexao);

    /// Every model; none when the table is empty.
    std::optional<TColModelosnf> FRetornaColecao() const;
    std::optional<TModelosnf> FRetorna(const QString &pModelo) const;
    /// True, or raises the shared texts of the DAO.
    bool FInsere(const TModelosnf &pModelosnf) const;
    bool FInsereColecao(const TColModelosnf &pModelosnf) const;
    bool FUpdate(const TModelosnf &pModelosnf) const;
    bool FUpdateColecao(const TColModelosnf &pModelosnf) const;
    bool FDeleta(const QString &pModelo) const;
};
