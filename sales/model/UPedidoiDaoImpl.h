#pragma once
// Data access of table PEDIDOI, the items of every sales document: reads (with the product and
// branch each item names), writes, and the small queries other modules ask of the items.
// No operation opens a transaction: the caller decides what a failure undoes.
#include "core/data/TCondicao.h"
#include "sales/model/UPedidoi.h"

#include <QString>

#include <optional>

class TFbConexao;
class TPedidoc;
class TQueryBdeDbExpress;

class TPedidoiDaoImpl
{
public:
    explicit TPedidoiDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    // Reading

    /// The items the condition selects (every item for an empty one); " where " is put before a
    /// condition that does not hold the word. None when no row.
    std::optional<TColPedidoi> FRetornaColecao(const TCondicao &VfCondicao) const;
    /// The items of a document. pEcfNfce 1 (coupon), 2 (NFC-e) or 3 (SAT): the quantities not yet
    /// returned, fully returned items left out. pMSysOS, or the branch's "UTILIZADAV" 1: live
    /// items only; pMSysOS also leaves out items priced 0. pOrder: a whole ORDER BY clause, or
    /// empty. None when the document has no items. Failures raise CR + the reason.
    std::optional<TColPedidoi> FRetornaColecao(const TPedidoc &pPedidoC, bool pMSysOS,
                                               const QString &pOrder, int pEcfNfce) const;
    /// Runs a whole SELECT; the column QtdeDevol, when present, is the quantity.
    std::optional<TColPedidoi> FRetornaColecaoComDevolucao(const TCondicao &pCondicao) const;
    std::optional<TPedidoi> FRetorna(const QString &pCodempresa, const QString &pTipopedido,
                                     const QString &pCodpedido, const QString &pCodprod,
                                     const QString &pCodgrade, int pSequencia,
                                     int pId_item) const;
    /// The stored item of pItem's key, read again. Failures raise
    /// "Erro ao retornar item de pedido." + CR + the reason.
    std::optional<TPedidoi> FRetorna(const TPedidoi &pItem) const;
    /// The first item the condition selects (always put after WHERE).
    std::optional<TPedidoi> FRetorna(const TCondicao &pCondicao) const;
    /// By the key without the grade, so an item is found after its grade changed.
    std::optional<TPedidoi> RetornaItem(const QString &pCodempresa, const QString &pTipopedido,
                                        const QString &pCodpedido, const QString &pCodprod,
                                        int pSequencia, int pId_item) const;
    std::optional<TPedidoi> RetornaItem(const TPedidoi &pItem) const;
    /// The item of the key only when its document is an invoiced DAV.
    std::optional<TPedidoi> FRetornaPedidosDAV(const QString &pCodempresa,
                                               const QString &pTipopedido,
                                               const QString &pCodpedido,
                                               const QString &pCodprod, const QString &pCodgrade,
                                               int pSequencia, int pId_item) const;
    /// The free description (PRDNCAD.DESCLIVRE) on pConexao; empty without a connection or row.
    static QString RetornaDescricaoLivre(const QString &pCodempresa, const QString &pTipopedido,
                                         const QString &pCodpedido, const QString &pCodProd,
                                         int pIdItem, TFbConexao *pConexao);
    /// The query of a point-of-sale sale's items with the quantity not yet returned (QtdeDevol).
    static TCondicao MontaSqlItensComDevolucao(const QString &pCodEmpresa,
                                               const QString &pTipoPedido,
                                               const QString &pCodPedido, int pEcfNfce);

    // Writing (true when a row was written; failures raise the shared DAO texts)

