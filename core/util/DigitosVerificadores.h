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
/// after 9: 0 when the remainder is below 2, else 11 less the remainder. Each character weighs
/// its code less 48: a digit its value and, with pAlfanumerico, a capital letter A to Z 17 to 42,
/// as the Receita Federal values the letters of a CNPJ. None for any other character.
std::optional<int> modulo11(QStringView pTexto, bool pAlfanumerico = false);

/// Same rule, as text; raises EConvertError for a character it does not take.
QString modulo11Texto(QStringView pTexto, bool pAlfanumerico = false);

/// Raises EConvertError for the first character that is not a digit.
void exigeDigitos(QStringView pTexto);

/// CPF check digits over exactly 11 characters: false when any of them is not a digit.
bool cpfConfere(QStringView pOnze);

/// CNPJ check digits over exactly 14 characters, the one rule of every CNPJ check: the first
/// twelve are digits or capital letters A to Z (the alphanumeric CNPJ the Receita Federal issues
/// from July 2026), the two check digits are digits.
bool cnpjConfere(QStringView pQuatorze);

/// A CPF (11) or CNPJ (14) without punctuation, as the fiscal documents write them: one digit
/// repeated is refused although its check digits fit.
bool cpfValido(QStringView pDigitos);
bool cnpjValido(QStringView pDigitos);

/// The CPF/CNPJ test of both TFuncoes and of funcoes, on the number as typed without
/// punctuation: a CPF's eleven digits from position 1 (its digits counted in the whole text), a
/// CNPJ's fourteen characters once trimmed.
bool cpfCnpjSemPontuacao(const QString &pTexto, bool pCnpj);

} // namespace DigitosVerificadores
