#pragma once
// Data access of table NFSAIDIRESSARCIMENTOST, the items of an invoice's ICMS-ST claim.
#include "core/data/ColunasDao.h"
#include "invoicing/model/UNfsaidiressarcimentost.h"

#include <QString>

#include <optional>

class TNfsaidiressarcimentostDao
    : private TDaoPorChave<TNfsaidiressarcimentost, TColNfsaidiressarcimentost>
{
public:
    explicit TNfsaidiressarcimentostDao(TFbConexao &pConexao);

    /// Every row for an empty condition, which brings its own WHERE; none when no row comes
    /// back. Columns of later versions are read when the table has them.
    std::optional<TColNfsaidiressarcimentost> RetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TColNfsaidiressarcimentost>
    RetornaColecao(const QString &pCodemp, const QString &pNumnf, const QString &pSerie) const;
    /// The invoice's first item; none when it has none.
    std::optional<TNfsaidiressarcimentost>
    Retorna(const QString &pCodempresa, const QString &pNumnf, const QString &pSerie) const;
    /// An item with Id 0 is numbered by the database; its number goes into Id.
    bool Insere(TNfsaidiressarcimentost &pItem) const;
    bool InsereColecao(TColNfsaidiressarcimentost &pLista) const;
    /// Rewrites the row of the item's Id; false when there is none.
    bool Update(const TNfsaidiressarcimentost &pItem) const;
    bool UpdateColecao(const TColNfsaidiressarcimentost &pLista) const;
    /// Every item of the invoice; false when it had none.
    bool Deleta(const QString &pCodempresa, const QString &pNumnf, const QString &pSerie) const;
};
