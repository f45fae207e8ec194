#pragma once
// The sale business object: a sale held in memory reaches the database as a DAV through it
// (numbering, header, complement, payments, closing record, table freights), leaves the
// fiscal-printer registers D2 to D4 and the mirror rows behind, passes through the states of a
// stored DAV (in use, invoiced, cancelled, deleted) and answers the checks the invoicing asks.
// No operation starts, confirms or cancels a transaction: the processors do, around them. Only
// the deletion of a DAV opens its own when its caller has none.
#include "sales/UVenda.h"
#include "invoicing/model/UNfsaidc.h"
#include "sales/model/UGravaLog.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class IItemBOVenda;
class TColDavpv_credito;
class TColPedidocfretes;
class TColVendaNF;
class TFbConexao;
class TPedidoi;
class TVendaNF;

class TVendaBO
{
public:
    /// On the shared connection, created on first use and kept for the run.
    static TVendaBO &getInstancia();
    static TVendaBO &get() { return getInstancia(); }

    /// Without an item business object it takes the one installed, else the program's own.
    explicit TVendaBO(TFbConexao &pConexao, std::shared_ptr<IItemBOVenda> pItemBO = nullptr);

    /// Makes the item business object of each new sale business object on its connection.
    using TFabricaItemBO = std::function<std::shared_ptr<IItemBOVenda>(TFbConexao &)>;
    static void DefineFabricaItemBO(TFabricaItemBO pFabrica);

    /// The item business object; a step that needs it raises after pLimpaTudo.
    const std::shared_ptr<IItemBOVenda> &ItemBO() const { return m_itemBO; }
    void ItemBO(std::shared_ptr<IItemBOVenda> p) { m_itemBO = std::move(p); }
    TFbConexao &Conexao() const { return *m_conexao; }
    void Conexao(TFbConexao &p) { m_conexao = &p; }
    /// Lets the item business object go.
    void pLimpaTudo();

    // Numbering and saving
    /// Next DAV number of the branch: 9 digits from "GEN_DAV" + branch (DAV, quotation and
    /// billed DAV), 10 from "GEN_PREVENDA" + branch (pre-sale). The DAV sequence starts again
    /// after 999999999, the pre-sale one after 9999999999; a billed DAV never restarts it.
    QString GetGenerator(const QString &pCodEmpresa, TTipoDePedido pTipoDav);
    int GetIdItem();
    /// Numbers the sale (DAV number from its processor, the branch's first free order code) and
    /// inserts header and complement; the header leaves marked in use by this station.
    bool fInserePedidoC(TVenda &pVenda);
    /// The sale's own complement filled from the header; null without one.
    std::shared_ptr<TComppedidoc> fPreparaCabecalhoComplemento(TVenda &pVenda);
    void AtualizaPedidoC(TVenda &pVenda);
    /// Replaces every payment part of the DAV with what the sale holds.
    bool fInserePagamentos(TVenda &pVenda);
    std::optional<TColDavpv_credito> fPreparaPagamentoCredito(const TVenda &pVenda);
    bool atualizaCredito(TVenda &pVenda);
    void GravaEncerramento(TVenda &pVenda);
    bool FFreteTabelado(TColPedidocfretes &pFretes, bool pGravado, const TPedidoc &pPedido);
    void AtualizaReservaC(TVenda &pVenda);
    void IncrementaVezesImpresso(TVenda &pVenda);

    // Fiscal-printer registers and mirrors
    void GravaRegistroD2(TVenda &pVenda);
    void GravaRegistroD3(TItem &pItem);
    void GravaRegistroD4(TItem &pItem, TOperacao pOperacao, const TGravaLog *PLogAntigo);
    std::optional<TGravaLog> RetornaD3Antigo(TFbConexao &pConexao, const QString &pEmpresa,
                                             const QString &pNumdav, const QString &pCodprod);
    /// Renumbers the items (cancelled ones get -1) and writes their D3 rows again.
    bool AjustaSequencialDAV(TVenda *pVenda);
    void PGeraEspelhoPedidoC(TVenda &pVenda, TOperacao VpOperacao);
    void PGeraEspelhoPedidoI(const TPedidoi &PPedidoI, TItem &pItem, TOperacao VpOperacao);
    QStringList MontaLayoutEspelhoPedidoC(TVenda &pVenda);
    QStringList MontaLayoutEspelhoPedidoI(TItem &pItem, const QString &pCancelado);
    TGravaLog fPreparaLogRegistroD3(TItem &pItem);

