#pragma once
// The stock business object of the sales documents: the stock of a product in a branch (its
// lots, serial numbers or grades), whether a sale item can be served, the reservation of the items
// (RESERVASC and RESERVASI, lot uses, serial reservations) and their stock exit. It opens no
// transaction: the caller's holds what it writes, and undoes it on a refusal.
#include "catalog/products/IEstoque.h"
#include "catalog/products/UCompprod.h"
#include "catalog/products/UContser.h"
#include "catalog/products/ULotes.h"
#include "catalog/products/UProduto.h"
#include "core/data/TCondicao.h"
#include "sales/UVenda.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

class TFbConexao;
class TItem;
class TPedidoc;
class TPedidoi;
class TReservasc;
class TReservasi;
class TVenda;

class TEstoqueBO
{
public:
    /// On the shared connection.
    static TEstoqueBO &getInstancia();
    explicit TEstoqueBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The lots with quantity left, by expiry date then code; null when none. Failures raise
    /// "Erro ao obter estoque de lotes." with a line break and the reason.
    std::shared_ptr<IEstoque> getEstoqueLote(const TProduto &pProduto,
                                             const QString &pCodEmpresa) const;
    /// The serial numbers in stock (current entries); null when none.
    std::shared_ptr<IEstoque> getEstoqueSerie(const TProduto &pProduto,
                                              const QString &pCodEmpresa) const;
    /// One entry per grade of the branch, described; null when none.
    std::shared_ptr<IEstoque> getEstoqueGrade(const TProduto &pProduto,
                                              const QString &pCodEmpresa) const;
    /// The holder of the product's stock type.
    std::shared_ptr<IEstoque> getEstoque(const TProduto &pProduto,
                                         const QString &pCodEmpresa) const;

    // Availability.

    /// The COMPPROD row of the product and grade in the branch, or none.
    std::optional<TCompprod> getEstoqueGrade(const QString &pCodEmpresa, const QString &pCodProd,
                                             const QString &pCodGrade) const;
    /// The grade row has room: stock + previous quantity >= new quantity − 0.0001.
    bool getEstoqueGrade(const QString &pCodEmpresa, const QString &pCodProd,
                         const QString &pCodGrade, double pQtdAnterior, double pQtdNova) const;
    /// As getEstoqueGrade, net of the blocked stock; pQtdAnterior is what the same reservation
    /// line already holds.
    bool VerificaEstoqueGrade(const QString &pCodEmpresa, const QString &pCodProd,
                              const QString &pCodGrade, double pQtdAnterior, double pQtdNova) const;
    /// Raises "Erro ao obter compprod.\r" + reason.
    std::optional<TCompprod> getCompProd(const QString &pCodEmpresa, const QString &pCodProd,
                                         const QString &pCodGrade) const;
    /// Raises "Erro ao buscar lista de lotes.\r" + reason.
    std::optional<TColLotes> getLotes(const TCondicao &pCondicao) const;
    /// By expiry date and lot code; raises "Erro ao obter lista de lotes.\r" + reason.
    std::optional<TColLotes> getLotes(const QString &pCodProd, const QString &pCodEmpresa) const;
    /// Raises "Erro ao buscar lista de series.\r" + reason.
    std::optional<TColContser> getSerie(const TCondicao &pCondicao) const;
    /// The stock a stored document item is served from, by its product's stock kind: the lot uses
    /// of the item (written off or only reserved, as pEstoqueBaixado says), its serial records
    /// (the exits of the item, or what it reserved) or its grade row; empty when there is none.
    /// Raises "Erro ao obter estoque do item." with a line break and the reason.
    TEstoqueVariacao getEstoqueVariacaoDoItem(const TPedidoi &pItem, bool pEstoqueBaixado) const;
    /// The lot's room (see TReservaLoteBO::getEstoqueLote).
    bool getEstoqueLote(const TLotes &pLote, double pQtdAnterior, double pQtdNova) const;
    /// Whether the item can be served from the branch's stock; when not, pMensagem says why.
    bool validaEstoque(const TItem &pItem, const QString &pCodEmpresa, QString &pMensagem) const;
    /// Whether the write-off product of the item has free stock for pQuantidade.
    bool ValidaEstoqueProdBaixa(const TItem *pItem, const QString &pCodEmpresa,
                                double pQuantidade) const;
    /// What the sale's reservation line of the item holds; 0 when none.
    double RetornaQtdReservada(const TItem &pItem) const;

    // Reservations.

