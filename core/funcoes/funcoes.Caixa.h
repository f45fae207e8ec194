#pragma once
// Cash movements (MOVIMEN) of a branch whose cash balance was started, with their audit rows.
// Every routine raises on failure, before anything is written, so that the caller's
// transaction does not go on with half a movement.
#include <QString>

class TQueryBdeDbExpress;

namespace funcoes {

/// Posts one cash movement on the connection of Movimentos. Saldos is the caller's query open
/// on SALDOST. An empty-mask date becomes the movement date. Raises "Saldo desta empresa não foi
/// inicializado!" + CR + "O movimento de caixa não será realizado!" for a branch without a
/// balance row, and "A data do lançamento do caixa deve ser maior que a data de inicio do saldo
/// da filial (<DATASALDO>)." for a date not after its start.
void LancaMovimentoCaixa(const QString &CodEmpresa, const QString &DataMovimento,
                         const QString &ContaCx, const QString &Historico, const QString &NumOrd,
                         const QString &DC, const QString &NumDocOrig, const QString &LancAvulso,
                         double Valor, TQueryBdeDbExpress &Movimentos, TQueryBdeDbExpress &Saldos,
                         const QString &CodEmpresaDespesa, const QString &Simulado,
                         const QString &CentroCusto);
void LancaMovimentoCaixaTurno(const QString &CodEmpresa, const QString &DataMovimento,
                              const QString &ContaCx, const QString &Historico,
                              const QString &NumOrd, const QString &DC, const QString &NumDocOrig,
                              const QString &LancAvulso, double Valor,
                              TQueryBdeDbExpress &Movimentos, TQueryBdeDbExpress &Saldos,
                              const QString &CodEmpresaDespesa, const QString &Simulado,
                              const QString &CentroCusto, const QString &CodTurno);

/// Runs "Insert Into Movimen" on the caller's query; no date default and no start-date check.
void LancaMovimentoCaixaSQL(const QString &CodEmpresa, const QString &DataMovimento,
                            const QString &ContaCx, const QString &Historico,
                            const QString &NumOrd, const QString &DC, const QString &NumDocOrig,
                            const QString &LancAvulso, double Valor, TQueryBdeDbExpress &Consulta,
                            TQueryBdeDbExpress &Saldos, const QString &CodEmpresaDespesa,
                            const QString &Simulado, const QString &CentroCusto);
void LancaMovimentoCaixaSQLTurno(const QString &CodEmpresa, const QString &DataMovimento,
                                 const QString &ContaCx, const QString &Historico,
                                 const QString &NumOrd, const QString &DC,
                                 const QString &NumDocOrig, const QString &LancAvulso, double Valor,
                                 TQueryBdeDbExpress &Consulta, TQueryBdeDbExpress &Saldos,
                                 const QString &CodEmpresaDespesa, const QString &Simulado,
                                 const QString &CentroCusto, const QString &CodTurno);

/// The oldest rules: no cost centre, the date as given, no start-date check.
void GravaMovimentoCaixa(const QString &CodEmpresa, const QString &DataMovimento,
                         const QString &ContaCx, const QString &Historico, const QString &NumOrd,
                         const QString &DC, const QString &NumDocOrig, const QString &LancAvulso,
                         double Valor, TQueryBdeDbExpress &Movimentos, TQueryBdeDbExpress &Saldos,
                         const QString &CodEmpresaDespesa, const QString &Simulado);
void GravaMovimentoCaixaTurno(const QString &CodEmpresa, const QString &DataMovimento,
                              const QString &ContaCx, const QString &Historico,
                              const QString &NumOrd, const QString &DC, const QString &NumDocOrig,
                              const QString &LancAvulso, double Valor,
                              TQueryBdeDbExpress &Movimentos, TQueryBdeDbExpress &Saldos,
                              const QString &CodEmpresaDespesa, const QString &Simulado,
                              const QString &CodTurno);

/// Deletes the movement of that order number (Movimentos open on MOVIMEN) when its branch has
/// cash periods (Periodos open on the period table). Otherwise raises, saying that the movement
/// was not deleted and why.
void EstornaMovimentoCaixa(TQueryBdeDbExpress &Periodos, TQueryBdeDbExpress &Movimentos,
                           const QString &NumOrd);

/// The audit key of a cash movement: branch, order, document, the digits of the description
/// and the user, cut to 60.
QString ChaveAuditoriaCaixa(const QString &CodEmpresa, const QString &NumOrd,
                            const QString &NumDocOrig, const QString &Historico);

} // namespace funcoes
