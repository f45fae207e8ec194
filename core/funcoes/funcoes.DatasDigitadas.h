#pragma once
// Completion and checks of dates typed into masked date edits.
#include <QDate>
#include <QString>

class QLineEdit;

namespace funcoes {

/// Pivot of two-digit years (PARACAD.AnoBase, loaded at start-up): below it 20xx, else 19xx.
extern int AnoBase;

/// Completes a typed date text ("5 /  /    " gives day 5 of this month and year). A text that is
/// still no date is returned for the date check to refuse; a year with a single digit left at
/// its end shows "Período inválido.". A year typed with letters throws.
QString CompletaDataDigitada(const QString &Texto);
/// The same with the day taken as today.
QString CompletaDataDigitada(const QString &Texto, const QDate &pHoje);

/// Completes the edit's date and writes it back as dd/mm/yyyy. A blank edit (refused unless
/// PermiteVazio) or an invalid date is told in an "Alerta" box, the edit's page shown, an
/// invalid text cleared and the edit focused; false then. A disabled edit passes.
bool ValidaCampoData(QLineEdit *Campo, const QString &Nome, bool PermiteVazio);

} // namespace funcoes