    /// With pReservaProduto the header and line; unless pLandix also the lots or serials.
    void ReservaItem(TItem &pItem, bool pDeletaTudo, bool pLandix, bool pReservaProduto) const;
    void AtualizaReserva(TItem &pItem, bool pDeletaTudo, bool pReservaProduto) const;
    /// The serials of a serial-controlled product.
    void ReservaItemDeSerie(TItem &pItem) const;
    void DeletaReserva(TItem &pItem, bool pSomenteSerieLote, bool pDeletaTudo,
                       bool pSomenteGrade) const;
    /// Every item, then the header.
    void DeletaReservas(TVenda &pVenda) const;
    void DeletaReservaLotePorIdItem(const QString &pCodEmpresa, const QString &pTipoDocto,
                                    const QString &pCodDocto, const QString &pCodProd,
                                    int pIdItem) const;
    /// An item counts as reserved only when every lot or serial of it is.
    bool ItemReservado(const TItem &pItem, bool pUsaComplementoExpedicao,
                       bool pDocumentoAntigoPDV) const;
    /// Drops the header when no item is reserved.
    void ConfereReservas(TVenda &pVenda, bool pUsaComplementoExpedicao) const;
    bool existeItemSemReserva(const TVenda &pVenda) const;
    void InsereMvUsoSerial(const TVenda &pVenda, const TItem &pItem,
                           const QString &pNumSerie) const;
    void DeletaMvUsoSerial(const TVenda &pVenda, const TItem &pItem) const;
    void DeletaTodosProdutosMvUsoSerial(const TVenda &pVenda) const;
    // The same operations on the product the item's stock is lowered from (pCodProdBaixa): run
    // on a copy of the item with that product, grade "0000" and its "0000" row of the session's
    // branch. False, doing nothing, without an item product or a write-off product.
    bool ReservaItemProdBaixa(TItem &pItem, bool pDeletaTudo, bool pLandix, bool pReservaProduto,
                              const QString &pCodProdBaixa) const;
    bool AtualizaReservaProdBaixa(TItem &pItem, bool pDeletaTudo, bool pReservaProduto,
                                  const QString &pCodProdBaixa) const;
    bool DeletaReservaProdBaixa(TItem &pItem, const QString &pCodProdBaixa) const;
    bool ItemReservadoProdBaixa(const TItem &pItem, bool pDocumentoAntigoPDV,
                                const QString &pCodProdBaixa) const;
    /// Does nothing.
    void ReservaPedido(const QString &, const QString &, const QString &) const {}

    // Stock exit.

    /// True when the sale's items were lowered.
    bool BaixaEstoqueVenda(const TVenda &pVenda) const;
    void BaixaEstoqueItem(TItem &pItem) const;
    /// One stock movement with these values, through the database's movement procedure.
    void BaixaEstoqueItem(const QString &pCodEmpresa, const QString &pCodProd,
                          const QString &pCodGrade, const QString &pData,
                          const QString &pTipoAgente, const QString &pCodAgente,
                          const QString &pTipoMov, const QString &pDocumento, double pQuantidade,
                          double pPrecoCusto, double pPrecoVenda, double pPrecoEntrada,
                          const QString &pTurno, const QString &pUnidadeSaida,
                          const QString &pConverterQuantPreco,
                          const QString &pBaixarOutroProduto) const;
    /// The serials in stock and free that a document which does not reserve stock recorded for
    /// the item (MVUSOSERIAL); none for an item with a variation or a product without serials.
    /// Raises "Erro ao simular o estoque variação do produto." CR and the reason.
    std::optional<TColContser> SimulaEstoqueVariacaoDeSeries(const TItem &pItem) const;
    /// The date of the stock exit of a billed DAV.
    QDate DataEstoqueDAV(const TItem &pItem) const;

private:
    std::shared_ptr<TReservasc> PreparaCabecalhoReserva(const TPedidoc &pCabecalho) const;
    TReservasi MontaItemReserva(const TReservasc &pCabecalho, const TItem &pItem) const;
    void ReservaItemGrade(TItem &pItem, bool pLandix) const;
    void ReservaLote(TItem &pItem, bool pDeletaTudo) const;
    void ReservaSerie(TItem &pItem) const;
    void RegistraExclusaoReserva(const TItem &pItem) const;
    void GravaMovimentoEstoque(const TItem &pItem) const;
    void BaixaEstoqueLote(TItem &pItem) const;
    void BaixaEstoqueSerie(TItem &pItem) const;
    bool usaComplementoLoteSerie() const;
    std::unique_ptr<TItem> CopiaParaProdBaixa(const TItem &pItem,
                                            const QString &pCodProdBaixa) const;

    TFbConexao &vConexao; // not owned
};
