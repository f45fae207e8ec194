#pragma once
// The stock of subdivided products: selling or receiving a base product moves its derived
// products (ITEMBAIXAR) in their shares of the quantity, the base product's available stock
// comes from theirs, and costs are spread between base and derived products. Items of other
// products go to the stock business object. Every write joins the caller's transaction.
#include "catalog/products/UCompprod.h"
#include "catalog/products/UItemBaixar.h"
#include "sales/model/UPedidoi.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TCancelaFatur;
class TEstoqueGrade;
class TFbConexao;
class TItem;
class TItemBaixarDAO;
class TTroca_item;
class TVenda;

class TItemBaixarBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TItemBaixarBO &get();
    explicit TItemBaixarBO(TFbConexao &pConexao);
    ~TItemBaixarBO();
    TItemBaixarBO(const TItemBaixarBO &) = delete;
    TItemBaixarBO &operator=(const TItemBaixarBO &) = delete;

    TItemBaixarDAO &DAO();
    TCancelaFatur &Cancfat();

    /// The quantities of the derived products for pQuantidade of the base: each share at 4
    /// decimals, the last one taking what is missing from the base's quantity (more than
    /// 0.001).
    static QList<double> QuantidadesDaSubdivisao(double pQuantidade,
                                                 const TColItemBaixar &pSubdivisao);
    /// The cost of each derived product for the base's pPrecoCusto, by the cost shares, the last
    /// one taking what is missing (more than 0.001).
    static QList<double> CustosDaSubdivisao(double pPrecoCusto, const TColItemBaixar &pSubdivisao);

    /// Whether the product (zero-filled to 6) is the base of a subdivision.
    bool ExisteSubdivisao(const QString &pCodprod);
    /// Whether the product is a derived product of some subdivision.
    bool PossuiProdutoBase(const QString &pCodprod);
    bool VerificaProdutoBase(const QString &pCodprod, const QString &pCodprodbase);
    /// The rows of base product pCodprod, as stored; empty when it has none.
    TColItemBaixar RetornaSubdivisao(const QString &pCodprod);
    bool IsItemABaixar(const QString &pCodprod);
    bool ExisteItemABaixarnoPedido(const QString &pCodempresa, const QString &pTipopedido,
                                   const QString &pCodpedido);

    // Item operations. A subdivided item runs its action on a copy per derived product (grade
    // "0000", its share of the quantity); a failure names the derived and the base product.
    bool BaixaEstoque(TItem &pItem);
    /// Nothing when the origin document's operation already moved the stock; otherwise every
    /// item not cancelled when the sale's operation moves stock. True.
    bool BaixaEstoque(TVenda &pVenda);
    /// Entry movements ("06") of the derived products; true for other products.
    bool EntraEstoque(TItem &pItem);
    bool ReservaEstoque(TItem &pItem);
    bool ReservaEstoque(TVenda &pVenda);
    /// Whether the derived products of a subdivided item are reserved; true for other items.
    bool ExisteReserva(TItem &pItem);
    bool DeletaReserva(TItem &pItem);
    /// False, doing nothing, when the sale's operation does not move stock, unless the saved
    /// pre-sale is being deleted.
    bool DeletaReserva(TVenda &pVenda);
    void AtualizaReserva(TItem &pItem);
    /// Removes the sale's reservations when no item holds one any more.
    void ConfereReserva(TVenda &pVenda);
    bool ExcluiBaixaEstoque(TItem &pItem);
    bool ExcluiBaixaEstoque(TVenda &pVenda);
    /// The movements of the derived products of every subdivided item of the stored order.
    bool ExcluiBaixaEstoque(const QString &pCodempresa, const QString &pTipopedido,
                            const QString &pCodpedido);
    bool ExcluiBaixaEstoque(const QString &pCodempresa, const QString &pTipopedido,
                            const QString &pCodcliente, const QString &pCodpedido,
                            const QString &pCodprod, const QString &pCodgrade,
                            const QString &pCodprodbase);
    /// Every movement of the branch with that document and type; false, doing nothing, when a
    /// value is blank.
    bool ExcluiBaixaEstoquePorPedido(const QString &pCodempresa, const QString &pTipopedido,
                                     const QString &pCodpedido);
    bool BaixaEstoqueItem(const QString &pCodEmpresa, const QString &pCodProd,
                          const QString &pCodGrade, const QString &pDt_Movimento,
                          const QString &pTipoAgente, const QString &pCodigoAgente,
                          const QString &pTipoMov, const QString &pDocumento, double pQuantidade,
                          double pPrecoCusto, double pPrecoVenda, double pPrecoEntrada,
                          const QString &pTurno, const QString &pUnidadeSaida,
                          const QString &pConverter_Quant_Preco,
                          const QString &pBaixar_Outro_Produto);
    /// Entries ("09") of the derived products of an exchanged item; false when the product is
    /// not subdivided.
    bool GravaEstoqueTroca(const TTroca_item &pItemTroca, const QString &pCodempresa,
                           const QString &pCodcliente, const QString &pIdtroca,
                           const QString &pOpcao, const QDateTime &pData);

    /// Whether the product has free stock in the session's branch, grade "0000".
    bool PossuiEstoque(const QString &pCodprod);
    /// The base product's stock as its derived products allow it (the scarcest one by its
    /// share), grade "0000"; none without subdivision.
    std::optional<TCompprod> RetornaCompprodProdutoBase(const QString &pCodprod);
    double RetornaEstoqueDisponivelProdutoBase(const QString &pCodprod);
    std::shared_ptr<TEstoqueGrade> RetornaEstoqueProdutoBase(const QString &pCodprod);
    /// Whether pQuantidade fits in the base product's available stock (0.001 of tolerance).
    bool ValidaEstoque(const QString &pCodprod, double pQuantidade);
    /// The order item of all seven keys, else the order's first item whose product is the base
    /// of pCodprod.
    std::optional<TPedidoi> RetornaItemReservado(const QString &pCodempresa,
                                                 const QString &pTipopedido,
                                                 const QString &pCodpedido, const QString &pCodprod,
                                                 const QString &pCodgrade, int pSequencia,
                                                 int pId_item);
    bool MovimentouProduto(const QString &pCodprod);
    /// Whether the item's product is written off through another product.
    bool ExisteProdBaixar(const TItem *pItem);
    bool ExisteProdBaixar(const QString &pCodProd);

    // Cost spreading, in the session's branch, grade "0000".
    /// A base product spreads its cost over its derived products; a derived product gives each
    /// of its base products the sum of their derived products' shares.
    bool AtualizaPrecoCusto(const QString &pCodprod);
    /// A base product gets the sum of its derived products' costs.
    bool AtualizaPrecoCustoBase(const QString &pCodprod);
    bool AtualizaPrecoCustoCadProd(const QString &pCodprod, double pPrecoCusto);
    bool AtualizaListadePrecosDeCusto(const QString &pCodProdBase, bool pEntradaProdutos);

private:
    using TAcaoSubdivisao = std::function<bool(TItem &pCopia, const QString &pCodProdBase)>;
    bool ProcessaSubdivisao(TItem &pItem, const TAcaoSubdivisao &pAcao);
    TColItemBaixar RetornaSubdivisoesDoProduto(const QString &pCodprod);
    void GravaEntradaDerivado(TItem &pCopia) const;

    TFbConexao &vConexao; // not owned
    std::unique_ptr<TItemBaixarDAO> vDAO;
    std::unique_ptr<TCancelaFatur> vCancfat;
};
