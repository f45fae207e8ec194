#pragma once
// The maximum discount of each product group (GRUPROD.DESCONTOMAXIMOGRUPO, 0: none) and the
// items of a document whose discount, with their share of the header discount, goes beyond it.
// PARAFAT.ULTRAPASSARDESCONTOMAXIMOGRUPO 0 turns the check off.
#include "catalog/products/UGruprod.h"
#include "sales/stock/UProdutoSimplificado.h"

#include <QString>

#include <optional>

class TColItens;
class TColVendaNF;
class TFbConexao;

class TGrupoProdutoBO
{
public:
    /// On the shared connection.
    static TGrupoProdutoBO &getInstancia();
    explicit TGrupoProdutoBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// 0 when the check is off or no group is found.
    double retornaDescontoMaximo(const QString &pCodGrupo) const;
    double retornaDescontoMaximo(const TProdutoSimplificado &pProduto) const;
    std::optional<TGruprod> retornaGrupo(const QString &pCodGrupo) const;
    std::optional<TGruprod> retornaGrupo(const TProdutoSimplificado &pProduto) const;

private:
    bool verificacaoLigada() const;

    TFbConexao &vConexao; // not owned
};

class TDescontoGrupoBO
{
public:
    static TDescontoGrupoBO &getInstancia();
    explicit TDescontoGrupoBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The product's group maximum; 100 when it has none.
    double retornaDescontoMax(const QString &pCodProd) const;
    /// Within the limit with this net unit price.
    bool VerificaDesconto(const TProdutoSimplificado &pProduto, double pPrecoLiquido) const;
    bool VerificaDesconto(const TProdutoSimplificado &pProduto) const;
    /// The items over the limit once the header discount is spread over them (two places,
    /// ties to even); none when none.
    std::optional<TColProdutoSimplificado> VerificaDesconto(const TColItens &pItens,
                                                            double pDescontoCabecalho) const;
    std::optional<TColProdutoSimplificado> VerificaDesconto(const TColItens &pItens) const;
    std::optional<TColProdutoSimplificado> VerificaDesconto(TColProdutoSimplificado &pProdutos,
                                                            double pDescontoCabecalho) const;
    std::optional<TColProdutoSimplificado> VerificaDescontoPDV(TColProdutoSimplificado &pProdutos,
                                                               double pDescontoCabecalho) const;
    std::optional<TColProdutoSimplificado>
    VerificaDesconto(const TColProdutoSimplificado &pProdutos) const;
    /// The items of every invoice over the limit, once what the invoices' total falls short of
    /// the items' sale value is spread over them as a header discount; none when it does not.
    std::optional<TColProdutoSimplificado> VerificaDesconto(const TColVendaNF &pVendas) const;

    /// Spreads the header discount by the products' share of the sale, the percentage cut to
    /// two places; what is left goes to the product of the largest discount (the first on
    /// ties). Below 0.001 it is no discount.
    static void RateiaDescontoCabecalho(TColProdutoSimplificado &pProdutos,
                                        double pDescontoCabecalho);

private:
    /// Maximum × price × quantity / 100.
    double descontoPermitido(const TProdutoSimplificado &pProduto) const;

    TFbConexao &vConexao; // not owned
};