    bool FInsere(const TPedidoi &pPedidoi) const;
    /// Stops at the first false; the items before stay written.
    bool FInsereColecao(const TColPedidoi &pPedidoi) const;
    bool FInsertUpdate(const TPedidoi &pPedidoi) const;
    /// By the 7 key columns; the kit number is never changed here.
    bool FUpdate(const TPedidoi &pPedidoi) const;
    /// By the key without the grade, writing the grade too.
    bool Update(const TPedidoi &pPedidoi) const;
    bool FUpdateColecao(const TColPedidoi &pPedidoi) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                 const QString &pCodpedido, const QString &pCodprod, const QString &pCodgrade,
                 int pSequencia, int pId_item) const;
    bool FDeleta(const TPedidoi &pItem) const;
    bool DeletaColecao(const QString &pCodempresa, const QString &pTipopedido,
                       const QString &pCodpedido) const;
    /// Positions 1, 2, 3 ... in the current order; false for a document without items.
    bool AjustaSequencialPedidoi(const QString &pCodPed, const QString &pCodEmp,
                                 const QString &pTipPed) const;
    /// Kit numbers above pIdSeqKit move down by one; false when none did.
    bool AjustaIdDosKits(const QString &pCodEmp, const QString &pTipoPed, const QString &pCodPed,
                         int pIdSeqKit) const;
    /// Days a live item may be exchanged.
    bool AjustaDiasValidadeTroca(const QString &pCodEmp, const QString &pTipoPed,
                                 const QString &pCodPed, const QString &pCodProd,
                                 const QString &pCodgrade, int pSequencia,
                                 int pValidadeDias) const;

    // Special queries

    /// The quantity of a product and grade already in live return documents of invoice pNumNF
    /// (any branch), leaving out the return document pCodPedido.
    double FRetornaQuantidadeDevolvida(const QString &pNumNF, const QString &pCodProd,
                                       const QString &pCodGrade,
                                       const QString &pCodPedido) const;
    /// The highest ID_ITEM of a document; 0 without items.
    int RetornaUltimoIDItemPedidoI(const QString &pCodEmpresa, const QString &pCodPedido,
                                   const QString &pTipoPedido) const;
    /// ID_ITEM of an item of a DAV (kind "55"); 0 when there is none.
    int RetornaIdItemDoDAV(const QString &pCodEmpresa, const QString &pCodPedido,
                           const QString &pCodProd, const QString &pCodgrade,
                           int pSequencia) const;
    /// Light items (number, prices, quantity, product code, description, classification and
    /// unit) of the invoiced sales, sales returns and stock-moving exchanges of a period, by NCM;
    /// returns and exchanges negative. pCodempresa and pTipopedido: quoted codes separated by
    /// commas; dates "dd/mm/yyyy"; the NCM range applies when both bounds are given.
    std::optional<TColPedidoi> RetornaColecaoNCM(const QString &pCodempresa,
                                                 const QString &pTipopedido,
                                                 const QString &pDataIni, const QString &pDataFim,
                                                 const QString &pNcmInicial,
                                                 const QString &pNcmFinal, bool pMonofasico,
                                                 bool pTrocaSemDocOrigem) const;
    /// Whether any item of any document, cancelled or not, has the product.
    bool MovimentouProduto(const QString &pCodprod) const;
    /// Recomputes the item totals, their shares and the document total in the database.
    void TotalizaPedidoCI(const QString &pCodEmpresa, const QString &pTipoPedido,
                          const QString &pCodPedido, const QString &pCodcliente) const;
    /// The query of RetornaColecaoNCM (dates bound as PDATAINI and PDATAFIM).
    static TCondicao MontaSqlItensNCM(const QString &pCodempresa, const QString &pTipopedido,
                                      const QString &pNcmInicial, const QString &pNcmFinal,
                                      bool pMonofasico, bool pTrocaSemDocOrigem);

private:
    std::optional<TColPedidoi> leColecao(TQueryBdeDbExpress &pQry) const;
    std::optional<TPedidoi> lePrimeiro(TQueryBdeDbExpress &pQry) const;
    bool grava(const QString &pSql, const TPedidoi &pPedidoi, const QStringList &pColunas) const;

    TFbConexao &vConexao; // not owned
};
