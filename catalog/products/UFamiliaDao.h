#pragma once
// Data access of table FAMILIA.
#include "catalog/products/CadastroDao.h"
#include "catalog/products/UFamilia.h"

#include <QString>

#include <optional>

class TFbConexao;

/// Writes answer true once they ran, also when no row matched; failures raise the shared texts
/// of TFamiliaDao.
class TFamiliaDao : public TCadastroDao<TFamilia, TColFamilia>
{
public:
    explicit TFamiliaDao(TFbConexao &pConexao);

    /// The rows the condition selects, every row for a blank one; none when no row comes.
    std::optional<TColFamilia> FRetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    std::optional<TFamilia> FRetorna(const QString &pCodigo) const;
    bool FDeleta(const QString &pCodigo) const;
};
