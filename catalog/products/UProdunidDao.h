#pragma once
// Data access of table PRODUNID, the alternative units of the products with their barcodes.
#include "catalog/products/UProdunid.h"
#include "core/data/ColunasDao.h"

#include <optional>

class TFbConexao;

class TProdunidDao : public TDaoPorChave<TProdunid, TColProdunid>
{
public:
    explicit TProdunidDao(TFbConexao &pConexao);

    /// The first row of the product and unit; of the branch only when pDescPorFilial.
    std::optional<TProdunid> FRetorna(const QString &pCodprod, const QString &pUnidade,
                                      const QString &pCodempresa, bool pDescPorFilial) const;
    /// The rows the condition selects (WHERE added when it has none), every row for an empty
    /// one; none when no row comes.
    std::optional<TColProdunid> FRetornaColecao(const TCondicao &pCondicao) const;
    /// The unit of that barcode in that branch (exact); none when absent.
    std::optional<TProdunid> FRetornaPorCodBarra(const QString &pCodBarra,
                                                 const QString &pCodempresa) const;
    /// Writes answer true once they ran; failures raise the shared texts of the DAO.
    bool FInsere(const TProdunid &pProdunid) const;
    bool FUpdate(const TProdunid &pProdunid) const;
    bool FDeleta(const QString &pCodprod, const QString &pUnidade,
                 const QString &pCodempresa) const;
    /// Every unit of the product in the branch.
    bool FDeletaCompleta(const QString &pCodprod, const QString &pCodEmpresa) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColProdunid &pProdunid) const;
    bool FUpdateColecao(const TColProdunid &pProdunid) const;

    /// The factor of the unit in the branch (1 for a null one) and its MULTDIVIDE; 1 and "M"
    /// without row.
    double RetornaFatorConversao(const QString &pCodProd, const QString &pUnidade,
                                 const QString &pCodEmpresa, QString &pMultiDivide) const;
    /// The unit's price in column pPreco (PRECO to PRECO4, any case) of its first row in any
    /// branch; 0 for a blank argument, another name or no row. Raises "Falha consultar preço da
    /// multipla unidade do produto." + the reason.
    double RetornaPrecoMultUnidade(const QString &pCodProd, const QString &pUnidade,
                                   const QString &pPreco) const;
    /// Whether the product (a code of up to five characters zero-filled to six) has a unit.
    /// Raises "Falha consultar se o produto utiliza múltipla unidade." + the reason.
    bool UtilizaMultUnidade(const QString &pCodProd) const;
};
