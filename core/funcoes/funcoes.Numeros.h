#pragma once
// Rounding, truncation and number texts of unit funcoes. The number of decimal places comes
// first, as the program calls them; values are doubles.
#include <QString>

namespace funcoes {

/// The general rounding of the finance and price code: half away from zero on the value's
/// decimal expansion (a double stored as 2.67499999999999982 gives 2.67).
double ArredondaMascara(int Casas, double Valor);
/// Half away from zero on the scaled value cleaned through its 15-digit text (2.675 gives 2.68).
double ArredondaDecimais(int Casas, double Valor);
/// Cuts the decimals after `Casas` on the 15-digit text; raises EConvertError when the cut text
/// is no number (1.5E-5 cut to two places).
double TruncaDecimais(int Casas, double Valor);
/// Up at `Casas` places as judged by the next decimal: 1 to 9 go up, 0 leaves a tie that goes
/// to the even neighbour (2.05 gives 2 and 3.05 gives 4 with no places).
double ArredondaParaCima(int Casas, double Valor);

/// Formatted with the pattern, blanks in front up to the pattern's length.
QString FormataValorAlinhado(const QString &Mascara, double Valor);
/// Zeros in front up to `Largura`, the last `Largura` characters kept; the decimal separator
/// of the number format stays (width 6, 2 places, 12.5 gives "012,50" in Brazil).
QString FormataNumeroZeros(int Largura, int Decimais, double Valor);
/// 0 for the empty text; thousands separators removed; raises EConvertError for no number.
double TextoParaValor(const QString &Texto);

} // namespace funcoes
