#pragma once
// Completion and checks of dates typed into masked date edits.
#include <QDate>
#include <QString>

class QDoubleSpinBox;
class QLineEdit;
class QWidget;
class TClientDataSet;
class TQueryBdeDbExpress;

namespace funcoes {

/// Pivot of two-digit years (PARACAD.AnoBase, loaded at start-up): below it 20xx, else 19xx.
extern int AnoBase;

/// The date of a "dd/MM/yyyy" text (blanks around it ignored); anything else raises
/// "'texto' não é uma data válida.".
QDate DataDoTexto(const QString &pTexto);

/// Completes a typed date text ("5 /  /    " gives day 5 of this month and year). A text that is
/// still no date is returned for the date check to refuse; a year with a single digit left at
/// its end shows "Período inválido.". A year typed with letters throws.
QString CompletaDataDigitada(const QString &Texto);
/// The same with the given day as today (the other form reads the clock).
QString CompletaDataDigitada(const QString &Texto, const QDate &pHoje);

/// Completes the edit's date and writes it back as dd/mm/yyyy. A blank edit (refused unless
/// PermiteVazio) or an invalid date is told in an "Alerta" box, the edit's page shown, an
/// invalid text cleared and the edit focused; false then. A disabled edit passes.
bool ValidaCampoData(QLineEdit *Campo, const QString &Nome, bool PermiteVazio);

/// A start and end pair of date edits; Qual names the one being left ("Ini" or "Fim"). An
/// invalid date of the other edit passes (it is checked when that edit is left); a start after
/// the end is refused on the edit being left, which is then cleared. Either edit disabled: true.
bool ValidaPeriodoDatas(QLineEdit *CampoIni, QLineEdit *CampoFim, const QString &NomeIni,
                        const QString &NomeFim, const QString &Qual, bool Opcao);

/// An empty text is refused with an alert and the control focused; with SoSemFoco nothing is
/// said while Outro (the cancel button) has the focus.
bool ValidaCampoPreenchido(QWidget *Campo, bool SoSemFoco, QWidget *Outro, const QString &Nome);
/// Zero or less is refused with an alert.
bool ValidaValorPositivo(QDoubleSpinBox *Campo, const QString &Nome);
/// The seller code, zero-padded to 4 and written back, must be in the column CodVendedor of
/// the open set; else an alert, the edit cleared and focused. An empty edit passes.
bool ValidaVendedor(QLineEdit *Campo, TClientDataSet &Vendedores);

/// Name of the customer last accepted by ValidaCliente or ValidaCliente2; emptied when they
/// refuse a blocked or inactive one.
inline QString NomeClienteValidado;
/// The customer code, zero-padded to 8 and written back, looked up through the screen's query
/// of CLIENTE (parameter PCodCliente). Unknown: alert and false. Blocked (unless ignored) or
/// inactive (unless ignored): alert, edit and name emptied, and true. An empty edit passes.
bool ValidaCliente(QLineEdit *Campo, TQueryBdeDbExpress &Clientes, bool IgnoraBloqueio,
                   bool IgnoraInativo);
/// The same lookup; blocked (when checked) or inactive customers answer false.
bool ValidaCliente2(QLineEdit *Campo, TQueryBdeDbExpress &Clientes, bool VerificaBloqueio);

} // namespace funcoes
