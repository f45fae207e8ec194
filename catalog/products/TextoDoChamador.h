#pragma once
// The list reads of the product DAOs whose caller hands the rest of the statement: its own WHERE,
// ORDER BY or both, with named parameters and their values.
#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"

#include <QString>

#include <optional>

/// The rows of pSelect followed, on a line of its own, by the caller's text as it stands (nothing
/// for a blank one); none when no row comes.
template <class TCol>
std::optional<TCol> LeComTextoDoChamador(TFbConexao &pConexao, const QString &pSelect,
                                         const TColunasDao &pColunas, const TCondicao &pCondicao)
{
    const QString sql = pCondicao.Vazia() ? pSelect : pSelect + u'\n' + pCondicao.Fragmento();
    return ColunasDao::LeColecao<TCol>(pConexao, sql, pColunas,
                                       [&](TQueryBdeDbExpress &pQry) { pCondicao.Aplica(pQry); });
}
