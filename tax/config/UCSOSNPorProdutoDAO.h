#pragma once
// Data access of table CSOSN_PROD: the CSOSN a product takes per operation and customer kind.
#include "core/data/ColunasDao.h"
#include "tax/config/UCSOSNPorProduto.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCSOSNPorProdutoDAO : public TDaoPorChave<TCSOSNPorProduto, TColCSOSNPorProduto>
{
public:
    explicit TCSOSNPorProdutoDAO(TFbConexao &pConexao);

    /// The rows the condition selects (every row for an empty one); none when no row comes.
    std::optional<TColCSOSNPorProduto> FRetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    /// The first row the condition selects; a blank one: the first row of the table.
    std::optional<TCSOSNPorProduto> FRetorna(const TCondicao &pCondicao) const
    {
        return primeiro(pCondicao);
    }
    std::optional<TCSOSNPorProduto> FRetorna(const QString &pCSOSNProduto,
                                             const QString &pCodProd) const;
    std::optional<TCSOSNPorProduto> FRetornaConsulta(const QString &pCSOSNProduto,
                                                     const QString &pCodProd) const
    {
        return FRetorna(pCSOSNProduto, pCodProd);
    }
    /// The link (CSOSN and product only) when an outgoing invoice item used it; none otherwise.
    std::optional<TCSOSNPorProduto> FRetornaCadExistente(const QString &pCSOSNProduto,
                                                         const QString &pCodProd) const;
    std::optional<TCSOSNPorProduto> FRetornaProd(const QString &pCodprod) const;
    /// Every row of the product; none when it has no row.
    std::optional<TColCSOSNPorProduto> CarregaDados(const QString &pCodProd) const;
    /// The default link of that CSOSN with the CSOSN's description; none without one.
    std::optional<TCSOSNPorProduto> FRetornaCSOSN(const QString &pCodcsosn) const;
    /// True once the statement ran; failures raise the shared texts of TCSOSNPorProdutoDAO.
    bool FInsere(const TCSOSNPorProduto &pObjCSOSNProduto) const;
    /// Stops at the first false; those before a failure stay (the caller owns the transaction).
    bool FInsereColecao(const TColCSOSNPorProduto &pProdCSOSN) const;
    /// The CSOSN and product as the default of a sale within the state to a natural person,
    /// whatever the record holds in those properties.
    bool FInsereAtualizaProd(const TCSOSNPorProduto &pObjCSOSNProduto) const;
    /// Matches on product and CSOSN only: every person type and operation of the pair takes the
    /// values. True when a row was written.
    bool AtualizaOuInsere(const TCSOSNPorProduto &pObjCSOSNProduto) const;
    bool FDeleta(const QString &pCodProd) const;
    bool FDeletaCSOSNPadrao(const QString &pCodProd) const;
    bool FDeletaCSOSN(const QString &pCSOSN, const QString &pCodProd) const;
    /// FInsereColecao and FDeleta on the program's shared connection.
    static bool GravaColCSOSNProd(const TColCSOSNPorProduto &pColCSOSNProd);
    static bool ApagaCSOSNProd(const QString &pCodProd);
};
