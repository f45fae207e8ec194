#pragma once
// Data access of table TIPODEPRODUTO.
#include "catalog/products/CadastroDao.h"
#include "catalog/products/UTipodeProduto.h"

#include <QString>

#include <optional>

class TFbConexao;

/// Writes answer true once they ran, also when no row matched; failures raise the shared texts
/// of TTipodeProdutoDao.
class TTipodeProdutoDao : public TCadastroDao<TTipodeProduto, TColTipodeProduto>
{
public:
    explicit TTipodeProdutoDao(TFbConexao &pConexao);

    /// The rows the condition selects, every row for a blank one; none when no row comes.
    std::optional<TColTipodeProduto> FRetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    std::optional<TTipodeProduto> FRetorna(const QString &pCodTipoProduto) const;
    bool FDeleta(const QString &pCodTipoProduto) const;
};