    // Life cycle
    /// "S" (after trimming, upper case only) marks the DAV in use by this station; anything
    /// else releases it.
    bool AtualizaUsoDoDAV(TVenda *pVenda, const QString &pOpcao);
    QString VerificaUsoDoDAV(const QString &pEmpresa, const QString &pTipoPedido,
                             const QString &pCodPedido, const QString &pCodCliente,
                             const QString &pCodigoDAV, TRegistroEmUso &pRegistroEmUso);
    QString VerificaUsoDoDAV(TVenda &pVenda, TRegistroEmUso &pRegistroEmUso);
    /// After the invoicing order of type "51" made from the DAV is cancelled: each DAV item with
    /// a counterpart in that order takes its stock holder, the order item's reservation is
    /// removed and the DAV item is reserved again. Runs in the caller's transaction.
    void RefazReservaDAV(const QString &pCodEmpresa, const QString &pCodPedido,
                         const QString &pCodEmpNF, const QString &pCodPedNF, bool pEstoqueBaixado);
    bool MontaLogPedidoEntrega(TVenda *pVenda, const QString &pUsuario);
    bool VerificaSeTodosItensEstaoCancelados(const TColItens *pItens);
    bool AtualizaCampoFaturadoNoDAV(const QString &pOpcao, const QString &pCodEmp,
                                    const QString &pCodPed);
    bool AtualizaDataFaturamentoDAV(const QDateTime &pDtFatura, const QString &pCodEmp,
                                    const QString &pCodPed);
    bool ExclusaoLogicaDePrevenda(const QString &pCodEmp, const QString &pCodPed,
                                  const QString &pUsuario);
    void PExcluiFormasDePagamento(const QString &pCodEmpresa, const QString &VpIdDavPv,
                                  const TColPagamentos *VpPagamentos, TFbConexao &VpConexao);
    /// Deletes (0) or cancels as a pre-sale (1; other values delete the header rows but keep the
    /// items) the stored DAV: its reservations with their lots and serials, items, header,
    /// mirror, payments, closing record, lost sales and environment documents, audited. A DAV
    /// made from an old quotation only deletes that quotation. All in one transaction, the
    /// caller's when it has one: a failure leaves every row and raises the reason. True.
    bool ExcluiDAV(TVenda &pVenda, int pAcaoAoExcluir);
    /// Deletes the old quotation the DAV came from, on the shared connection.
    bool ExcluiOrcamentoAntigo(TVenda &pVenda);
    /// A document turned into a DAV: its number, its validity and the audit.
    void GeraInformacoesDAV(TVenda &pVenda, const QString &pTabela, const QString &pChaveLog);
    bool IsPedidoExcluido(const TVenda *pVenda);
    int ConsultaImpressoes(const TVenda *pVenda);
    bool AtualizaVezesImpresso(const TVenda *pVenda, int xImpressoes);

    // Checks
    double CalculaQuantidadeVolumeTransporte(const TVenda &pVenda);
    double CalculaPesoTransporte(const TVenda &pVenda);
    /// The outgoing invoice, without items, a delivery note refers to; none when absent.
    std::optional<TNfsaidc> BuscaNotaRemessa(const QString &pCodEmpresa,
                                             const QString &pCodCliente, const QString &pNumNf,
                                             const QString &pSerie);
    bool NotaRemessaDisponivel(const QString &pCodEmpresa, const QString &pCodCliente,
                               const QString &pNumNf, const QString &pSerie);
    bool GravaDocumentosAmbiente(TItem *pItem, TOperacao pOperacao);
    /// Whether every item of the sales being invoiced (the list when given, else pVenda) that
    /// needs a benefit code in the branch's state has one; each item missing one, and each item
    /// without an ICMS tax situation, goes to the message list.
    static bool VerficaCodigoBeneficioProduto(const TColVendaNF *pColVendas, TVendaNF *pVenda);
    /// Lists, as information, each item whose product has a benefit code in the branch's state.
    static void ListaProdutosComCodigoBeneficio(const TColVendaNF *pColVendas, TVendaNF *pVenda);
    bool validaOperacaoPerfilImposto(const QString &pCodEmpresa, const QString &pCodProd,
                                     const QString &pCodOper);
    bool validaEstoque(TVenda &pVenda, const QString &pCodTipoOperacao, bool pAvisa);
    /// Rewrites the staggered commission of each stored item of a DAV whose operation pays
    /// commission; false only for a blank key.
    bool atualizaPercentualComissaoEscalonada(const QString &pCodempresa,
                                              const QString &pTipopedido,
                                              const QString &pCodpedido);

    // Reading a DAV back
    /// The sale of a stored header (kept, not copied): its kind (tpNenhum: from the header's
    /// Tipodav, "F" when blank) and processor, items, reservation, complement, freights,
    /// payments, parameters, kit documents and NFS-e city.
    std::shared_ptr<TVenda> FConsultaVenda(std::shared_ptr<TPedidoc> VfCabecalho,
                                           TProcCallback pAposGravarCabecalho,
                                           TTipoDePedido pTipoPedido,
                                           bool pDesconsiderarItensExcluidos);
    /// The stored payment parts of a DAV; an offline PIX already refused (status 4) is left out.
    std::shared_ptr<TColPagamentos> FConsultaPagamentos(TFbConexao &VfConexao,
                                                        const QString &pCodEmpresa,
                                                        const QString &VfCoddav,
                                                        const QDateTime &pDataEmissao,
                                                        const QDateTime &pDataEntrega,
                                                        const QDateTime &pDataFaturamento);
    /// The payments of a document settled at the point of sale and never a DAV, from its closing
    /// record and the receivables, bank movement and cheque the closing produced; empty without
    /// a closing record.
    std::shared_ptr<TColPagamentos> ConsultaPagamentosPDV(TFbConexao &pConexao,
                                                          const QString &pCodEmpresa,
                                                          const QString &pTipoPedido,
                                                          const QString &pCodPedido,
                                                          const QString &pCodCliente);
    /// The stored items of the header's order (only those of the product and grade when both are
    /// given), in a list of the order's sale read back from a copy of the header: the list keeps
    /// that sale alive, and the caller's header is left as it was. Null without a header or
    /// without items.
    std::shared_ptr<TColItens> RetornaItensVenda(const TPedidoc *pCabecalho,
                                                 const QString &pCodProd,
                                                 const QString &pCodgrade);
    std::shared_ptr<TReservasc> fRetornaReservaC(const TPedidoc &pedido, TFbConexao &pConexao);

private:
    IItemBOVenda &itemBO() const;
    void pPreparaDocumentosAmbiente(TItem &pItem);
    void gravaPagamentos(TVenda &pVenda, const QString &pCodEmpresa, const QString &pDav);
    TGravaLog preparaRegistroItem(TItem &pItem);

    TFbConexao *m_conexao; // not owned
    std::shared_ptr<IItemBOVenda> m_itemBO;
};
