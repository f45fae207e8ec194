#pragma once
// CPF and CNPJ check digits of the older screens, which take the number typed without punctuation.
#include <QString>

namespace funcoes {

/// Modulus-11 check digit (weights 2 to 9 from the right); raises the conversion error for a
/// character that is not a digit.
QString DigitoModulo11(const QString &Texto);

/// "J" checks a CNPJ (the alphanumeric form included), any other type a CPF; punctuation makes
/// the number invalid. Never raises.
bool ValidaCPFCNPJ(const QString &Documento, const QString &TipoPessoa);

} // namespace funcoes
