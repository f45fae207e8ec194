#pragma once
// The system log query: the audit trail of MOVLOG with the configuration log of the sales
// documents (LOGCONFIGDAV), filtered by period, user, module, table, key and action, and its
// text report.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class TFbConexao;
class TPrintFast;

struct TFiltroLog
{
    QString Usuario;
    QDate DataIni; // null: from 01/01/1950
    QDate DataFim; // null: to 31/12/2999
    QString Modulos;
    QString NomeTab;
    QString Chave;
    bool BuscaParcial = false;
    QString Acao; // blank: any action
};

struct TLinhaLog
{
    QString NomeTab;
    QString Chave;
    QString Acao;
    QString Usuario;
    QDateTime Data;
    QString Hora;
    QString Sistema;
    QString Observacao;
    QString ObsCompleta;
};

namespace ConsultaLog {

/// The exact key as MOVLOG keeps it for the table: customers padded to 8 digits, suppliers and
/// products to 6; other tables as typed.
QString FormataChave(const QString &pChave, const QString &pNomeTab);
/// The rows of the filter ordered by date and time. Every filter narrows every row, from either
/// table; the configuration log takes part when the module is empty or "DAV" and its table
/// has the log columns.
QList<TLinhaLog> Pesquisa(TFbConexao &pConexao, const TFiltroLog &pFiltro);
/// The non-empty table names of MOVLOG, each once, in order.
QStringList NomesDeTabela(TFbConexao &pConexao);
/// The observation as the report prints it: one line under 80 characters, otherwise pieces of
/// 78 and then 79 characters; nothing when blank.
QStringList PartesObservacao(const QString &pObservacao);
/// Writes the rows on a started job ("RELATORIO DE LOGS"), ejects the page and ends the job.
void Imprime(TPrintFast &pImpressora, const QList<TLinhaLog> &pLinhas);

} // namespace ConsultaLog
