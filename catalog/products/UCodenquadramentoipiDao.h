#pragma once
// Data access of table CODENQUADRAMENTOIPI.
#include "catalog/products/CadastroDao.h"
#include "tax/config/UCodenquadramentoipi.h"

#include <QString>

#include <optional>

class TFbConexao;

/// Writes answer true once they ran, also when no row matched; failures raise the shared texts
/// of TCodenquadramentoipiDao.
class TCodenquadramentoipiDao : public TCadastroDao<TCodenquadramentoipi, TColCodenquadramentoipi>
{
public:
    explicit TCodenquadramentoipiDao(TFbConexao &pConexao);

    /// The rows the condition selects, every row for a blank one; none when no row comes.
    std::optional<TColCodenquadramentoipi> FRetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    std::optional<TCodenquadramentoipi> FRetorna(const QString &pCodigo) const;
    bool FDeleta(const QString &pCodigo) const;
};
