#pragma once
// The business object the invoicing screens use around sales documents: a quotation turned into
// an order model, the totals of an order, the records those screens look up, the document an
// order was imported into, whether an order already produced financial records, the removal of
// an order's reservations and whether an order changed since it was loaded.
#include "core/data/TCondicao.h"
#include "finance/payables/UPcontas.h"
#include "invoicing/model/UNfsaidc.h"
#include "parameters/company/UCdoperc.h"
#include "partners/records/UBancos.h"
#include "partners/records/UCliente.h"
#include "partners/records/UContas.h"
#include "partners/records/UTranspt.h"
#include "sales/model/UOrccabe.h"
#include "sales/model/UPedidoc.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

class TFbConexao;
class TFormaPagamentoPelvora;
class TVenda;

/// The totals of an order: items, IPI and the document's total.
class TTotais
{
public:
    /// The item's net value ((price − discount + surcharge) × quantity), cut or rounded to cents.
    double TotalItem(const TPedidoi *pItem) const;
    double Itens() const;
    double IPI() const;
    /// Items, other expenses, insurance, the IPI when asked, the freight for the freight kinds
    /// that add it (empty, "2", "3" and "5"), less the header's discount when asked.
    double Documento() const;

private:
    friend class TDocumentoBO;
    void Inicializa(const TPedidoc *pObjeto, bool pTrunc, bool pConsideraDesconto, bool pSomaIPI);

    const TPedidoc *vObjeto = nullptr; // not owned
    bool vTrunc = false;
    bool vConsideraDesconto = false;
    bool vSomaIPI = false;
};

class TDocumentoBO
{
public:
    static TDocumentoBO &getInstancia();
    static TDocumentoBO &get() { return getInstancia(); }

    /// A new order of the quotation: a DAV quotation ("55", Tipodav "O", its code kept) with
    /// pTipoDav, else an internal order "99" that remembers the quotation. With pExcluiReserva
    /// the quotation's stock reservation goes as the items are copied; nothing else is written.
    std::shared_ptr<TPedidoc> OrccabeToPedidoc(const TOrccabe &pOrccabe, bool pExcluiReserva,
                                               bool pTipoDav);
    /// The first quotation of the condition, as a DAV quotation; none when none matches.
    std::shared_ptr<TPedidoc> RetornaOrcCabeToPedidoc(const TCondicao &pCondicao);
    std::optional<TOrccabe> RetornaOrcamento(const QString &pCodempresa, const QString &pCodOrc);
    std::optional<TColOrccabe> RetornaColecaoOrcamento(const QString &pCodEmpresa,
                                                       const QString &pCodCliente,
                                                       const QString &pRotas,
                                                       const QString &pFaturado,
                                                       const QDate &pDataIni,
                                                       const QDate &pDataFim,
                                                       const TEventProgress &pProgresso);

    /// The one totals calculator, set to this order and these options; a later call changes
    /// what an earlier caller's reference computes.
    TTotais &Totaliza(const TPedidoc *pObjeto, bool pTrunc, bool pConsideraDesconto,
                      bool pSomaIPI);

    // Lookups: none when nothing is found.
    std::optional<TCliente> RetornaCliente(const QString &pCodcliente);
    std::optional<TBancos> RetornaBancos(const QString &pCodBanco);
    std::optional<TColBancos> RetornaColBancos();
    std::optional<TAgencia> RetornaAgencia(const QString &pCodbanco, const QString &pCodagen);
    std::optional<TColAgencia> RetornaColAgencia(const TCondicao &pCondicao);
    std::optional<TContas> RetornaContas(const QString &pCodbanco, const QString &pCodagen,
                                         const QString &pConta);
    std::optional<TColContas> RetornaColContas(const TCondicao &pCondicao);
    std::optional<TColPcontas> RetornaColPcontas(const TCondicao &pCondicao);
    std::optional<TColTranspt> RetornaColTranspt();
    std::optional<TCdoperc> RetornaCdoperc(const QString &pCodOper);
    std::optional<TColCdoperc> RetornaColecaoCdOperc(const TCondicao &pCondicao);
    /// The order's invoice (not cancelled) with its items.
    std::optional<TNfsaidc> RetornaNfsaidc(const QString &pCodEmpresa, const QString &pTipoPedido,
                                           const QString &pCodPedido, const QString &pCodCliente);
    /// The order with its items in item order.
    std::shared_ptr<TPedidoc> RetornaPedido(const QString &pCodempresa, const QString &pTipopedido,
                                            const QString &pCodpedido, int pEcfNfce);
    std::optional<TColPedidoc> RetornaColecaoPedido(const TFiltros &pFiltros,
                                                    const TEventProgress &pProgresso);
    /// Orders and DAVs ("55", "51"), NFC-e sales ("56") or DAV quotations (pDAV_DAVOrcamento 2).
    std::optional<TColPedidoc>
    RetornaColecaoPedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                         const QString &pCodCliente, const QString &pRotas,
                         const QString &pCodContEntrega, const QString &pFaturado,
                         const QDate &pDataIni, const QDate &pDataFim,
                         const TEventProgress &pProgresso, int pDAV_DAVOrcamento);

    /// "IMPORTADO PARA …" naming the document the order went into; empty when none.
    QString retornaTextoTipoDocumentoPedidoImportador(const QString &pCodEmpresa,
                                                      const QString &pTipoPedido,
                                                      const QString &pCodPedido);

    /// Whether the order already has a receivable, a cash or bank movement, a cheque or a credit
    /// use.
    bool gerouFinanceiro(const QString &pCodempresa, const QString &pTipopedido,
                         const QString &pCodpedido);
    bool gerouFinanceiro(const TPedidoc &pPedido);
    bool gerouFinanceiro(const TPedidoImportador &pPedido, bool pPrevenda);
    /// Whether the named financial table holds a record of the order; any other name: false.
    bool gerouFinanceiroPreVenda(const QString &pCodempresa, const QString &pTipopedido,
                                 const QString &pCodpedido, const QString &pCodcliente,
                                 const QString &ptabela);
    /// 1 when the payment's DAV gave change, 2 when it gave credit and no change, else 0.
    int davGerouTrocoCredito(const TFormaPagamentoPelvora &pFormaPagamento);

    /// The order's reservations (headers and items, lots, and serials when asked), in the
    /// caller's transaction on pConexao; nothing when it has no reservation header.
    void ExcluiReservaPedido(TFbConexao &pConexao, const QString &pCodempresa,
                             const QString &pTipoPedido, const QString &pCodPedido, bool pIsDav,
                             bool pExcluiReservaSerie);
    QString VerificaPedidoDuplicadoPortoSeguro(const QString &pCodDAV);
    bool ApagaPedidoDuplicadoPortoSeguro(const QString &pCodempresa, const QString &pTipopedido,
                                         const QString &pCodpedido);
    /// Whether the stored order differs from the sale (cancelled, total, item count).
    bool VerificaSeHouveAlteracaoNoPedido(const TVenda *pVenda, bool pPreVenda, bool &pCancelado);

private:
    bool ExcluiReservaOrcamento(const TOrcitem &pItem);
    TFbConexao &conexao() const;

    std::unique_ptr<TTotais> vTotais;
};
