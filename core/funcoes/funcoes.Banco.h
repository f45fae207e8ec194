#pragma once
// Bank movements (MOVIBAN), each recording the routine of the program that originated it.
#include <QDateTime>
#include <QString>

class TQueryBdeDbExpress;

namespace funcoes {

/// Posts one movement on the connection of MoviBan. An empty-mask date becomes the movement
/// date; CodEmpresaOrigem is always the logged branch; a CtContab that is no integer leaves the
/// column empty. Errors reach the caller.
void GravaMoviBanDataSet(TQueryBdeDbExpress &MoviBan, const QString &CodEmpresa,
                         const QString &CodBanco, const QString &CodAgen, const QString &Conta,
                         const QString &DataMov, const QString &NumOrd, const QString &TipoLanc,
                         const QString &NumDoc, const QString &DC, double ValorMov,
                         const QString &Conciliado, const QString &LancAvulso,
                         const QString &CodMoeda, const QString &CC, const QString &NumBord,
                         const QString &NumOrd2, const QString &CtContab,
                         const QString &Historico, const QDateTime &DataHora,
                         const QString &CentroCusto, const QString &NumDocOrig, bool RefDeposito,
                         const QString &RotinaDeOrigem);
/// Runs "Insert Into MoviBan" on the caller's query: DataHora to the minute, CtContab 0 when
/// empty (a text that is no integer raises EConvertError).
void InsereMoviBan(TQueryBdeDbExpress &Consulta, const QString &CodEmpresa, const QString &CodBanco,
                   const QString &CodAgen, const QString &Conta, const QString &DataMov,
                   const QString &NumOrd, const QString &TipoLanc, const QString &NumDoc,
                   const QString &DC, double ValorMov, const QString &Conciliado,
                   const QString &LancAvulso, const QString &CodMoeda, const QString &CC,
                   const QString &NumBord, const QString &NumOrd2, const QString &CtContab,
                   const QString &Historico, const QDateTime &DataHora,
                   const QString &CentroCusto, const QString &CodEmpresaOrigem,
                   const QString &RotinaDeOrigem);

} // namespace funcoes
