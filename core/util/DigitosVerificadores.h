#pragma once
// Check-digit rules shared by the validators of both TFuncoes, of TValidacoes and of funcoes:
// each rule lives here once, and every entry point adds only its own text handling on top.
#include <QString>
#include <QStringView>

#include <optional>

namespace DigitosVerificadores {

/// Value of a decimal digit, or none for any other character.
std::optional<int> valorDigito(QChar pCaractere);

/// True when the text is empty or one character repeated.
bool vazioOuRepetido(QStringView pTexto);

/// Modulus 11 with weights 2 to 9 from the rightmost character leftwards, starting again at 2
/// after 9: 0 when the remainder is below 2, else 11 less the remainder. None when a character is
/// not a digit.
std::optional<int> modulo11(QStringView pDigitos);

/// Same rule, as text; raises EConvertError for a character that is not a digit.
QString modulo11Texto(QStringView pDigitos);

/// CPF check digits over exactly 11 characters: false when any of them is not a digit.
bool cpfConfere(QStringView pOnze);

/// CNPJ check digits over exactly 14 characters. With pAlfanumerico the first twelve may also be
/// capital letters A to Z, each valued by its character code less 48, as the Receita Federal
/// issues them; the two check digits are always digits.
bool cnpjConfere(QStringView pQuatorze, bool pAlfanumerico = false);

/// A CPF (11) or CNPJ (14) in digits only, as the fiscal documents write them: one digit
/// repeated is refused although its check digits fit.
bool cpfValido(QStringView pDigitos);
bool cnpjValido(QStringView pDigitos);

/// The CPF/CNPJ test of both TFuncoes and of funcoes: the digits of the text are counted, then
/// the number must be written in digits only (a CPF from position 1, a CNPJ trimmed).
bool cpfCnpjSoDigitos(const QString &pTexto, bool pCnpj);

} // namespace DigitosVerificadores
