#pragma once
// Data access of table PEDIDOC, the header of every sales document: keyed reads completed with
// the records the codes name, writes of all columns, the numbering of new orders, the searches
// of documents still to invoice, and the status, in-use and print marks.
// No operation opens a transaction: the caller decides what a failure undoes.
#include "core/data/TCondicao.h"
#include "sales/model/UPedidoc.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TCdopercDaoImpl;
class TClientDataSet;
class TClienteDao;
class TFbConexao;
class TFiliaisDao;
class TPedidoiDaoImpl;
class TQueryBdeDbExpress;
class TTipovendaDao;
class TTransptDao;
class TColDocumentoOrigem;
class TSelecaoDoctoOrigemFiltro;
class TDocumentoOrigem;
class TVenda;
class TVendaPerdidaDao;
class TVendedorDaoImpl;

/// The filter of the coupon listing; dates "dd/mm/yyyy", an empty text sets no condition.
struct TFiltroPedido
{
    QString vFilial;
    QString vCliente;
    QString vDtIni;
    QString vDtFim;
};

class TPedidocDaoImpl
{
public:
    explicit TPedidocDaoImpl(TFbConexao &pConexao);
    ~TPedidocDaoImpl();
    TPedidocDaoImpl(const TPedidocDaoImpl &) = delete;
    TPedidocDaoImpl &operator=(const TPedidocDaoImpl &) = delete;

    /// Whether the database has both DTVALIDADEDOCTO and ID_DAVPV.
    bool Dav() const { return vDav; }

    // Reading

    /// A non-empty pTipodav must match TIPODAV too. Null when no row has the key.
    std::shared_ptr<TPedidoc> FRetorna(const QString &pCodempresa, const QString &pTipopedido,
                                       const QString &pCodpedido, bool pBuscaItens,
                                       const QString &pTipodav = QString(), bool pSysOS = false,
                                       const QString &pOrder = QString(), int pEcfNfce = 0,
                                       bool pBuscaVendaPerdida = false);
    /// The first row the condition selects.
    std::shared_ptr<TPedidoc> FRetorna(const TCondicao &pCondicao, bool pBuscaItens,
                                       bool pBuscaVendaPerdida);
    /// With its items, without lost sales.
    std::shared_ptr<TPedidoc> Retorna(const QString &pCodempresa, const QString &pTipopedido,
                                      const QString &pCodpedido);
    /// Every row the condition selects; none (not an empty list) when there is no row.
    std::optional<TColPedidoc> FRetornaColecao(const TCondicao &pCondicao, bool pBuscaItens);
    bool VerificaExistenciaPedido(const QString &pCodempresa, const QString &pTipopedido,
                                  const QString &pCodpedido);
    /// The operation type of the document; none when the document or the type does not exist.
    std::optional<TCdoperc> RetornaCdoperc(const QString &pCodempresa, const QString &pTipopedido,
                                           const QString &pCodpedido);
    /// The open query of every column of the header (pOpcao) or of the items of a document;
    /// null when no row. Failures raise "Houve um problema ao consultar o pedido ou gerar a
    /// query." + CR + reason + CR + class.
    std::unique_ptr<TQueryBdeDbExpress> FRetornaSQLQueryPedido(bool pOpcao,
                                                               const QString &pCodEmp,
                                                               const QString &pCodPed,
                                                               const QString &pTipPed);
    /// Reads the items again; always true.
    bool FRecarregaItens(TPedidoc &pPedidoc);
    /// Attaches what the codes name, the fiscal kind of a coupon, the items and the lost sales.
    void PreencheCamposComplementares(TPedidoc &pPedidoc, bool pSysOS, bool pBuscaItens,
                                      bool pBuscaVendaPerdida, const QString &pOrder,
                                      int pEcfNfce);
    /// Whether the coupon's fiscal record exists: kind 1 ENCERRA (PDV "00" + code[1..2], coupon
    /// code[3..8]), 2 NFSAIDC, 3 CFESATC by the document's key.
    bool ExisteRegistroFiscal(const QString &pCodempresa, const QString &pTipopedido, int pTipo,
                              const QString &pCodpedido);

    // Writing (failures raise the shared DAO texts of TPedidocDaoImpl)

