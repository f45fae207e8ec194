#pragma once
// Small helpers that give the screens one behaviour: message kinds, highlight and focus of
// controls, form placement, key filters, masks, XML-unsafe characters and text formats.
#include "platform/ui/TFontStyles.h"

#include <QChar>
#include <QString>

class QLineEdit;
class QWidget;

namespace funcoes {

/// Kind 0 alert, 1 error, 2 and 3 information; other kinds show nothing.
void ExibeMensagem(const QString &pTexto, int pTipo);

/// Cream background on text, numeric and masked edits, check boxes, radio groups and radio
/// buttons, with the focus when asked; other controls are left alone.
void DestacaControle(QWidget *pControle, bool pFoco);
/// White background again on the same kinds of control.
void RestauraCorControle(QWidget *pControle);
/// Focus when the control can take it (visible and enabled, parents included).
void FocaControle(QWidget *pControle);
/// Horizontally centred on the screen, 90 pixels above the desktop's vertical centre.
void CentralizaForm(QWidget *pForm);
/// Key filter of edits that may not be negative: "-" becomes the null character.
QChar BloqueiaSinalNegativo(QChar pTecla);
/// Postal-code mask: eight digits shown as 99999-999 with "_" for what is not typed.
void MascaraCEP(QLineEdit *pCampo);
/// Every plain text edit of the form: trimmed, with each run of blanks made one blank.
void RemoveEspacosDuplos(QWidget *pComponente);
TFontStyles TextoParaEstiloFonte(const QString &pTexto);

/// True, after an alert naming them, when the text holds characters the XML documents cannot
/// carry (tab, vertical tab, double quote, apostrophe, "<", ">", "|"); false without a message.
bool ValidaCaracteresXML(const QString &pTexto, const QString &pCampo);

/// The quotient; 0 when the divisor is 0.
double Divide(double pDividendo, double pDivisor);
/// Trimmed, lower case, each word's first letter upper case.
void PrimeiraMaiuscula(const QString &pTexto, QString &pResultado);
/// A numeric display mask of pTamanho characters with pDecimais decimals ("###,##0.00").
void MontaMascaraNumerica(int pTamanho, int pDecimais, QString &pMascara);
void SomenteDigitos(const QString &pTexto, QString &pDigitos);
/// "(11)3456-7890", "3456-7890", "98765-4321"; 0800, 0500 and 0300 numbers stay digits.
void FormataTelefone(const QString &pTexto, QString &pTelefone);

} // namespace funcoes
