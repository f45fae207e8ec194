#pragma once
// The product business object: the one way in through which screens and business objects of
// every area find a product from what a user typed or scanned, ask the usual questions about a
// product, read its grade and stock complements and write it with its companions.
#include "catalog/products/UClasfisc.h"
#include "catalog/products/UCompprod.h"
#include "catalog/products/UCadSubDivProd.h"
#include "catalog/products/UCadsegm.h"
#include "catalog/products/UFamilia.h"
#include "catalog/products/UGruprod.h"
#include "catalog/products/UItemBaixar.h"
#include "catalog/products/UPrecofilial.h"
#include "catalog/products/UProdgrade.h"
#include "catalog/products/UProduto.h"
#include "catalog/products/UProdutodetalhe.h"
#include "catalog/products/URelprfo.h"
#include "catalog/products/USubgrup.h"
#include "catalog/products/UTipodeProduto.h"
#include "tax/config/UCodcest.h"
#include "tax/config/UCodenquadramentoipi.h"
#include "tax/config/UCst.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TFbConexao;

class TProdutoBO
{
public:
    /// The one instance, on the shared connection.
    static TProdutoBO &getInstancia();
    static TProdutoBO &get() { return getInstancia(); }
    /// On the shared connection, looked up at each call.
    TProdutoBO() = default;
    explicit TProdutoBO(TFbConexao &pConexao)
        : vConexao(&pConexao)
    {}

    // Finding a product; a found product carries the stock holder of the logged branch.

    /// Up to three passes over the search keys of the product search (every pass by code with
    /// pBuscaPorCodProd); the first product found. Raises "Falha ao buscar produto." + CR + why.
    std::optional<TProduto> RetornaProduto(const QString &pCodProd, bool pBuscaPorCodProd) const;
    /// By code through the product lookup, or else by reference (old references mapped first,
    /// upper-cased) and then by grade barcode.
    std::optional<TProduto> BuscaProduto(const QString &pCodigo, bool pBuscaPorCodProd,
                                         bool pBuscaDetalhe) const;
    std::optional<TProduto> BuscaProdutoSelfColor(const QString &pCodSelfColor) const;
    std::optional<TProduto> BuscaProdutoShotColor(const QString &pCodShotColor) const;
    std::optional<TProdgrade> BuscaGradeReferencia(const QString &pRefPesquisa) const;
    /// The current reference recorded for an old one; empty when none.
    QString RetornaReferenciaAtual(const QString &pReferencia) const;
    std::optional<TColProduto> RetornaColecaoProdutoPelaReferencia(const QString &pReferencia) const;
    std::optional<TColProduto>
    RetornaColecaoProdutoPelaReffabricante(const QString &pReffabricante) const;
    bool ExisteReferencia(const QString &pCodEmpresa, const QString &pReferencia) const;
    bool ExisteReferenciaFabricante(const QString &pCodEmpresa, const QString &pReferencia) const;
    QString RetornaDescricaoProduto(const QString &pCodProd) const;
    int RetornaMaxCodProd() const;
    QString RetornaProxCodProdLivre() const;

    // Questions about a product

    /// Whether the quantity may be sold: a fraction needs the product (or its deduction
    /// product) marked fractional when the invoicing parameter asks so.
    bool ProdutoFracionado(const QString &pCodProd, double pQtdInformada) const;
    bool ProdutoFracionado(const QString &pCodProd) const;
    /// The quantity is a whole multiple of the product's multiple (any quantity without one).
    static bool ValidaMultiplasUnidades(const TProduto &pProduto, double pQtdProduto);
    bool GradeAtiva(const QString &pCodProd, const QString &pCodGrade) const;
    bool ProdutoControlaLote(const QString &pCodProd) const;
    bool ProdutoControlaGrade(const QString &pCodProd) const;
    TipoEstoque RetornaTipoEstoque(const QString &pCodProd) const;
    bool ProdutoKit(const QString &pCodprod) const;
    bool VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(const QString &pCodProd,
                                                     const QString &pFilhoOuPai) const;
    bool VerificaProdutoInativoOuBloqueado(const QString &pCodProd) const;
    bool ExisteMovimentacaoTodasFiliais(const QString &pCodProd, const QString &pCodGrade) const;
    bool ValidaAtividadeMunicipio(const QString &pCodprod, const QString &pCodmunicipio) const;

    // Grades, stock and consumption

