#pragma once
// The goods-receipt business object: a supplier invoice read from its stored header and items
// into the goods-receipt document and saved back, with stock, lots, serials, ICMS-ST outside the
// invoice and the products' last entries; the searches of received invoices. It opens no
// transaction: every writer runs inside the caller's, which the caller cancels on a failure.
#include "finance/payables/UDocupag.h"
#include "finance/payables/UPcontas.h"
#include "invoicing/model/UNfsaidc.h"
#include "parameters/company/UCdoperc.h"
#include "tax/config/UCfop.h"
#include "purchasing/model/UMvconsignacao.h"
#include "purchasing/model/UMvconsignacaolote.h"
#include "purchasing/model/UNfentrc.h"
#include "purchasing/model/UNotaEntrada.h"
#include "purchasing/model/UOccabec.h"
#include "purchasing/model/UProjetoc.h"

#include <QString>

#include <functional>
#include <optional>

class TFbConexao;
class TNfentri;
class TProduto;

class TEntradaProdutosBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TEntradaProdutosBO &getInstancia();
    static TEntradaProdutosBO &get() { return getInstancia(); }
    explicit TEntradaProdutosBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The received invoices of the branch and the supplier (each when given); with both dates
    /// ("dd/mm/yyyy") those issued (pPorEmissao) or entered between them; with a number, those
    /// whose NUMERONF or NUMERONFORIGINAL holds it. None when nothing matches.
    std::optional<TColNfentrc> RetornaListaNotas(const QString &pCodEmpresa,
                                                 const QString &pCodFornec,
                                                 const QString &pDtIni, const QString &pDtFim,
                                                 bool pPorEmissao,
                                                 const QString &pNumeroNota) const;

    /// The first received invoice whose CHAVENFE is the key, in any branch; none without one.
    std::optional<TNfentrc> RetornaNfEntrc(const QString &pChaveAcesso) const;
    std::optional<TNfentrc> RetornaNfEntrc(const QString &pCodEmpresa, const QString &pNumeroNf,
                                           const QString &pCodFornec) const;

    /// Refusals of a product check go to the caller, which shows them; a BO shows no box.
    using TCallBack = std::function<void(const QString &pMensagem)>;

    /// Whether the product may be moved: it exists, is active, is not blocked (when
    /// pValidaBloqueado) and is not a kit, whose components move instead. The first refusal goes
    /// to pCallBack.
    bool ValidaProduto(const TProduto *pProduto, const TCallBack &pCallBack,
                       bool pValidaBloqueado = true) const;

    // Header. The documents returned belong to the caller.
    /// The document of the stored header, with its loose instalments; an empty document (blank
    /// Documento) when there is none.
    TNotaEntrada RetornaNota(const QString &pCodEmpresa, const QString &pNumNF,
                             const QString &pCodFornec) const;
    /// A document built from the header; only the items of that product and grade when given.
    TNotaEntrada MontaObjNota(const TNfentrc *pNfEntrc, const QString &pCodProd,
                              const QString &pCodGrade) const;
    std::optional<TNotaEntrada> RetornaNotaPorChaveDeAcesso(const QString &pCodEmp,
                                                            const QString &pChvNfe) const;
    /// The latest entry holding the product and grade, with only those items.
    std::optional<TNotaEntrada> UltimaEntrada(const QString &pCodProd,
                                              const QString &pCodGrade) const;
    std::optional<TNotaEntrada> RetornaPenultimaEntrada(const QString &pCodProd,
                                                        const QString &pCodGrade) const;
    /// Writes the header, its instalments and freight document, its items and the audit row; a
    /// new header takes a NUMORD from G_NUMORD when it has none. Raises on any failure.
    /// A warning that does not stop the save (a return of consigned goods from a supplier linked
    /// to no customer) goes to pCallBack.
    bool GravaCabecalho(TNotaEntrada &pNota, const TCallBack &pCallBack = {}) const;
    bool AtualizaTipoDoc(TNotaEntrada &pNota, const QString &pTipoDoc) const;
    /// Writes only the access key of the stored header; nothing when there is none.
    bool AtualizaChaveAcesso(const TNotaEntrada &pNota) const;

    // Items.
    bool CarregaItens(TNotaEntrada &pNota, const QString &pCodProd,
                      const QString &pCodGrade) const;
    /// Saves every item with a product code, with what each one moves. Raises on any failure.
    bool GravaItens(TNotaEntrada &pNota, const TCallBack &pCallBack = {}) const;
    /// The neutral grade "0000" for a product that has no grades of its own.
    static bool DefineGradePadrao(TItemEntrada &pItem);
    /// The grade of pCodGrade with its description; the neutral grade for products without.
    void DefineGradeItem(TItemEntrada &pItem, const QString &pCodGrade) const;
    void DefineGradePorReferencia(TItemEntrada &pItem) const;
    /// Whether another item (other ItemIndex) has the same product, grade and CFOP.
    static bool ValidaItemRepetido(const TItemEntrada &pItem, const TNotaEntrada &pNota);
    /// Whether the quantity fits the product's active tanks (a quantity of 0 always does).
    bool ValidaCapacidadeTanque(const QString &pCodProd, double pQuantidade) const;
    /// False, naming them, when stored items have an entry unit other than the exit unit
    /// without a usable conversion factor.
    bool ValidaFatorConversao(const TNotaEntrada &pNota, const TCallBack &pCallBack) const;
    /// True when a serial of the entry is blocked (only under serial control).
    bool VerificaSeriesBloqueadas(const TNotaEntrada &pNota, const TCallBack &pCallBack) const;
    std::optional<TProduto> BuscaProduto(const QString &pCodprod) const;

    // Checks and look-ups of the header. Each refusal goes to pCallBack, when given.
    std::optional<TCdoperc> RetornaCodOper(const QString &pCodOper) const;
    /// The operation types of kind 9 by description; with a user, those linked to the user (all
    /// of kind 9 when none is linked).
    TColCdoperc RetornaListaCodOper(const QString &pUsuario) const;
    std::optional<TCfop> BuscaCFOP(const QString &pCFOP) const;
    /// The four CFOPs: registered, of an entry, not repeated, of the direction the supplier's
    /// state asks for.
    bool ValidaCFOP(const TNotaEntrada &pNota, const TCallBack &pCallBack) const;
    bool ValidaFornecedor(const TNotaEntrada &pNota, const TCallBack &pCallBack) const;
    bool ValidaModeloNF(const QString &pModelo, const TCallBack &pCallBack) const;
    /// Gives a new entry whose printed number the supplier already used the next letter (123A,
    /// 123B... 123Z); false when no letter is left.
    bool ProxNumNFDuplicado(TNotaEntrada &pNota) const;
    static QString TrataNumNfOriginal(const QString &pDocumento);
    /// True when another entry of the session's branch (not pNotaAtual) has the key.
    bool ChaveAcessoJaInformada(const QString &pChaveAcesso, const QString &pNotaAtual,
                                const TCallBack &pCallBack) const;
    /// False when the entry date is outside the open period of the tax books.
    bool ValidaPeriodoLancLivros(const TNotaEntrada &pNota, const TCallBack &pCallBack) const;
    /// True (blocked) when an entry that moves the cash is dated outside the cash period.
    bool VerificaPeriodoLancamentoCaixa(const TNotaEntrada &pNota,
                                        const TCallBack &pCallBack) const;
    std::optional<TPcontas> RetornaContaCaixa(const QString &pCodContaCxa) const;
    /// Cash accounts (codes of seven characters) by description; debit ones unless pExibeTodas.
    TColPcontas RetornaListaContasCaixa(bool pExibeTodas) const;
    std::optional<TProjetoc> RetornaProjeto(const QString &pCodEmpresa, int pCodProjeto) const;
    TColCentrocusto RetornaListaCentroCusto() const;
    /// The state's internal ICMS rate; 0 for a state that is not registered.
    double RetornaAliqICMSUF(const QString &pUF) const;
    int BuscaQtdNotasTransferencia(const QString &pCnpj, const QString &pCodEmpresa) const;
    /// True when the supplier is the product's main one, or the product does not exist.
    bool VerificaFornecedorPrincipal(const QString &pCodProd, const QString &pCodFornec) const;

    // Returns of sold goods: the origin invoice (the firm's outgoing invoice DocOrigem) and the
    // checks of a return against it.
    std::optional<TNfsaidc> RetornaNfOrigem(const TNotaEntrada &pNota,
                                            const QString &pSerieDocOrigem) const;
    /// The session branch's invoices of the customer (when given) issued between the dates
    /// ("dd/mm/yyyy", both given), with their items; none when none.
    std::optional<TColNfsaidc> RetornaListaNfOrigem(const QString &pCodCliente,
                                                    const QString &pDtIni,
                                                    const QString &pDtFim) const;
    bool NotaOriginalPossuiKit(const TNfsaidc &pNotaOrigem, const TCallBack &pCallBack) const;
    /// True when a receivable of the origin invoice blocks the action ("I" including, "A"
    /// altering, "E" deleting the return).
    bool NotaOriginalReceberLiquidado(const TNfsaidc &pNotaOrigem, const QString &pAcao,
                                      const TCallBack &pCallBack) const;
    bool ExisteReceberComProrrogacao(const TNfsaidc *pNfOrigem) const;
    bool VerificaProdutoDevolvido(const TItemEntrada &pItem, const TNfsaidc &pNfOrigem,
                                  const TCallBack &pCallBack) const;
    /// False when the item's quantity exceeds, at four decimals, the origin's of the product.
    bool VerificaQtdDevolucao(const TItemEntrada &pItem, const TNfsaidc &pNfOrigem,
                              const TCallBack &pCallBack) const;
    /// False, raising the item's quantity to it, when sales documents already took more of the
    /// return than the item holds.
    bool VerificaQtdDevolvida(TItemEntrada &pItem, const TNotaEntrada &pNota,
                              const TCallBack &pCallBack) const;
    bool VerificaNfDevolvida(const TNotaEntrada &pNota) const;

    // Finishing and deleting. A deletion that answers false or raises leaves what it already
    // did to the caller's transaction, which the caller cancels.
    /// Writes the finished mark and the exempt and other ICMS/IPI totals of the stored header.
    bool FinalizaNota(const TNotaEntrada &pNota) const;
    /// True (blocked) when a payable of the entry was liquidated.
    bool PagarLiquidado(const TNotaEntrada *pNota, const TCallBack &pCallBack) const;
    bool ValidaExclusaoItem(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                            const TCallBack &pCallBack) const;
    /// Deletes the item of pNota.Itens with what it moved and takes it out of the list; with
    /// pRetornaPrecoCusto the product's previous cost comes back (products whose cost could not
    /// are added to pProdNaoRetornouCusto).
    bool ExcluiItem(TNotaEntrada &pNota, TItemEntrada &pItem, bool pRetornaPrecoCusto,
                    QString &pProdNaoRetornouCusto, const TCallBack &pCallBack) const;
    bool ValidaExclusaoCabecalho(const TNotaEntrada &pNota, const TCallBack &pCallBack) const;
    /// Deletes the entry with everything it wrote.
    bool ExcluiNota(TNotaEntrada &pNota, bool pRetornaPrecoCusto,
                    const TCallBack &pCallBack) const;
    /// Appends the items of the purchase order (those of a deactivated grade left out) with
    /// product, taxes, CFOP, quantity and prices in the system's currency.
    bool ProcessaEntradaOrdemCompraItens(TNotaEntrada *pNota, const TOccabec *pOrdemCompra) const;
    /// IPI, ICMS base and value from the order's items; the invoice total too with
    /// pConsideraTotalOC, else it stays as it was.
    bool CarregaTotaisOC(TNotaEntrada &pNota, const TOccabec &pOC, bool pConsideraTotalOC) const;
    /// Appends each payable as an instalment of the payment.
    static bool ImportaParcelasDocuPag(const TColDocupag &pColDocuPag,
                                       TCondicaoPagamento &pPagamento);
    /// Turns the pre-entry of the key into an entry: its stock is written and its mark cleared.
    bool AtualizaNotaComPreEntrada(const QString &pCodEmp, const QString &pChvNfe) const;

