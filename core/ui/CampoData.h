#pragma once
// Date edits typed as "dd/mm/yyyy" behind a mask. Their text is read and written in the form the
// date routines expect: untyped places as blanks, so an empty edit reads "  /  /    ".
#include <QString>

class QLineEdit;

inline constexpr char16_t DataVazia[] = u"  /  /    ";

/// Puts the date mask on the edit (untyped places shown as "_").
void aplicaMascaraData(QLineEdit *pCampo);
/// The edit's text with untyped places as blanks ("05/  /    ").
QString textoCampoData(const QLineEdit *pCampo);
/// Writes a text in that form back, keeping each character in its place.
void defineTextoCampoData(QLineEdit *pCampo, const QString &pTexto);
/// Brings the edit's tab pages to the front, so that a message about it shows where it is.
void mostraPaginaDoCampo(QWidget *pCampo);
