#pragma once
// Date and time entry completion and validation, dates in words (class methods).
#include <QDateTime>
#include <QString>

class QLineEdit;

namespace UClassFuncoes::TFuncoes {

/// Completes a typed date ("_" read as a blank) from today and the pivot year. Throws
/// "Período inválido." and the text for a single year digit left at the end, and the
/// conversion error for a year with letters.
QString MontaAno(const QString &pData, int pAnoBase);
/// "hh:mm" from the hours at 1-2 and the minutes at 4-5, each read as a number (unreadable: 0);
/// no range check.
QString MontaHora(const QString &pHora);
/// False without a message when hours or minutes have fewer than two characters; false with
/// "Hora inválida" when the text is no time.
bool validaHora(const QString &pHora, QString &pMensagemRetorno);
/// Completes and checks one date edit ("Alerta" box on refusal).
bool ValidaData(QLineEdit *pData, const QString &pLabelData, bool pPermiteVazio, int pAnoBase);
/// Checks a period on leaving one of its edits (pDataAtiva "Ini" or "Fim"); pValidaDataIni
/// refuses a start after the end when the start is left. pIgual changes nothing.
bool ValidaDataIniFim(QLineEdit *pDataIni, QLineEdit *pDataFim, const QString &pLabelIni,
                      const QString &pLabelFim, const QString &pDataAtiva, bool pIgual,
                      int pAnoBase, bool pValidaDataIni);
/// "05 de Março de 2024".
QString DataExtensa(const QDateTime &pData);
/// The month's name; empty outside 1 to 12.
QString NomeMes(int pMes);

} // namespace UClassFuncoes::TFuncoes
