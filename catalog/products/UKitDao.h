#pragma once
// Data access of the kits: headers (KITCAB) and items (KITITEM), with the two checks made when a
// kit enters an invoice.
#include "catalog/products/UKit.h"
#include "core/data/TCondicao.h"

#include <QString>

#include <optional>

class TFbConexao;

class TKitcabDao
{
public:
    explicit TKitcabDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// " Select * From Kitcab " and the caller's text (its own WHERE); none when no kit. With
    /// pBuscaItens the items come along: in one read of all items and products (pBuscaRapida and
    /// no condition), else one read per kit with the products in full.
    std::optional<TColKitcab> FRetornaColecao(const TCondicao &pCondicao, bool pBuscaItens,
                                              bool pBuscaRapida) const;
    /// None when the table or the kit does not exist.
    std::optional<TKitcab> FRetorna(int pId_kit) const;
    /// The first kit of the product; none when the product is no kit.
    std::optional<TKitcab> FRetorna(const QString &pCodProd) const;
    std::optional<TKitcab> retornaPorIdJava(int pIdKitJava) const;
    /// The highest kit number in use; 0 without kits.
    int UltimoCodigoDeKit() const;
    /// The header only; a kit without version is stored with 30.12.1899.
    bool FInsere(const TKitcab &pKitcab) const;
    bool FUpdate(const TKitcab &pKitcab) const;
    /// The header only: its items stay.
    bool FDeleta(int pId_kit) const;
    bool FInsereColecao(const TColKitcab &pKitcab) const;
    bool FUpdateColecao(const TColKitcab &pKitcab) const;

private:
    std::optional<TKitcab> primeiro(const QString &pCondicao, const QString &pNome,
                                    const QVariant &pValor) const;

    TFbConexao &vConexao; // not owned
};

class TKititemDao
{
public:
    explicit TKititemDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// " Select * From Kititem " and the caller's text; items whose product no longer exists are
    /// left out; none when no row. pBuscaRapida: the products of one list read.
    std::optional<TColKititem> FRetornaColecao(const TCondicao &pCondicao,
                                               bool pRetornaProdutoBasico,
                                               bool pBuscaRapida) const;
    bool FInsere(const TKititem &pKititem) const;
    bool FDeleta(int pId_kit, const QString &pCodprod, const QString &pCodgrade) const;
    /// In list order, stopping at the first that deleted nothing.
    bool FDeletaColecao(const TColKititem &pKititens) const;
    /// The first product of the list with that code; none when none.
    static std::optional<TProduto> BuscaProtudoColProd(const TColProduto &pColProd,
                                                       const QString &pCodprod);
    /// Whether a kit may enter an operation of services ("S") or of goods ("P"): all its items
    /// services, resp. none. True for an empty code, no kit, or another type.
    bool VerificaTipoProdutosKit(const QString &pCodProd, const QString &pTipoProd) const;
    /// The item of the document is in exactly one kit of the document that marks it MP do Bem.
    bool VerificaItemComMPdoBem(const QString &pCodPed, const QString &pCodEmp,
                                const QString &pCodProd, const QString &pCodGrad) const;

private:
    TFbConexao &vConexao; // not owned
};
