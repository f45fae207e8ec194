#pragma once
// The payment-form business object: turns the payment forms of a document into finance records
// and removes them again: the finance records of an invoiced sale (cash, credits, agreements,
// cheques, bank, financing, digital payments and receivables), the payables, cash and freight of
// a goods receipt and their reversal, returns and credits.
#include "finance/payables/UDocupag.h"
#include "finance/payables/UDocupagfatura.h"
#include "finance/payments/UTipodoc.h"
#include "finance/payments/classCondicaoPagamento.h"
#include "finance/receivables/UDocurec.h"
#include "parameters/company/UCdoperc.h"
#include "parameters/company/UParatlm.h"
#include "sales/payments/UCondpag.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class TFbConexao;
class TFormaPagamentoPelvora;
class TNfsaidc;
class TNotaEntrada;
class TPagamentoDigital;
class TPedidoc;
class TSessao;
class TVendaNF;

class TFormaPagamentoBO
{
public:
    using TEspera = std::function<void(std::chrono::milliseconds)>;

    /// The one instance of the run, made on the first call with that connection; later calls
    /// ignore both arguments.
    static TFormaPagamentoBO &getInstancia(TFbConexao &pConexao, const QString &pCodEmpresa);
    /// Reads PARATLM once.
    TFormaPagamentoBO(TFbConexao &pConexao, TSessao &pSessao);

    /// The pause before the cash row of an invoice (a real sleep by default).
    void DefineEspera(TEspera pEspera) { m_espera = std::move(pEspera); }

    /// Writes the finance records of an invoiced sale from its payment summary: cash, the
    /// invoicing closure, credits used, agreements, cheques, bank deposits, financing, digital
    /// payments, the invoice's receivables and the fiscal-printer A2 totals, all in one
    /// transaction (the caller's when one is open). pFormaPagamentoImportado is the summary of a
    /// document the invoice imports, or null; pValidaIntegracao 1 books the digital payments on
    /// the bank whatever INTBAN says. Raises for an operation type that does not exist, and
    /// "Ocorreu um erro ao gerar forma de pagamento:" with the step's own message for a failure,
    /// nothing of the sale written.
    void GeraFormaPagamento(TFormaPagamentoPelvora &pFormaPagamento, TVendaNF &pVenda,
                            const TFormaPagamentoPelvora *pFormaPagamentoImportado,
                            bool pNfVarPedSomenteServico, int pValidaIntegracao);
    /// The receivable terms of the invoice built by the last sale generation.
    const TCondicaoPagamento &DadosCondPagto() const { return vDadosCondPagto; }

    /// The series as an integer (0 for a series starting with a letter A to Z) followed by the
    /// invoice number zero-filled to 7 digits; '' when either is empty. Raises for a text that
    /// is not an integer.
    QString RetornaNumDocNFe(const QString &pNumeroNF, const QString &pSerie) const;

    /// Whether a document may be imported into an invoice whose operation type (pCdoperc) handles
    /// finance differently from the document's own: '' when it may, else the reason.
    QString validaImportaFinanceiro(const TCdoperc *pCdoperc, const TPedidoc *pPedidoc) const;

    /// One cash row from plain values; nothing, and no message, without a cash account or a
    /// movement number.
    void GeraCaixa(const QString &pCodEmp, const QString &pContaCxa, const QString &pHistorico,
                   const QString &pNumOrd, const QString &pDC, const QString &pNumDocOrig,
                   const QString &pLancAvulso, const QString &pCodEmpDesp,
                   const QString &pSimulado, const QDateTime &pDataMov, double pValorMov) const;

    /// Stores the digital payments of the invoice once and, with INTBAN "2" or pValidaIntegracao
    /// 1, books them (and their wallet fee) on the wallet's bank account in place of the bank rows
    /// of the documents invoiced. Raises when a wallet or its bank account is missing.
    void GeraPagtoDigital(TFormaPagamentoPelvora &pFormaPagamento,
                          const TFormaPagamentoPelvora *pFormaPagamentoImportado,
                          const QString &pIntBan, int pValidaIntegracao) const;

