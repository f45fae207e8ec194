#pragma once
// Completion and checks of typed dates and times; the checks raise EBase with the text the
// screen shows.
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>

class TDateUtil
{
public:
    /// Completes a typed "DD/MM/YYYY" text: missing parts from today.
    static QString MontaData(const QString &vfData);
    /// Completes a typed "DD/MM/YYYY" text: a part that is 0 or not a number comes from
    /// vfDataPadrao; a short year gets its century. Empty when the result is no valid date.
    static QString MontaData(const QString &vfData, const QDate &vfDataPadrao);
    /// True, or raises "<Descrição> não pode ficar em branco." / "<Descrição> inválida.  ".
    static bool ValidaData(const QString &pData, const QString &pDescData);
    /// Checks both dates, then their order as seen from the one being typed ("Ini" or "Fim").
    static bool ValidaPeriodo(const QString &pDataIni, const QString &pDataFim,
                              const QString &pDescDataIni, const QString &pDescDataFim,
                              const QString &pDataAtiva, bool pPermiteIgual);
    /// True for a valid or empty time text, else raises "<Descrição> inválida.  ".
    static bool ValidaHora(const QString &pHora, const QString &pDescHora);
    static bool ValidaHorario(const QString &pHoraIni, const QString &pHoraFim,
                              const QString &pDescHoraIni, const QString &pDescHoraFim,
                              const QString &pHoraAtiva, bool pPermiteIgual);
    /// Reads a date and optional time; a null separator or an empty format keeps the default
    /// ('/', ':', "dd/mm/yyyy", "hh:nn:ss"). Only the order of day, month and year is taken
    /// from the date format. Raises EConvertError for a text that does not fit.
    static QDateTime StrToDateFormat(const QString &pData, QChar pSeparadorData,
                                     QChar pSeparadorHora, const QString &pFormatoData,
                                     const QString &pFormatoHora);
    /// "Janeiro" to "Dezembro"; empty outside 1 to 12.
    static QString RetornaNomeMes(int pNumMes);
    /// Whole days between the two, never negative.
    static int RetornaDiferencaEmDias(const QDateTime &pDataIni, const QDateTime &pDataFim);
    /// Minutes from DataHora2 to DataHora1, rounded half to even.
    static qint64 DiferencaEmMinutos(const QDateTime &DataHora1, const QDateTime &DataHora2);
};
