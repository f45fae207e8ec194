#pragma once
// The personal agenda kept in table AGENDA: one text per user, day and hour (6 to 20) and one
// reminder per day (hour 99); the calendar moves, the day's reading and saving, and the printed
// agenda of a period.
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

class TFbConexao;
class TPrintFast;

namespace Agenda {

constexpr int PrimeiraHora = 6;
constexpr int UltimaHora = 20;
constexpr int HoraLembrete = 99;

/// Divisible by 4 and not by 100, or divisible by 400.
bool ValidaAnoBissexto(int pAno);
/// The day is kept when the other month has it, else it becomes that month's last day.
QDate RetornaMes(const QDate &pData);
QDate AvancaMes(const QDate &pData);
/// 29 February becomes 28 February of the other year.
QDate MudaAno(const QDate &pData, int pAnos);

/// "Janeiro" to "Dezembro".
QString NomeMes(int pMes);
/// "Agenda do dia 5 de Março de 2024 do Usuário ANA".
QString TituloDia(const QDate &pData, const QString &pUsuario);
/// "SEXTA-FEIRA, 01 DE MARCO DE 2024": the month upper case without accents.
QString LinhaDia(const QDate &pData);

struct TLinhaAgenda
{
    QDate Data;
    int Hora = 0;
    QString Obrigacao;
};

/// The user's texts of the day by hour (the reminder under HoraLembrete).
QMap<int, QString> LeDia(TFbConexao &pConexao, const QString &pUsuario, const QDate &pData);
/// Writes the texts of the hours and the reminder of the day: an empty text deletes its row, a
/// new one inserts it. All or nothing; database errors reach the caller.
void GravaDia(TFbConexao &pConexao, const QString &pUsuario, const QDate &pData,
              const QMap<int, QString> &pTextos);
/// The user's rows from pIni to pFim (both inclusive) of the given hours and every reminder,
/// by day and hour, so a day's reminder comes after its hours.
QList<TLinhaAgenda> LePeriodo(TFbConexao &pConexao, const QString &pUsuario, const QDate &pIni,
                              const QDate &pFim, const QList<int> &pHoras);
/// Prints the rows on a started job and ends it; with pUmPorPagina a day's reminder ejects the
/// page.
void Imprime(TPrintFast &pImpressora, const QString &pUsuario, const QList<TLinhaAgenda> &pLinhas,
             bool pUmPorPagina);

} // namespace Agenda
