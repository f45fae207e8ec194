#pragma once
// Interest of late receivables with business days and grace, the receivable-movement query of
// the liquidation screens, and due dates on a fixed day of the month.
#include "core/funcoes/funcoes.Estado.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class TFbConexao;
class TQueryBdeDbExpress;

namespace funcoes {

struct RegJurosDocumento
{
    double ValorJuros = 0.0;
    double ValorAcrescimo = 0.0;
    int DiasAtraso = 0;
};

/// The first row of PARAREC; an empty record without one.
void CarregaParametrosJuros(TFbConexao &Conexao, RegParamJuros &Parametros);
/// Interest and surcharge of one document up to DataCalculo, with the parameters of ParamJuros.
void CalculaJurosDocumento(const QString &Situacao, const QString &CodEmpresa,
                           const QString &TipoDocto, const QDateTime &DataVencimento,
                           const QDateTime &DataCalculo, double ValorAberto,
                           const QString &CodDocto, const QString &CodCliente,
                           TFbConexao &Conexao, RegJurosDocumento &Resultado);
/// The first day on or after the date that is no Saturday, Sunday or FERIADOS day ("dd/mm").
QDateTime ProximoDiaUtil(TFbConexao &Conexao, const QDateTime &Data);
/// Date text of the document's latest liquidation not reversed; empty when none.
void UltimaDataLiquidacao(const QString &CodEmpresa, const QString &TipoDocto,
                          const QString &CodDocto, const QString &CodCliente, TFbConexao &Conexao,
                          QString &Data);
/// Opens the caller's query on MOVIREC with the filters given; whether it has rows.
bool AbreMoviRecLiquidacao(TQueryBdeDbExpress &Consulta, const QString &CodEmpresa,
                           const QString &CodCliente, const QString &TipoDocto,
                           const QString &CodDocto, const QString &TipoMov,
                           const QString &DtMovimento, const QString &NumOrd);
/// The next date on day Dia of a month after Base + Dias (empty base: the movement date); a day
/// the month lacks becomes its last day.
QDate DataVencimentoDiaFixo(int Dia, int Dias, const QString &Base);

} // namespace funcoes