    /// Copies the linked objects' codes into the header first.
    bool FInsere(TPedidoc &pPedidoc, bool pDavPV = false);
    /// True when a row was inserted.
    bool Insere(const TPedidoc &pPedidoc);
    /// Stops at the first false; the headers before stay written.
    bool FInsereColecao(const TColPedidoc &pPedidoc);
    /// Each header as it stands, in list order; stops at the first false.
    bool InsereLista(const TColPedidoc &pColPedidoc);
    bool FUpdate(TPedidoc &pPedidoc);
    /// The row of the header's own key; true when it was updated.
    bool Atualiza(const TPedidoc &pPedidoc);
    bool FUpdateColecao(const TColPedidoc &pPedidoc);
    /// The header row only; the items stay.
    bool FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                 const QString &pCodpedido);
    /// Binds the parameters of the insert or update that name a column; false for no header.
    static bool PreencheParametros(TQueryBdeDbExpress &pQry, const TPedidoc *pObjeto);
    /// The statements, for the tests that pin them.
    static QString SqlInsere();
    static QString SqlAtualiza();
    static const QStringList &Colunas();

    /// The code of a new order ("51"), eight digits. pAlteraGen: first raise the generator past
    /// the branch's highest order code; a code that is not a number raises, naming it.
    QString RetornaNovoCodPedidoNFe(const QString &pCodEmpresa, bool pAlteraGen);

    // Origins and returns

    /// Whether the customer's document may be the origin of a return: it exists, is not
    /// excluded and, when product and grade are both given, holds them. pTipoPesq 1: only while
    /// no invoice ("51") or coupon ("56") closes it; 0: only once one does. For "51" and "56"
    /// the invoice number and series or the coupon go into pDocumentoSelecionado when given.
    bool ExisteDocumentoOrigem(const QString &pTipoPedido, const QString &pDocumento,
                               const QString &pCodEmpresa, const QString &pCodProd,
                               const QString &pCodGrade, const QString &pCodCliente,
                               TDocumentoOrigem *pDocumentoSelecionado, int pTipoPesq);
    /// The quantity of a product and grade in the document (one item when pId_Item > 0); a
    /// document of a sales-return operation, or without an operation, counts 0.
    double QuantidadePedidoOrigem(const QString &pTipoPedido, const QString &pDocumento,
                                  const QString &pCodEmpresa, const QString &pCodProd,
                                  const QString &pCodGrade, int pId_Item);
    bool ExisteProdutoDocumentoOrigem(const QString &pCodProd, const QString &pCodGrade,
                                      const QString &pCodCliente, const QString &pCodEmpresa,
                                      const QString &pDocumento, const QString &pTipoPedido);
    /// Whether the document is itself an order of a sales-return operation.
    bool DocumentoOrigemDevolucao(const QString &pCodCliente, const QString &pCodEmpresa,
                                  const QString &pDocumento, const QString &pTipoDocto);
    /// Whether a point-of-sale sale was turned into an order or a coupon.
    bool PdvImportadoOutroPedido(const QString &pCodCliente, const QString &pCodEmpresa,
                                 const QString &pDocumento);
    /// Documents with a quantity still to return. pCondicao follows the joins: the WHERE and
    /// GROUP BY 1 to 8. None when no row; an empty list when no row has a balance.
    std::optional<TColDocumentoOrigem> FRetornaColecaoDevolucao(const TCondicao &pCondicao);
    /// One origin document per row with something left to return, without items: sales
    /// documents (ConsultaCompraOuVenda 1) or purchase invoices. Sales, pTipoPesq 0: those closed
    /// by an invoice, a coupon or a SAT coupon; 1: invoiced documents closed by none. A document
    /// imported from a coupon is left out. An empty list when none.
    TColDocumentoOrigem RetornaDevolucoesItem(const TSelecaoDoctoOrigemFiltro &pFiltro,
                                              int pTipoPesq);
    /// The customer's origin documents in pDocumentos (comma-separated type + code, "5100000100"),
    /// each with its items (of pCodProd when given) and their tax codes and rates. An empty
    /// list when none.
    TColDocumentoOrigem RetornaDoctoOrigemPorSerieLote(const QString &pCodCliente,
                                                       const QString &pCodEmpresa,
                                                       const QString &pCodProd,
                                                       const QString &pDocumentos);
    /// The orders that return the goods of invoice pNumNF.
    std::optional<TColPedidoc> FRetornaPedidoDevolucao(const QString &pCodEmpresa,
                                                       const QString &pNumNF);

    // Listings and searches

    /// Documents of one kind still to be invoiced or imported. pDAV_DAVOrcamento 1: no quotation
    /// DAV, 2: only those. With a delivery-control code the period, customer and routes are not
    /// used. pRotas: route codes separated by commas. None when nothing matches.
    std::optional<TColPedidoc> RetornaColecaoPedido(
        const QString &pCodEmpresa, const QString &pTipoPedido, const QString &pCodCliente,
        const QString &pRotas, const QString &pCodContEntrega, const QString &pFaturado,
        const QDate &pDataIni, const QDate &pDataFim, const TEventProgress &pProgresso,
        int pDAV_DAVOrcamento);
    /// The same without the tests on the operation type.
    std::optional<TColPedidoc> RetornaColecaoOrcNovo(
        const QString &pCodEmpresa, const QString &pTipoPedido, const QString &pCodCliente,
        const QString &pRotas, const QString &pCodContEntrega, const QString &pFaturado,
        const QDate &pDataIni, const QDate &pDataFim, const TEventProgress &pProgresso,
        int pDAV_DAVOrcamento);
    /// The same without the tests on the single invoice and on the coupon closing.
    std::optional<TColPedidoc> RetornaColecaoNFCe(
        const QString &pCodEmpresa, const QString &pTipoPedido, const QString &pCodCliente,
        const QString &pRotas, const QString &pCodContEntrega, const QString &pFaturado,
        const QDate &pDataIni, const QDate &pDataFim, const TEventProgress &pProgresso,
        int pDAV_DAVOrcamento);
    /// Invoiced documents that can still go into an NF-e. Dates in the short date format.
    std::optional<TColPedidoc> RetornaColecaoPedido(const TFiltros &pFiltros,
                                                    const TEventProgress &pProgresso);
    /// The WHERE lines of the coupon listing, values as parameters.
    static TCondicao construirFiltro(const TFiltroPedido &pFiltro);
    /// Invoiced coupons not yet in another document or a live NF-e: branch, customer, kind,
    /// number and date.
    std::optional<TColPedidoc> retornaPedidoCupom(const TFiltroPedido &pFiltro);
    /// Light headers with the customer's and seller's names. pCondicao follows the FROM: the joins
    /// of CLIENTE and VENDEND, the WHERE and the ORDER BY.
    std::optional<TColPedidoc> FRetornaColecaoSimplesPesquisa(const TCondicao &pCondicao);
    /// The document to put on a delivery route, when it may go (delivery control on, no delivery
    /// record unless its status is "07", invoiced or as the DAV settings say); with the invoice
    /// number of the order made from it.
    std::shared_ptr<TPedidoc> RetornaPedidoRota(bool pUsaDAV, bool pUsaConferenciaCega,
                                                bool pBuscaItens, const QString &pCodempresa,
                                                const QString &pTipopedido,
                                                const QString &pCodpedido);
    /// Loads the chosen columns of PEDIDOC (names separated by commas, bare or as PEDIDOC.NAME,
    /// or "*") by code into the data set. Failures raise "Não foi possível retornar os
    /// registros." + CR + "Motivo: " + the reason (a database without CODMOTIVONAOVENDA is named).
    void CarregaLista(const QString &pCampos, const TCondicao &pCondicao, TClientDataSet &pClient);
    /// Net purchases (returns subtracted) invoiced since pDataIni. Failures raise "Houve um erro
    /// ao verificar o histórico de compras do cliente." + CR + reason + CR + class.
    double retornaComprasCliente(const QString &pCodCliente, const QDate &pDataIni);

    // Status, in-use and print marks

    bool SetaFaturado(const TVenda &pVenda);
    bool SetaFaturado(const TPedidoc &pPedidoc);
    void SetaNaoFaturadoOrcamento(const TPedidoc *pPedidoc);
    /// Every branch.
    bool FAtualizaPedidoBloqueado(const QString &pCodPedido, const QString &pCodCli,
                                  const QString &pTipoPed, const QString &pAutoriza);
    /// Every kind sharing branch and code.
    bool AtualizaStatusPedido(const QString &pCodEmpresa, const QString &pNumPedido,
                              int pStatus1, int pStatus2);
    /// Writes the in-use mark the header holds. Taking it (Registroemuso "S") succeeds only when
    /// the document is free or already held by the same user, in one statement: of two
    /// workstations taking it at once, one gets false. False for a document that does not exist.
    bool setaUsadoPor(const TPedidoc &pPedido);
    /// Marked in use and recorded (USUARIO) under another user than pUsuario.
    bool VerificaPedidoEmUso(const QString &pCodEmpresa, const QString &pTipoPedido,
                             const QString &pCodPedido, const QString &pUsuario);
    QString RetornaUsuarioPedidoEmUso(const QString &pCodEmpresa, const QString &pTipoPedido,
                                      const QString &pCodPedido, const QString &pUsuario);
    bool LimpaRegistroEmUso(const QString &pCodEmpresa, const QString &pTipoPedido,
                            const QString &pCodPedido, const QString &pUsuario);
    bool LimpaRegistroEmUsoOS(const QString &pCodEmpresa, const QString &pUsuario,
                              int pIdOSCabec);
    bool IncrementaVezesImpresso(const TVenda &pVenda);
    bool AtualizaVezesImpresso(const QString &pCodEmpresa, const QString &pTipoPedido,
                               const QString &pCodPedido, int xImpressoes);
    int ConsultaImpressoes(const QString &pCodempresa, const QString &pCodpedido,
                           const QString &pTipopedido);
    double RetornaTotalPedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                              const QString &pCodPedido);
    bool AtualizaTotalPedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                             const QString &pCodPedido, double pTotalPedido);
    /// Stored total, invoiced flag and number of live items; pPreVenda: only with ID_DAVPV.
    TInformacaoPedido VerificaSePedidoFoiAlterado(const QString &pCodEmpresa,
                                                  const QString &pTipoPedido,
                                                  const QString &pCodPedido, bool pPreVenda);
    bool IsPedidoExcluido(const QString &pCodEmpresa, const QString &pTipoPedido,
                          const QString &pCodPedido);
    bool IsPedidoExcluidoOuCancelado(const QString &pCodEmpresa, const QString &pTipoPedido,
                                     const QString &pCodPedido);
    bool AtualizaDataHoraPrioridadeEntrega(const TPedidoc *pCabec);
    /// An item whose product code begins with "P" or "S".
    bool PedidoPossuiItemAvulso(const QString &pCodEmpresa, const QString &pTipoPedido,
                                const QString &pCodPedido);
    bool ExistemItensAEntregarPorPedido(const QString &pCodemp, const QString &pCodprd,
                                        const QString &pCodped, const QString &pTipped);
    bool verificaPedidoFornecedor(const QString &pCodEmpresa, const QString &pTipoPedido,
                                  const QString &pCodPedido, const QString &pCodFornece);
    bool VariosPedidosGeradaPorPedidoOS(const QString &pCodEmp, const QString &pNumNf,
                                        const QString &pSerie);

    // Import and destination links

    /// Whether another document (pIgnoraTipo55: of a kind other than "55") was imported from it.
    bool VerificaPedidoImportado(const QString &pCodEmpresa, const QString &pTipoPedido,
                                 const QString &pCodPedido, bool pIgnoraTipo55);
    /// The code of a document imported from it; empty when none.
    QString VerificaPedidoImportado(const QString &pCodEmpresa, const QString &pTipoPedido,
                                    const QString &pCodPedido, const QString &pRotina);
    /// Branch, kind and code of the document it was imported from, joined; empty when none.
    QString RetornaPedidoImportado(const QString &pCodemp, const QString &pCodped,
                                   const QString &pTipped);
    /// The first document imported from it: code, kind and branch only.
    std::shared_ptr<TPedidoc> RetornaPedidoImportadoDAV(const QString &pCodempresa,
                                                        const QString &pCodpedido,
                                                        const QString &pTipopedido);
    /// The latest document imported from the header; empty texts and 0 when none.
    TPedidoImportador RetornaPedidoImportador(const TPedidoc &pPedidoC);
    /// The quotation DAV it was imported from, when no other document was imported from it.
    std::shared_ptr<TPedidoc> RetornaPedidoImportadoOrc(const QString &pCodempresa,
                                                        const QString &pCodpedido,
                                                        const QString &pTipopedido);
    /// The fiscal kind of the document imported from it; tdNenhum on any failure.
    TTipoDocumentoPedido BuscaDocumento(const QString &pCodEmpresa, const QString &pTipoPedido,
                                        const QString &pCodPedido);
    /// Part of a multi-order invoice that is not cancelled.
    bool VerificaNfePedi(const QString &pCodEmpresa, const QString &pTipoPedido,
                         const QString &pCodPedido);
    /// The code recorded on that invoice; empty when none.
    QString VerificaNfePedi(const QString &pCodEmpresa, const QString &pTipoPedido,
                            const QString &pCodPedido, const QString &pRotina);
    /// "Pré-Venda: ", "NF-e: ", "NFC-e: " or "Cupom: " and the latest document made from it;
    /// empty when none.
    QString RetornaDocumentoDestino(const QString &pCodpedido, const QString &pTipopedido,
                                    const QString &pCodempresa);
    /// One light header per matching item, with the number of its invoice.
    std::optional<TColPedidoc> FRetornaColecaoPedVinculado(const TCondicao &pCondicao);
    /// The pre-sale without an invoice that carries the insurer's DAV code; empty when none.
    QString VerificaPedidoDuplicadoPortoSeguro(const QString &pCodDAV);

