#pragma once
// Data access of table PRODUTO: how a code typed or scanned anywhere becomes a product, the list
// reads, the small lookups other modules ask of the product table, and the writes of whole
// products and of their narrow parts (promotion, prices, main supplier, last entries, taxes).
// No operation opens a transaction: a caller that writes a product with its companions brackets
// the calls itself.
#include "catalog/products/UProduto.h"
#include "core/data/TCondicao.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

class TFbConexao;
class TParametrosBO;
namespace ColunasDao {
class TPreparadas;
}

class TProdutoDaoImpl
{
public:
    explicit TProdutoDaoImpl(TFbConexao &pConexao);
    ~TProdutoDaoImpl();
    TProdutoDaoImpl(const TProdutoDaoImpl &) = delete;
    TProdutoDaoImpl &operator=(const TProdutoDaoImpl &) = delete;

    // Reading

    /// The product a typed code, reference or barcode denotes: the branch's search order (unless
    /// pForcaBuscaCod), the three default search keys, the grade barcode, the unit barcode and
    /// the old reference, in this order; the first row found wins. Nothing found: a loose product
    /// for a code beginning with "P" or "S" (unless pRetornaProdAvulsoInexistente), else none.
    /// pCodEmpresaPrecoFilial: the branch whose prices come along (empty: none).
    std::optional<TProduto> FRetorna(const QString &pCodprod,
                                     const QString &pCodEmpresaPrecoFilial = QString(),
                                     bool pProdDetalhe = false, bool pForcaBuscaCod = false,
                                     bool pRetornaProdutoBasico = false,
                                     bool pForcaBuscaCodBarra = false,
                                     bool pRetornaProdAvulsoInexistente = false) const;
    /// Products under the condition (every product for an empty one), with the default CSOSN;
    /// none when no row matches.
    std::optional<TColProduto> FRetornaColecao(const TCondicao &pCondicao,
                                               const QString &pCodEmpresaPrecoFilial = QString(),
                                               bool pProdDetalhe = false,
                                               bool pRetornaProdutoBasico = false) const;
    /// By the code exactly as given: no padding, no search order, no fall-backs.
    std::optional<TProduto> retornaProdutoPorCodigo(const QString &pCodprod,
                                                    const QString &pCodEmpresaPrecoFilial,
                                                    bool pProdDetalhe,
                                                    bool pRetornaProdutoBasico) const;
    /// Code and product indicator of the product whose REFERENCIA ("R"), REFFABRICANTE ("F") or
    /// code (anything else) is pCodProd.
    std::optional<TProduto> RetornaProdutoECF(const QString &pCodProd,
                                              const QString &pTipoBusca) const;
    /// The products of those tax records of the web system (ids separated by commas), a few
    /// columns each, by code; none when none. Anything but integers raises.
    std::optional<TColProduto> RetornaProdutoImpostoJava(const QString &pImpostos) const;

    /// Serial control, then lot control, then the GRADE column; tpGradePadrao for no product.
    TipoEstoque RetornaTipoEstoque(const QString &pCodProd) const;
    /// The same rule on a product in memory.
    static TipoEstoque TipoEstoqueDe(const TProduto &pProduto);
    QString RetornaDescricaoProduto(const QString &pCodProd) const;
    bool ProdutoControlaLote(const QString &pCodProd) const;
    /// Common or composite grade (GRADE 1 or 3); a special grade is false.
    bool ProdutoControlaGrade(const QString &pCodProd) const;
    /// Units of the product over all branches; 0 for a blank code.
    int ProdutoTemMultiplasUnidades(const QString &pCodProd) const;
    QString retornaUnidadeSaidaPadrao(const QString &pCodProd) const;
    QString RetornaCodProdSelfColor(const QString &pCodSelfColor) const;
    QString RetornaCodProdShotColor(const QString &pCodShotColor) const;
    /// The greatest code beginning neither with "P" nor with "S", as a number; 0 for none.
    int RetornaMaxCodProd() const;
    /// After the first all-digit code whose successor is unused; "000001" when there is none.
    QString RetornaProxCodProdLivre() const;
    bool RetornaProdutoInativoOuBloqueado(const QString &pCodProd) const;
    /// "Filho": some product deducts from this one; "Pai": this one deducts from another.
    bool VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(const QString &pCodProd,
                                                     const QString &pFilhoOuPai) const;
    bool MarcaEstaSendoUsada(int pIdMarca) const;
    /// True when every product has a tax record of the web system.
    bool ExisteProdutoSemImpostoWeb() const;
    /// The price column pPreco (a column of PRODUTO) of the product; 0 when either is blank or
    /// the product does not exist. Any other name raises.
    double RetornaPrecoProduto(const QString &pCodProd, const QString &pPreco) const;

    // Writing: each true when the statement touched a row.

    bool FInsere(const TProduto &pProduto) const;
    bool FUpdate(const TProduto &pProduto) const;
    /// In list order, stopping at the first false; what was written before stays.
    bool FInsereColecao(const TColProduto &pProduto) const;
    bool FUpdateColecao(const TColProduto &pProduto) const;
    bool FDeleta(const QString &pCodprod) const;
    bool LimpaTabela() const;
    /// Price and dates of the promotion; the hour stays as it is.
    bool atualizaPromocao(const QString &pCodProd, double pPrecopromo, const QDate &pDatainipromo,
                          const QDate &pDatafimpromo) const;
    /// True once the statement has run, whether a row matched or not.
    bool AtualizaHoraPromocao(const QString &pCodProd, const QString &pHora) const;
    /// PRINCIPALFORNEC, then the product's supplier references: duplicate non-main rows go
    /// (one of a group of only non-main rows stays), every row becomes non-main, the rows of
    /// pCodfornec become main. True when a row of pCodfornec was marked.
    bool FUpdateFornecedorPrincipal(const TProduto &pProduto, const QString &pCodfornec) const;
    /// The four prices, the suggested price and the markups (markup mode, when the product's
    /// markups are its own) or the profit percentages.
    bool UpdatePrecoVendaLucro(const TProduto &pProduto) const;
    /// Price, date, quantity, supplier and invoice of the last three entries.
    bool UpdateEstatisticaProduto(const TProduto &pProduto) const;
    bool AtualizaImpostoProduto(const QString &pCst, const QString &pSituacaoTrib,
                                double pBaseicms, double pAliqicms, double pAliqicmsecf,
                                int pIdImposto) const;
    bool AtualizaImpostoWebNoProduto(int pIdProdutoJava, int pIdImposto) const;
    void LimpaCodLocalProduto() const;

private:
    struct TLeitura;
    TParametrosBO &parametros() const;
    std::optional<TProduto> consulta(const QString &pSql,
                                     const QList<std::pair<QString, QString>> &pValores,
                                     const TLeitura &pLeitura) const;
    std::optional<TProduto> consultaCodigo(const QString &pValor, const TLeitura &pLeitura) const;
    std::optional<TProduto> consultaCampo(const QString &pCampo, const QString &pValor,
                                          const TLeitura &pLeitura, bool pCampoDeDados) const;
    QString prefixoFilial(const QString &pColuna) const;
    bool colunaDoProduto(const QString &pColuna) const;
    void completa(TProduto &pProduto, const TLeitura &pLeitura) const;
    QString texto(const QString &pSql, const QString &pCodProd) const;

    TFbConexao &vConexao; // not owned
    mutable std::unique_ptr<TParametrosBO> m_parametros;
    mutable std::optional<QStringList> m_colunasCatalogo;
    /// The reads of a product keep their statements prepared for the next product.
    mutable std::unique_ptr<ColunasDao::TPreparadas> m_preparadas;
};
