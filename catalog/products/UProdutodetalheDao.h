#pragma once
// Data access of table PRODUTODETALHE, the extension of the product record.
#include "catalog/products/UProdutodetalhe.h"
#include "core/data/ColunasDao.h"

#include <optional>

class TFbConexao;

class TProdutodetalheDao : public TDaoPorChave<TProdutodetalhe, TColProdutodetalhe>
{
public:
    explicit TProdutodetalheDao(TFbConexao &pConexao);

    /// None when the product has no detail row.
    std::optional<TProdutodetalhe> FRetorna(const QString &pCodprod) const;
    /// The rows under the caller's text (its own WHERE), every row for a blank one; none when no
    /// row comes.
    std::optional<TColProdutodetalhe> FRetornaColecao(const TCondicao &pCondicao) const;
    /// Writes answer true once they ran (an update of a product without row too); failures
    /// raise the shared texts of the DAO. COMISSAOPROFISSIONAL is left to the table.
    bool FInsere(const TProdutodetalhe &pProdutodetalhe) const;
    bool FUpdate(const TProdutodetalhe &pProdutodetalhe) const;
    bool FDeleta(const QString &pCodprod) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColProdutodetalhe &pProdutodetalhe) const;
    bool FUpdateColecao(const TColProdutodetalhe &pProdutodetalhe) const;
    /// Sets CODPROMOCAO alone; true. A failure raises the shared update text.
    bool atualizaPromocao(const QString &pCodProd, int pCodPromocao) const;
    /// Gives every product of the web system's tax profile pIdImposto the PIS, COFINS and CSOSN
    /// of the profile, where it has a detail row; true when a row changed.
    bool AtualizaImpostoProdutoJava(const QString &pCstpis, const QString &pCstcofins,
                                    const QString &pCsosn, double pAliquotapis,
                                    double pAliquotacofins, int pIdImposto) const;
    /// Stores the fiscal mirror digest alone; true when the product has a detail row.
    bool AtualizaEspelhoProduto(const QString &pEspelho, const QString &pCodProd) const;
};
