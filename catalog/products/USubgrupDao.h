#pragma once
// Data access of table SUBGRUP.
#include "catalog/products/CadastroDao.h"
#include "catalog/products/USubgrup.h"

#include <QString>

#include <optional>

class TFbConexao;

/// Writes answer true once they ran, also when no row matched; failures raise the shared texts
/// of TSubgrupDao.
class TSubgrupDao : public TCadastroDao<TSubgrup, TColSubgrup>
{
public:
    explicit TSubgrupDao(TFbConexao &pConexao);

    /// The rows the condition selects, every row for a blank one; none when no row comes.
    std::optional<TColSubgrup> FRetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    std::optional<TSubgrup> FRetorna(const QString &pCodgrupo, const QString &pCodsubgrupo) const;
    bool FDeleta(const QString &pCodgrupo, const QString &pCodsubgrupo) const;
    /// Deletes every row.
    bool LimpaTabela() const { return apaga(TCondicao()); }
};