private:
    void CarregaDadosPagar(TNotaEntrada &pNota) const;
    void CarregaGradeItem(TItemEntrada &pItem, const QString &pCodGrade) const;
    void CarregaSeriesItem(const TNfentri &pLinha, TItemEntrada &pItem) const;
    void CarregaLotesItem(const TNfentri &pLinha, TItemEntrada &pItem) const;
    void CarregaLotesConsignacao(const TNotaEntrada &pNota, const TNfentri &pLinha,
                                 TItemEntrada &pItem) const;
    void CarregaItemSTFora(const TNotaEntrada &pNota, TItemEntrada &pItem) const;
    void GravaItemSTFora(const TNotaEntrada &pNota, const TItemEntrada &pItem) const;
    void AtualizaUltimasEntradas(const TNotaEntrada &pNota, TItemEntrada &pItem) const;
    void GravaParcelasAvulsas(const TNfentrc &pNfEntrc) const;
    // Consignment movements of a new item, in this order, and their undoing on deletion.
    bool GravaMovimentoLotes(const TNotaEntrada &pNota, const TItemEntrada &pItem) const;
    bool GravaFaturamentoConsignacao(const TNotaEntrada &pNota, const TItemEntrada &pItem) const;
    bool GravaEntradaConsignacao(const TNotaEntrada &pNota, const TItemEntrada &pItem) const;
    bool GravaDevolucaoConsignacao(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                                   const TCallBack &pCallBack) const;
    bool ValidaExclusaoEntradaConsignacao(const QString &pCodFornec, const QString &pDocumento,
                                          const TCallBack &pCallBack, double pQuantidade,
                                          const QString &pCodGrade,
                                          const QString &pCodProd) const;
    bool ExcluiFaturamentoConsignacao(const TNotaEntrada &pNota, const TItemEntrada &pItem) const;
    bool ExcluiEntradaConsignacao(const TNotaEntrada &pNota, const TItemEntrada &pItem) const;
    bool ExcluiDevolucaoConsignacao(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                                    const TCallBack &pCallBack) const;
    bool ExcluiMovimentoLotes(const TNotaEntrada &pNota, const TItemEntrada &pItem) const;
    void GravaMovimentoConsignacao(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                                   const QString &pTipoMov, int pIdConsignacao) const;
    TMvconsignacao CriaMovimentoConsignacao(const TNotaEntrada &pNota, const QString &pTipoMov,
                                            int pIdConsignacao, double pQuantidade) const;
    TMvconsignacaolote CriaMovimentoConsignacaoLote(const QString &pCodLote, int pIdMovimento,
                                                    double pQuantidade) const;
    bool AtualizaSituacaoConsignacao(int pIdConsignacao, int pSituacao) const;
    std::optional<TNotaEntrada> notaDaPosicao(const QString &pCodProd, const QString &pCodGrade,
                                              const QString &pOrdem, int pPosicao) const;

    TFbConexao &vConexao; // not owned
};
