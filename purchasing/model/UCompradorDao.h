#pragma once
// Data access of table COMPRADOR.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UComprador.h"

#include <QString>

#include <optional>

class TCompradorDao : private TDaoPorChave<TComprador, TColComprador>
{
public:
    explicit TCompradorDao(TFbConexao &pConexao);

    /// Every row, in the database's order; none when the table is empty.
    std::optional<TColComprador> FRetornaColecao() const;
    std::optional<TComprador> FRetorna(const QString &pCodcomprador) const;
    /// True, or raises the shared texts of the DAO.
    bool FInsere(const TComprador &pObjeto) const;
    bool FInsereColecao(const TColComprador &pLista) const;
    bool FUpdate(const TComprador &pObjeto) const;
    bool FUpdateColecao(const TColComprador &pLista) const;
    bool FDeleta(const QString &pCodcomprador) const;
};