private:
    enum class TBusca { Pedido, OrcNovo, NFCe };
    std::optional<TColPedidoc> buscaFaturaveis(TBusca pBusca, const QString &pCodEmpresa,
                                               const QString &pTipoPedido,
                                               const QString &pCodCliente, const QString &pRotas,
                                               const QString &pCodContEntrega,
                                               const QString &pFaturado, const QDate &pDataIni,
                                               const QDate &pDataFim,
                                               const TEventProgress &pProgresso,
                                               int pDAV_DAVOrcamento);
    /// Every row of the query as complete headers with items, reporting progress.
    std::optional<TColPedidoc> leCompletos(TQueryBdeDbExpress &pQry,
                                           const TEventProgress &pProgresso);
    std::optional<TColPedidoc> leColecao(TQueryBdeDbExpress &pQry, bool pBuscaItens,
                                         bool pSysOS, const QString &pOrder, int pEcfNfce,
                                         bool pBuscaVendaPerdida);
    bool grava(const QString &pSql, const TPedidoc &pPedidoc, bool pInsere);
    void PreencheItens(TPedidoc &pPedidoc, bool pSysOS, const QString &pOrder, int pEcfNfce);

    TFiliaisDao &FiliaisDAO();
    TClienteDao &ClienteDAO();
    TVendedorDaoImpl &VendedorDAO();
    TTipovendaDao &TipovendaDAO();
    TCdopercDaoImpl &CdopercDAO();
    TPedidoiDaoImpl &PedidoiDAO();
    TVendaPerdidaDao &VendaPerdidaDAO();
    TTransptDao &TransptDao();

    /// The records the codes name, kept while one search completes its headers: they are shared
    /// by the headers that name the same code.
    struct TCacheLigados;
    TFbConexao &vConexao; // not owned
    bool vDav = false;
    TCacheLigados *vCache = nullptr; // only during a search
    std::unique_ptr<TFiliaisDao> vFiliaisDAO;
    std::unique_ptr<TClienteDao> vClienteDAO;
    std::unique_ptr<TVendedorDaoImpl> vVendedorDAO;
    std::unique_ptr<TTipovendaDao> vTipovendaDAO;
    std::unique_ptr<TCdopercDaoImpl> vCdopercDAO;
    std::unique_ptr<TPedidoiDaoImpl> vPedidoiDAO;
    std::unique_ptr<TVendaPerdidaDao> vVendaPerdidaDAO;
    std::unique_ptr<TTransptDao> vTransptDao;
};
