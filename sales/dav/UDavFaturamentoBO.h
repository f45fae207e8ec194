#pragma once
// The invoicing of a billed DAV: its stored items brought up to date, its stock lowered, its
// closing row (ENCEFAT), every financial entry its payments produce (cash book, cheques,
// credits, receivables, agreements, financing, bank) and the invoiced mark. It runs inside the
// processor's transaction and never starts, confirms or cancels one: a failure raises and the
// processor undoes the whole save.
#include "finance/payments/classCondicaoPagamento.h"
#include "parameters/company/UCdoperc.h"
#include "parameters/documents/UParamdav.h"
#include "sales/UVenda.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class TConfigcarteiradigital;
class TFbConexao;
class TPagamentoDigital;
class TVendaBO;
class TVendaNF;

class TDavFaturamentoBO
{
public:
    /// Without a connection and without parameters: the processors create their own.
    static TDavFaturamentoBO &getInstancia();
    /// Keeps the connection and reads the DAV parameters of the logged branch.
    explicit TDavFaturamentoBO(TFbConexao &pConexao);

    /// With PERMITEALTERARCLIENTEPDV "S": each stored item takes the order's customer and, by
    /// the staggered commission, its commission; serial items of a sale not billed and kept
    /// without reservation get their serials in use rewritten.
    void AtualizaItens(TVendaBO &pVendaBO, TVenda &pVenda);
    /// Rewrites the serials in use of a serial item; false when it has none to write.
    bool GravaUsoSerial(TVenda &pVenda, TItem &pItem);
    void baixaEstoque(TVenda &pVenda);
    /// Writes or rewrites the order's ENCEFAT row.
    void gravaEncerramento(TVenda &pVenda);
    /// Cash, cheques, receivables, agreements, financing, bank, change and credits, in order.
    void gravaFinanceiro(TVenda &pVenda);
    void setaFaturado(TVenda &pVenda);
    std::shared_ptr<TVendaNF> geraObjNota(TVenda &pVenda);

    /// Asks the questions the financial run will have (operation types that ask before a cash,
    /// cheque or bank entry) before the processor's transaction begins, so that no question
    /// waits for the user while the transaction holds its rows; the run takes these answers.
    void RespondePerguntas(TVenda &pVenda);

    // Steps of the financial run, each raising its own sentence.
    void GeraCaixaDinheiro(TVenda &pVenda, const QString &pChave, const TCdoperc *pOperacao);
    bool GravaCheques(TVenda &pVenda, const QString &pChave, const TCdoperc *pOperacao);
    void GeraCaixaChequeAVista(TVenda &pVenda, const QString &pChave, const TCdoperc *pOperacao);
    void GeraCaixaChequeAPrazo(TVenda &pVenda, const QString &pChave, const TCdoperc *pOperacao);
    void GeraCaixaReceber(TVenda &pVenda, const QString &pChave, const TCdoperc *pOperacao);
    void GeraCaixaTroco(TVenda &pVenda, const QString &pChave, const TCdoperc *pOperacao);
    void GeraCredito(TVenda &pVenda, const QString &pChave);
    void AproveitaCredito(TVenda &pVenda, const QString &pChave, const TCdoperc *pOperacao);
    /// One cash credit; pCodEmpresa empty: the logged branch.
    bool GeraCaixa(TVenda &pVenda, const QString &pHistorico, const QString &pLancAvulso,
                   const QString &pCodEmpresa, double pValor, const QString &pChave,
                   const QString &pContaCaixa);

    /// The receivable request of the sale for that link; pValor 0 keeps the computed total.
    std::unique_ptr<TCondicaoPagamento> MontaCondicaoPagamento(TVenda &pVenda, TVinculo pVinculo,
                                                               double pValor, int pIndice,
                                                               const QString &pTipoDoc);
    void GeraReceber(TCondicaoPagamento &pCondicao);
    void GravaContasReceber(TVenda &pVenda, const QString &pChave);
    void GravaConvenios(TVenda &pVenda, const QString &pChave);
    void GravaFinanciamento(TVenda &pVenda, const TCdoperc *pOperacao, const QString &pChave);
    bool GeraBancoDeposito(TVenda &pVenda, const QString &pChave);
    bool GeraBancoPagamentoDigital(TVenda &pVenda, const QString &pChave);
    bool GeraBancoTaxaPagamentoDigital(const QString &pCodEmpresa, const QString &pChave,
                                       const TConfigcarteiradigital &pConfiguracao,
                                       const TPagamentoDigital &pPagamento);

    /// The audit key of an invoicing: logged branch, "55" and order code.
    static QString ChaveLog(const TVenda &pVenda);
    /// The constant payment of a loan of pValor at pTaxa (fraction) over pPeriodos, paid at the
    /// end of each period, rounded to cents.
    static double ValorParcelaComJuros(double pValor, double pTaxa, int pPeriodos);

private:
    TFbConexao &conexao() const;
    const TParamdav &parametros() const;
    std::optional<TCdoperc> operacaoDoDav() const;
    /// A pre-answered question is taken (once); any other is asked now.
    bool pergunta(const QString &pTexto);
    bool trocoAbatido(const TVenda &pVenda) const;
    /// The part of the receivable to enter in cash and the parameter that decided it.
    double valorCaixaReceber(const TVenda &pVenda, const QString &pChave, bool pRegistra) const;

    TFbConexao *m_conexao = nullptr; // not owned
    std::optional<TParamdav> m_parametros;
    QHash<QString, bool> m_respostas;
};
