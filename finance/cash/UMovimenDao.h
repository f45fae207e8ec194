#pragma once
// Data access of table MOVIMEN, the cash movements: the standard operations with their retry
// when another workstation holds the row, the balances of a register closing, the cash amount of
// a batch liquidation of payables, and the cash returns of exchanges of goods.
#include "core/data/TCondicao.h"
#include "finance/cash/UMovimen.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class TFbConexao;

class TMovimenDao
{
public:
    using TEspera = std::function<void(std::chrono::milliseconds)>;

    explicit TMovimenDao(TFbConexao &pConexao);

    /// The pause between two tries after an update conflict (500 ms by default); tests make it
    /// instant or use it to see the tries.
    void DefineEspera(TEspera pEspera) { m_espera = std::move(pEspera); }

    // The writes try again, 500 ms apart, while another transaction holds the row (a deadlock,
    // update or lock conflict); after the 21st run they give up with a message that asks the
    // user to try again. Callers pass 0 as pTentativa.
    bool FInsere(const TMovimen &pMovimen, int pTentativa = 0) const;
    bool FUpdate(const TMovimen &pMovimen, int pTentativa = 0) const;
    bool FDeleta(const QString &pNumord, int pTentativa = 0) const;
    bool FInsereColecao(const TColMovimen &pMovimen) const;
    bool FUpdateColecao(const TColMovimen &pMovimen) const;

    std::optional<TMovimen> FRetorna(const QString &pNumord) const;
    std::optional<TMovimen> FRetorna(const QString &pCodEmpresa, const QString &pNumDocOrig) const;
    std::optional<TColMovimen> FRetornaColecao(const QString &pCodEmpresa,
                                               const QString &pNumDocOrig) const;
    std::optional<TColMovimen> FRetornaColecao(const TCondicao &pCondicao) const;

    /// VALORMOV of the first closing row of the operator, shift, branch and date: by operator and
    /// closing kind when pCodOperador > 0, else by history text; 0 when none.
    double RetornaValorFechamento(const QString &pUsuario, const QString &pCodempresa,
                                  const QString &pContacx, const QString &pCodTurno,
                                  const QString &pHistorico, const QDateTime &pDt_movimento,
                                  int pCodOperador, TMovFechamentoECF pMovFechamentoECF,
                                  int pIDCaixa) const;
    /// As above; a result not above 0 is looked for again by history text.
    double RetornaValorTotalFechamento(const QString &pUsuario, const QString &pCodempresa,
                                       const QString &pContacx, const QString &pCodTurno,
                                       const QString &pHistorico, const QDateTime &pDt_movimento,
                                       int pCodOperador, TMovFechamentoECF pMovFechamentoECF,
                                       int pIDCaixa) const;
    bool DeletaFechamento(const QString &pUsuario, const QString &pCodempresa,
                          const QString &pContacx, const QString &pCodTurno,
                          const QString &pHistorico, const QDateTime &pDt_movimento,
                          int pIDCaixa) const;
    /// The cash amount of a batch liquidation of payables; 0 when it has none. An empty branch
    /// does not filter.
    double RetornaValorPorLiquidacaoLote(int pNumLiquidacao, const QString &pCodEmpresa) const;

    /// Writes the cash movement that pays an exchange back to the customer, dated today.
    bool RealizaDevCxa(const QString &pCodEmpresa, const QString &pContaCxa,
                       const QString &pHistorico, const QString &pNumDocOrigem, const QString &pDC,
                       double pValor) const;
    /// Writes a credit dated today reversing each cash return of the exchange.
    void RealizaEstornoAbatimento(const QString &pIDTroca, const QString &pContaCxa) const;
    /// Deletes the exchange's cash returns made today; false, deleting nothing, when there is none
    /// of today. An older return stays, to be reversed instead.
    bool ExcluiMovimentacaoCaixaAbatimento(const QString &pIDTroca) const;

private:
    bool escreveComRepeticao(const QString &pSql, const TMovimen *pMovimen, const QString &pNumord,
                             int pTentativa, int pOperacao) const;
    std::optional<TColMovimen> le(const QString &pSql, const TCondicao &pCondicao) const;
    QString novoNumord() const;

    TFbConexao &vConexao; // not owned
    TEspera m_espera;
};

/// The start of the history of every cash return of exchange pIDTroca, number matched whole.
QString prefixoDevolucaoTroca(const QString &pIDTroca);
