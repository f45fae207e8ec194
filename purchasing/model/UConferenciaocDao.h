#pragma once
// Data access of table CONFERENCIAOC.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UConferenciaoc.h"

#include <QString>

#include <optional>

class TConferenciaocDao : private TDaoPorChave<TConferenciaoc, TColConferenciaoc>
{
public:
    explicit TConferenciaocDao(TFbConexao &pConexao);

    /// Every row, in the database's order; none when the table is empty.
    std::optional<TColConferenciaoc> FRetornaColecao() const;
    std::optional<TConferenciaoc> FRetorna(const QString &pNumerooc) const;
    /// True, or raises the shared texts of the DAO.
    bool FInsere(const TConferenciaoc &pObjeto) const;
    bool FInsereColecao(const TColConferenciaoc &pLista) const;
    bool FUpdate(const TConferenciaoc &pObjeto) const;
    bool FUpdateColecao(const TColConferenciaoc &pLista) const;
    bool FDeleta(const QString &pNumerooc) const;
};
