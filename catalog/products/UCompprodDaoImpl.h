#pragma once
// Data access of table COMPPROD, the quantities and costs of the products per branch and grade,
// with the updates of cost prices.
#include "catalog/products/UCompprod.h"
#include "core/data/ColunasDao.h"

#include <optional>

class TFbConexao;

class TCompprodDaoImpl : public TDaoPorChave<TCompprod, TColCompprod>
{
public:
    explicit TCompprodDaoImpl(TFbConexao &pConexao);

    /// None when there is no row with that key (bound as given).
    std::optional<TCompprod> FRetorna(const QString &pCodprod, const QString &pCodempresa,
                                      const QString &pCodgrade) const;
    /// Every row; none when the table is empty.
    std::optional<TColCompprod> FRetornaColecao() const;
    /// The rows of the product in the branch whose grade is usable ("0000", or a grade of the
    /// product marked active): none when the product has no row there, an empty list when no
    /// row's grade is usable. Raises "Erro ao buscar coleção de compprod." + CR + the reason.
    std::optional<TColCompprod> FRetornaColecao(const QString &pCodProd,
                                                const QString &pCodEmpresa) const;
    /// The same for one grade of the product in every branch.
    std::optional<TColCompprod> retornaColecaoSemEmpresa(const QString &pCodProd,
                                                         const QString &pCodgrade) const;
    /// One record per distinct minimum and maximum stock setting of the product in each branch,
    /// with only those settings filled; none when the product has no row.
    std::optional<TColCompprod> retornaColecaoSemEmpresaSemGrade(const QString &pCodProd) const;
    /// The cost price of the product (codes zero-filled to 6, 2 and 4), the grade ignored when
    /// PARANF keeps one cost for every grade; 0 without row.
    double retornaPrecoCusto(const QString &pCodProd, const QString &pCodEmpresa,
                             const QString &pCodGrade) const;

    /// True; failures raise the shared insert text of the DAO.
    bool FInsere(const TCompprod &pCompprod) const;
    /// True when the key's row changed.
    bool FUpdate(const TCompprod &pCompprod) const;
    /// True; failures raise "Ocorreu um erro ao tentar inserir/alterar os dados da ...".
    bool UpdateInsere(const TCompprod &pCompprod) const;
    /// True when a row was deleted.
    bool FDeleta(const QString &pCodprod, const QString &pCodempresa,
                 const QString &pCodgrade) const;
    /// Every branch and grade of the product; true.
    bool DeletaGeral(const QString &pCodprod) const;
    /// Every row of the table; true when any went.
    bool LimpaTabela() const;
    /// Stop at the first false, leaving the rest unwritten; true for an empty list.
    bool FInsereColecao(const TColCompprod &pCompprod) const;
    bool FUpdateColecao(const TColCompprod &pCompprod) const;

    /// Sets the cost as given on the product's rows, of one grade and one branch when named;
    /// true when a row changed.
    bool UpdatePrecoCusto(const QString &pCodProd, const QString &pCodGrade,
                          const QString &pCodEmpresa, double pPrecoCusto) const;
    /// Sets the cost, rounded to the cost decimals of PARACAD, and now as the calculation date on
    /// every grade of the product (pBaixaNoProduto: of the products that write off their stock
    /// in it), in one branch when named; true when a row changed.
    bool AtualizaPrecoCustoComItemABaixar(const QString &pCodProd, const QString &pCodEmpresa,
                                          double pPrecoCusto, bool pBaixaNoProduto) const;
    /// Recomputes, one level up, the cost of the products made from pCodProdBase (ITEMBAIXAR)
    /// and, after a goods receipt, of the products that write off in it; the result of the last
    /// write, false when there was nothing to write.
    bool AtualizaListadePrecosDeCusto(const QString &pCodProdBase, const QString &pCodEmpresa,
                                      bool pEntradaProdutos) const;
    /// Marks (1) or unmarks (0) every grade of the product in the branch as internal for the
    /// tax-partner integration; true once the statement ran.
    bool AtualizaInternoIntegTribut(const QString &pCodProd, const QString &pCodEmpresa,
                                    bool pInterno) const;

private:
    std::optional<TColCompprod> gradesUsaveis(const TCondicao &pCondicao) const;
};
