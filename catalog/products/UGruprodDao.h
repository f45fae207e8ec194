#pragma once
// Data access of table GRUPROD, the product groups, with the group of a product and the sale
// prices of a group's products worked out again from the group's markups.
#include "catalog/products/UGruprod.h"
#include "core/data/ColunasDao.h"

#include <optional>

class TFbConexao;

class TGruprodDao : public TDaoPorChave<TGruprod, TColGruprod>
{
public:
    explicit TGruprodDao(TFbConexao &pConexao);

    /// " Select * From Gruprod " and the caller's text (its own WHERE), every group for a blank
    /// one; none when no row comes.
    std::optional<TColGruprod> FRetornaColecao(const TCondicao &xCondicao = TCondicao()) const;
    std::optional<TGruprod> FRetorna(const QString &pCodgrupo) const;
    /// The group of the product; none when the product has none or does not exist.
    std::optional<TGruprod> RetornaGrupoComCodigoProduto(const QString &pCodprod) const;
    /// Each answers whether a row was written; failures raise the shared texts of the DAO.
    bool FInsere(const TGruprod &pGruprod) const;
    bool FUpdate(const TGruprod &pGruprod) const;
    bool FDeleta(const QString &pCodgrupo) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColGruprod &pGruprod) const;
    bool FUpdateColecao(const TColGruprod &pGruprod) const;
    /// Prices 1 to 4 of the group's products that have no markup of their own (the four add up
    /// to 0), from their cost in branch pCodEmp and the group's markups; with prices per branch,
    /// the branch's price rows. True when the last update changed a row; false when no product
    /// qualified. A failure raises its text, CR and its class.
    bool GravaPrecoDeVendaPorGrupoEMarkup(const QString &pCodgrupo, const QString &pCodEmp) const;
};
