#pragma once
// Accounting hand-over of the older screens: account codes in the chart's mask, the chart and
// integration accounts, the posting period, entry numbers, monthly balances and entry formulas.
#include "core/formula/prExpr.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class TFbConexao;
class TQueryBdeDbExpress;
class TStoredProcBdeDbExpress;

namespace funcoes {

/// Mask of account codes: every "." separates two levels, any other character is one digit.
inline QString MascaraContabil;
/// Each branch has a chart of its own.
inline bool ContasPorFilial = false;

/// The mask with its dots kept and every other character a blank.
QString MascaraContaVazia();
/// The digits of the code placed into the mask; "#" where the digits run out.
QString FormataContaContabil(const QString &Conta);
/// The number of filled levels of a code: 1.1.## is level 2.
int GrauContaContabil(const QString &Conta);
/// LIKE pattern of the accounts under the code at that level ("%" for level 0).
QString ContaNivel(const QString &Conta, quint8 Nivel);
/// "yyyymm" of a "dd/mm/yyyy" text; empty when it is no date.
QString AnoMesData(const QString &Data);

/// Reopens the caller's query on CONTACT with the filters given (empty filters nothing); a code
/// that matches no account is tried as a reduced number. False on any failure.
bool AbreContaCt(TQueryBdeDbExpress &Consulta, const QString &Conta, const QString &CodEmpresa,
                 const QString &NatLancamentos, const QString &NatSaldo, const QString &AnalSint,
                 const QString &Grau);

/// Opens the caller's IntContaCtI query (parameters CodConta and CodEmpresa); "%" for every
/// branch when not by branch. Whether it has a row.
bool AbreContaIntegracao(TQueryBdeDbExpress &IntConta, const QString &CodEmpresa,
                         const QString &CodConta, bool PorFilial);
/// The same for the liquidation screen's query (parameters PCodConta and PCodEmpresa).
bool AbreContaIntegracaoLiq(TQueryBdeDbExpress &IntConta, const QString &CodEmpresa,
                            const QString &CodConta, bool PorFilial);
/// The reduced account of the current IntContaCtI row. "AT" rows read the field CAMPO of the
/// data set named TABELA among the screen's children. False after the standard alert when the
/// row cannot give an account.
bool RetornaContaIntegracao(TQueryBdeDbExpress &IntConta, const QObject *Tela, bool PorFilial,
                            int &ContaRedu, const QString &CodEmpresa);
bool RetornaContaIntegracaoLiq(TQueryBdeDbExpress &IntConta, const QObject *Tela, bool PorFilial,
                               int &ContaRedu, const QString &CodEmpresa);

/// What the account chooser of the chart of accounts asks: branch, nature ("D" or "C"), and
/// whether to order by code (else by description). None when the user closes it.
struct TEscolhaContaContabil
{
    QString CodEmpresa;
    QString Natureza;
    bool OrdenaPorCodigo = true;
};
/// Filled by the finance screens at start-up; empty: no choice possible.
inline std::function<std::optional<int>(const TEscolhaContaContabil &)> EscolheContaContabil;

/// Resolves the credit and debit accounts of the operation type whose CREDITO and DEBITO columns
/// the query Origem holds; asks the user for the missing ones when Perguntar.
bool ValidaContasLancamento(TQueryBdeDbExpress &Origem, TQueryBdeDbExpress &IntConta,
                            const QObject *Tela, const QString &CodEmpresa, bool PorFilial,
                            bool Perguntar, int &ContaCredito, int &ContaDebito);
bool ValidaContasLancamentoLiq(TQueryBdeDbExpress &Origem, TQueryBdeDbExpress &IntConta,
                               const QObject *Tela, const QString &CodEmpresa, bool PorFilial,
                               bool Perguntar, int &ContaCredito, int &ContaDebito);

/// Next value of G_NLANCCTB through the caller's query; 0 on any failure.
int ProximoNumeroLancCTB(TQueryBdeDbExpress &Consulta);
/// True when the branch has no row or the date lies in its open period; else the caller's
/// message and false.
bool ValidaPeriodoContabil(TQueryBdeDbExpress &Filiais, const QString &CodEmpresa,
                           const QString &Data, const QString &Mensagem);
bool ValidaPeriodoContabilLiq(TQueryBdeDbExpress &Filiais, const QString &CodEmpresa,
                              const QString &Data, const QString &Mensagem);

/// The values of an entry row that its balances depend on.
struct TValoresLancamentoCtb
{
    QString CodEmpresa;
    QString Natureza;
    QDate Dt_Lanc;
    QString ContaAnal;
    int ContaRedu = 0;
    double ValorLanc = 0.0;
};
/// The values of the current row of a LANCCTB query.
TValoresLancamentoCtb ValoresLancamentoCtb(const TQueryBdeDbExpress &Lancamento);

/// Runs ATUALIZA_SALDOSCB for the entry row the LANCCTB query holds: "I" posts the row, "E"
/// takes it out (the query holds it as stored, or Antigos gives it), "A" takes Antigos out and
/// posts the row; a change needs Antigos, read before the row was written. Errors reach the
/// caller, whose transaction covers the entry.
void AtualizaSaldosContabeis(TStoredProcBdeDbExpress &Proc, TQueryBdeDbExpress &Lancamento,
                             const QString &Operacao,
                             const std::optional<TValoresLancamentoCtb> &Antigos = std::nullopt);
/// Balance up to the date through CALC_SALDO_ATUAL_CONTABIL; 0 when it is no date.
double SaldoContaContabil(TStoredProcBdeDbExpress &Proc, const QString &CodEmpresaIni,
                          const QString &CodEmpresaFim, const QString &ContaAnal,
                          const QString &Data);
double SaldoContaDiaAnterior(TStoredProcBdeDbExpress &Proc, const QString &CodEmpresaIni,
                             const QString &CodEmpresaFim, const QString &ContaAnal,
                             const QString &Data);

/// Evaluates a formula; raises "A Fórmula "..." não pôde ser calculada devido ao seguinte
/// Erro:" + CR + the language's message.
bool CalculaFormula(const QString &Formula, QString &Resultado,
                    const prExpr::TFuncaoIdentificador &Identificadores);

} // namespace funcoes
