#pragma once
// Dates as the stored formats keep them: a double counting days since 30/12/1899, the fraction
// being the time of day. 0 stands for "no date".
#include <QDate>
#include <QDateTime>

using TDateTime = double;

namespace DataHora {

/// Days of a date; 0 for an invalid (absent) date.
TDateTime DeData(const QDate &pData);
/// Days and fraction of a local date and time, to the millisecond; 0 when invalid.
TDateTime DeDataHora(const QDateTime &pDataHora);
/// The date of the value (time dropped); an invalid QDate for 0 and for non-finite values.
QDate ParaData(TDateTime pValor);
/// The local date and time of the value; an invalid QDateTime for 0 and for non-finite values.
/// A negative value counts its days back from 30/12/1899 and its fraction forward within the day.
QDateTime ParaDataHora(TDateTime pValor);

} // namespace DataHora