    QString RetornaDescricaoGrade(TipoEstoque pTipo, const QString &pCodGrade) const;
    /// Never none: an empty record when the branch has no stock row of the grade.
    TCompprod RetornaComplementoProduto(const QString &pCodProd, const QString &pCodEmpresa,
                                        const QString &pCodGrade, TipoEstoque pTipoEstoque) const;
    std::optional<TProdgrade> RetornaProdutoGrade(const QString &pCodProd,
                                                  const QString &pCodGrade) const;
    std::optional<TColProdgrade> RetornaColProdgrade(const QString &pCodProd) const;
    bool GravaCompprod(const TCompprod &pCompprod) const;
    bool GravaProdgrade(const TProdgrade &pProdgrade) const;
    /// The grades, then the stock rows of the product, both or neither.
    bool ApagaEstoque(const QString &pCodProd) const;
    /// The quantity that left in sales over the period per day (pTipoConsumo "M": per 30 days);
    /// a period within one day counts as one day.
    double RetornaConsumoMedio(const QString &pCodProd, const QString &pCodEmpresa,
                               const QDateTime &pDataIni, const QDateTime &pDataFin,
                               const QString &pTipoConsumo) const;
    std::optional<TColItemBaixar> RetornaClonagemItemBaixar(const QString &pCodProd) const;
    std::optional<TColCadSubDivProd> RetornaClonagemCadSubDiv(const QString &pCodProd) const;

    // Writing; each joins the caller's transaction or runs in one of its own.

    bool GravaProduto(const TProduto &pProduto) const;
    bool AtualizaProduto(const TProduto &pProduto) const;
    bool AtualizaEstatisticaProduto(const TProduto &pProduto) const;
    bool AtualizaFornecedorPrincipal(const TProduto &pProduto, const QString &pCodFornec) const;
    bool AtualizaPrecosVendaLucro(const TProduto &pProduto) const;
    bool GravaProdutoDetalhe(const TProdutodetalhe &pProdutoDetalhe) const;
    bool AtualizaProdutoDetalhe(const TProdutodetalhe &pProdutoDetalhe) const;
    bool GravaPrecoFilial(const TPrecofilial &pPrecoFilial) const;
    bool AtualizaPrecoFilial(const TPrecofilial &pPrecoFilial) const;
    bool GravaCSOSN_PROD(const QString &pCodProd, const QString &pCodCsosn) const;
    /// Gives the class the next free code and inserts it.
    bool GravaClasfisc(TClasfisc &pClasfisc) const;
    bool RelacionaProdutoFornecedor(const TRelprfo &pRelprfo) const;

    // Fiscal and side registers

    std::optional<TClasfisc> RetornaClasFisc(const QString &pCodClasFisc) const;
    std::optional<TColClasfisc> RetornaColecaoClasFisc() const;
    QString RetornaCodClasFisc(const QString &pNCM) const;
    /// Empty for a service or an unknown product or class.
    QString RetornaNCMCodProd(const QString &pCodProd) const;
    std::optional<TCst> RetornaCST(const QString &pCodTribut) const;
    bool ExisteCSOSN(const QString &pCodCSOSN) const;
    std::optional<TCodcest> RetornaCodCEST(const QString &pCodCest) const;
    std::optional<TCodenquadramentoipi> RetornaCodEnquadramentoIPI(const QString &pCodEnquad) const;
    std::optional<TColSubgrup> RetornaColecaoSubGrupo(const QString &pCodGrupo) const;
    std::optional<TSubgrup> RetornaSubGrupo(const QString &pCodGrupo,
                                            const QString &pCodSubGrupo) const;
    std::optional<TGruprod> RetornaGrupo(const QString &pCodGrupo) const;
    std::optional<TColTipodeProduto> RetornaColecaoTipoProduto() const;
    std::optional<TColCadsegm> RetornaColecaoCadSegm() const;
    std::optional<TColFamilia> RetornaColecaoFamilia() const;
    /// 0 for an unknown state.
    double RetornaAliqPorUF(const QString &pUF) const;
    QString RetornaReferenciaFornecedor(const QString &pCodProd, const QString &pCodFornec) const;
    std::optional<TRelprfo> RetornaRelacaoProdutoFornecedor(const QString &pCodprod,
                                                            const QString &pCodfornec,
                                                            const QString &pCodProdForne) const;
    std::optional<TProdutodetalhe> RetornaProdutoDetalhe(const QString &pCodProd) const;

    /// The MD5 (upper-case hexadecimal) of the product's fiscal mirror: code, description, tax
    /// situation, rate, unit price, the branch's CNPJ, unit, IAT and IPPT, as fixed lines.
    QString RetornaEspelhoMD5(const TProduto &pProduto) const;
    /// The rate of the mirror: percent times 100 in four digits (18 gives "1800").
    static QString RetornaAliquotaEspelho(const TProduto &pProduto);
    /// S service, F tax substitution, T taxed, I exempt, N not taxed; empty without CST record.
    QString RetornaSituacaoEspelho(const TProduto &pProduto) const;
    /// The mirror's text as it is digested (Windows-1252, CR LF after every line).
    QByteArray RetornaEspelho(const TProduto &pProduto) const;

private:
    TFbConexao &conexao() const;
    void anexaEstoque(TProduto &pProduto) const;

    TFbConexao *vConexao = nullptr; // not owned; null: the shared connection
};