    /// Replaces the payables, the purchase order's remaining payables, the cash row and the
    /// freight payable of a receipt, inside the caller's transaction. pConfirmaCaixa is the
    /// user's answer, asked before the transaction, to generating cash for an operation whose
    /// INTCXA is "3". Returns the warnings to show once the caller's transaction has ended.
    /// Raises when the payables generation is refused.
    QStringList GeraFormaPagamento(TNotaEntrada &pNota, bool pConfirmaCaixa) const;
    /// Removes the payables, the cash rows and the accounting of a receipt; the first refusal
    /// stops the rest. Always true.
    bool ExcluiFinanceiroEntrada(const TNotaEntrada &pNota) const;
    /// True when the receipt's payables were gathered into a supplier invoice (fatura); when
    /// the invoice's number is known, pCallBack gets the message that names it.
    bool VerificaDocumentoAgrupado(const QString &pTipoDoctoPagar, const QString &pNumeroNf,
                                   const QString &pCodFornecedor,
                                   const std::function<void(const QString &)> &pCallBack) const;
    std::optional<TCondpag> RetornaCondPag(const QString &pCodPrazo) const;
    std::optional<TColCondpag> RetornaListaCondPag() const;
    std::optional<TColTipodoc> RetornaListaTipoDoc() const;
    std::optional<TDocupagfatura> BuscaDocPagAgrupado(const QString &pDocumento,
                                                      const QString &pCodEmpresa,
                                                      const QString &pTipoDocto,
                                                      const QString &pCodFornec) const;
    /// True when the date lies in the logged branch's cash period, or the branch has none.
    bool VerificaPeriodoLancamentoCaixa(const QDateTime &pDataMovimento) const;
    std::optional<TDocupag> BuscaDocumentoPagar(const QString &pDocumento,
                                                const QString &pCodEmpresa,
                                                const QString &pTipoDocto,
                                                const QString &pCodFornec) const;
    /// The payables of a movement number, of every branch when pCodEmpresa is empty.
    std::optional<TColDocupag> BuscaDocumentosPagar(const QString &pCodEmpresa,
                                                    const QString &pNumOrd) const;
    /// The accounting entries of the receipt and its future-accounting rows.
    void ExcluiContabilidade(const TNotaEntrada &pNota) const;
    /// Spreads the receipt's total over the open receivables of the invoice of origin, each
    /// capped at its balance, as "09" movements; an excess over the open balance is refused.
    void GeraDevolucaoReceber(const TNotaEntrada &pNota, const TNfsaidc *pNotaOrigem) const;
    /// Takes back the receipt's "09" movements from the open receivables of the invoice of
    /// origin, setting them open again.
    void ExcluiDevolucaoReceber(const TNotaEntrada &pNota, const TNfsaidc *pNotaOrigem) const;
    std::optional<TColDocurec> BuscaDocumentosReceber(const QString &pCodEmpresa,
                                                      const QString &pNumDocOrig) const;
    /// Replaces the credit of the receipt given to the supplier's customer. Always false.
    bool GeraCreditoEntrada(const TNotaEntrada &pNota) const;
    /// A credit of pValor to the customer of the sale. True when written.
    bool GeraCreditoDevolucao(const TVendaNF &pVenda, double pValor) const;

private:
    void excluiCaixaVenda(const TFormaPagamentoPelvora &pFp) const;
    void geraCaixaVenda(const TFormaPagamentoPelvora &pFp) const;
    void geraCreditoVenda(const TFormaPagamentoPelvora &pFp) const;
    void geraConvenioVenda(TFormaPagamentoPelvora &pFp, bool pGeraReceber) const;
    void geraChequeVenda(const TFormaPagamentoPelvora &pFp) const;
    void geraBancoVenda(const TFormaPagamentoPelvora &pFp,
                        const TFormaPagamentoPelvora *pFpImportado) const;
    void geraFinanciamentoVenda(TFormaPagamentoPelvora &pFp, bool pGeraReceber) const;
    /// The link's own values for a finance company; agent, bank, project and discount for the
    /// other links. A receivable of the invoice itself (tvNull) takes the typed instalments and
    /// replaces the summary's receivable terms.
    struct TDadosReceberVenda
    {
        QString Documento;
        QString TipoDoc;
        QString CodAgente;
        QString CodPrazo;
        int CodProjeto = 0;
        double ValorTotal = 0;
        QString CodAutorizacao;
        QString DoctoAutorizacao;
        QString CodVinculo;
        TVinculo Vinculo = tvNull;
        QString CodPlano;
        QString CodForma;
        double Tac = 0;
        double TacLoja = 0;
        double Seguro = 0;
    };
    TCondicaoPagamento montaCondicaoReceber(const TFormaPagamentoPelvora &pFp,
                                            const TDadosReceberVenda &pDados) const;
    void gravaReceber(TCondicaoPagamento &pCondicao) const;
    void excluiReceberPedidos() const;
    void excluiReceberPedido(const QString &pCodEmpresa, const QString &pCodPedido,
                             const QString &pTipoPedido) const;
    /// Refuses, before deleting anything, a receipt with a settled payable or one of a
    /// concluded project.
    void excluiPagarEntrada(const TNotaEntrada &pNota) const;
    /// Refuses when a cash row of the receipt lies in a closed period.
    void estornaCaixaEntrada(const TNotaEntrada &pNota) const;
    void verificaDocumentosPagarExistentes(const TNotaEntrada &pNota) const;
    void preparaPagarEntrada(TNotaEntrada &pNota) const;
    double retornaValorTotalPagar(const TNotaEntrada &pNota, double pBase) const;
    void geraPagar(TCondicaoPagamento &pCondicao) const;
    void geraPagarRestanteOC(const TNotaEntrada &pNota) const;
    void geraCaixaEntrada(const TNotaEntrada &pNota, bool pConfirmaCaixa,
                          QStringList &pAvisos) const;
    void geraPagarFrete(TNotaEntrada &pNota) const;
    bool projetoConcluido(const QString &pCodEmpresa, int pCodProj) const;
    std::optional<TColDocurec> receberesDaOrigem(const QString &pCodEmpresa,
                                                 const QString &pNumDocOrig,
                                                 bool pSomenteAbertos) const;
    void gravaMovimentoBancarioPagtoDigital(const TPagamentoDigital &pPagamento,
                                            const QString &pNumeroNF,
                                            const QString &pSerie) const;
    QString nomeUsuario() const;

    TFbConexao &vConexao; // not owned
    TSessao &vSessao;     // not owned
    TParatlm vParaTlm;
    TEspera m_espera;
    TVendaNF *vVenda = nullptr; // not owned; the last sale processed
    std::optional<TCdoperc> vCdoperc;
    TCondicaoPagamento vDadosCondPagto;
};

/// The origin number of an issued invoice in the receivables: order type and code, else "VP",
/// the number and the integer series zero-filled to 2 digits (the number alone for a series
/// that is not an integer).
QString numeroOrigemNotaSaida(const TNfsaidc &pNota);

/// The purchase order's remainder spread over the receipt's instalments in proportion to each,
/// in cents, the last taking what is left; empty when the receipt's total is not above 0.
QList<double> rateioRestanteOC(double pRestante, double pTotalNota,
                               const QList<double> &pParcelas);

/// The supplier's document codes of a receipt (DOCTOFORNEC01 to 12 of its header), the empty
/// ones left out; empty when the header does not exist.
QStringList RetornaDocumentosFornecedor(TFbConexao &pConexao, const QString &pCodEmpresa,
                                        const QString &pNumeroNf, const QString &pCodFornecedor);
