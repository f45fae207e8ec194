#pragma once
// The payment summary of a sales document: how the customer pays it (cash, credit used, cheques,
// agreements and cards, bank deposits, financing, receivables, digital wallets), the change given, and the
// document and invoice the payments belong to. The invoicing screens fill it; the finance
// writers turn it into rows.
#include "finance/cash/UMovimen.h"
#include "finance/payments/UTipoPagamento.h"
#include "finance/payments/classCondicaoPagamento.h"
#include "sales/payments/UCreditos.h"
#include "sales/payments/UPagamentoDigital.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

enum TRotina { trDigitacao, trVariosPedidos };

/// One document taking part in the payment; the import pair names the document it came from.
class TPedidos
{
public:
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString CodDav;
    QString TipoPedidoImportado;
    QString CodPedidoImportado;
};

class TColPedidos : public QList<TPedidos>
{
public:
    const TPedidos &getPedido(qsizetype Item) const { return at(Item); }
};

/// An agreement or card payment; the summary's list is an object of this class holding the
/// payments as its items.
class TFormaConvenio
{
public:
    TFormaConvenio() = default;
    TFormaConvenio(const QString &pCodConvenio, const QString &pMatricula,
                   const QString &pConveniado, const QString &pCodPrazo,
                   const QString &pCodAutorizacao, const QString &pDoctoAutorizacao,
                   double pValor, bool pProcessado, TTipoFormaPagamento pFormaPagto,
                   TModeloCartao pModeloCartao);

    /// The item's own value; when that is 0, the sum of the items it holds.
    double ValorConv() const;
    void setValorConv(double pValor) { FValorConv = pValor; }

    QString CodConvenio;
    QString Matricula;
    QString Conveniado;
    QString CodPrazo;
    QString CodAutorizacao;
    QString DoctoAutorizacao;
    TTipoFormaPagamento FormaDePagamento = tfConvenio;
    bool Processado = false; ///< the TEF transaction was completed
    TModeloCartao ModeloCartao = mcNone;
    QString Documento; ///< receivable document, once generated
    std::vector<TFormaConvenio> Itens;

private:
    double FValorConv = 0.0;
};

/// A customer's cheque; the summary's list holds them as items.
class TFormaCheque
{
public:
    /// Good-for date not later than the issue: a cash cheque.
    bool AVista() const { return EntradaCheque <= EmissaoCheque; }

    QDateTime EmissaoCheque;
    QDateTime EntradaCheque;
    QString ClienteCheque;
    QString CNPJCheque;
    QString Sacado;
    QString CodBanco;
    QString NomeBanco;
    QString CodAgencia;
    QString ContaCheque;
    QString NroCheque;
    double ValorCheque = 0.0;
    std::vector<TFormaCheque> Itens;
};

/// A bank deposit; the summary's list holds them as items.
class TFormaBanco
{
public:
    QString CodEmpresa;
    QString CodBanco;
    QString CodAgen;
    QString Conta;
    QString NumDoc;
    QDateTime DataMov;
    double ValorMov = 0.0;
    QString Historico;
    QString NumOrd;
    QString NumDocOrig;
    QString CodEmpresaOrigem;
    std::vector<TFormaBanco> Itens;
};

class TFormaFinanciamento
{
public:
    QString CodFinanceira;
    QString CodPlano;
    QString FormaPgto;
    QString DescFormaPgto;
    double ValorFinanciado = 0.0;
    double ValorEntrada = 0.0;
    double ValorMensalidade = 0.0;
    QDateTime DataFinanciamento;
    QDateTime DataEntrada;
    double SeguroFinanciamento = 0.0;
    int NumPrestacoes = 0;
    double ValorRetencao = 0.0;
    double ValorReceber = 0.0; ///< to be received from the finance company
    double Tac = 0.0;
    double TacLoja = 0.0;
    QString Coeficiente;
};

class TFormaPagamentoPelvora
{
public:
    TColPedidos ColecaoPedidos;
    QString CodEmpresaLogada;
    QString CodEmpresaOrigem;
    QString CodPedidoDigitacao;
    QString CodOrcamento;
    bool GeraLivroCaixa = false;
    QString ContaCaixa;
    QString Usuario;
    QString CodNumeroNF;
    QString SerieNF;
    QString TipoPedidoNF; ///< "VP": invoice of several orders
    QString CodPedidoNF;
    QString CodVendedor;
    double VlrDesconto = 0.0;
    double VlrAcrescimo = 0.0;
    QString Observacao;
    QString Numord;
    bool GerouReceber = false;
    QString CodDoctoNF; ///< its first two characters: the receivables' default document type
    QString CodBanco;
    QString CodCarteira;
    QString TipoDoctoBaixaCredito; ///< "OS" for service orders
    bool GerouTrocoDev = false;
    QString CodCliente;
    double ValorTotal = 0.0;
    double Retencoes = 0.0;
    QString CodOperc;
    QDateTime DataMov;
    double AprCredito = 0.0;
    double Dinheiro = 0.0;
    double Troco = 0.0;
    TFormaConvenio ListaConvenio;
    TFormaCheque ListaCheque;
    TFormaBanco ListaBanco;
    TFormaFinanciamento Financiamento;
    TMovimen Caixa;
    TCondicaoPagamento Receber;
    TColCreditos Credito;
    TColPagamentoDigital PagtosDigitais;
    QString CodPrazo;
    double ValorPrazo = 0.0;
    bool HouveAprovCredito = false; ///< a customer credit was used
    bool SomenteReceber = false;
    bool SistemaOS = false; ///< the document comes from the service orders
    bool InformarCodPrazo = false;
    bool InformarParcelas = false;
    bool BloquearAprovCred = false;
    bool AtualizarDtReceber = false;
    bool IncideRetencoes = false;
    bool IncidiuRetencoes = false;
    bool CreditoPedidoImportado = false;
    TRotina Rotina = trDigitacao;
    bool IntegraCaixa = false;
    bool IntegraBanco = false;
    bool IntegraChequePre = false;
    bool IntegraReceber = false;
    bool IntegraFinanc = false;
    int TipoNota = 3;

    double RAprCredito() const { return AprCredito; }
    double RDinheiro() const { return Dinheiro; }
    double RReceber() const { return Receber.ValorTotal; }
    double RCaixa() const { return Caixa.Valormov; }
    double RPagtoDigital() const { return PagtosDigitais.Total(); }
    double RFinanciamento() const;
    double RBanco() const;
    double RConvenio() const;
    double RCheque() const;
    double RChequePreDatado() const;
    /// Every form less the change; the cash-book row is not a payment form.
    double TotalFormaPagamento() const;

    /// One line per form with a value, e.g. "     Dinheiro: R$ 1.234,50".
    QStringList ResumoFormaPagamento() const;
    /// Some payment and no part of it on term.
    bool PagamentoAVista() const;
    /// A TEF card whose transaction was not completed.
    bool TEFPendente() const;
};
