#pragma once
// Wording of numbers in Portuguese, shared by the two value-in-words routines: each brings its
// own word table and its own rules for joining groups and currencies.
#include <QString>

#include <optional>

namespace PalavrasExtenso {

struct TTabela
{
    const char16_t *unidades[20]; // 1 to 19; [0] unused
    const char16_t *dezenas[10];  // 20 to 90 at [2] to [9]
    const char16_t *centenas[10]; // 100 to 900 at [1] to [9]
    const char16_t *cem;
    const char16_t *e; // the conjunction with its blanks
};

/// The words of a group of three digits (0 to 999); empty for 0.
QString grupo(int pValor, const TTabela &pTabela);

/// The value in whole cents, rounded half away from zero on its exact decimal form (the rounding
/// of the program's number formatting); none for a value that is not a number or is negative.
std::optional<qint64> centavos(double pValor);

/// The largest amount both routines word, in cents.
constexpr qint64 MaiorValorCentavos = 99999999999999;

} // namespace PalavrasExtenso
