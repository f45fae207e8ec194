#pragma once
// Currency quotes by date and conversion between currencies through the local one ("01"), on
// the program's main connection.
#include <QString>

namespace funcoes {

/// The value in the destination currency; the date "dd/mm/yyyy" (empty: the movement date).
/// Raises "Moeda <code> sem cotação até <date>." when a foreign currency has no usable quote,
/// rather than converting one to one.
double ConverteMoeda(const QString &De, const QString &Para, const QString &Data, double Valor);
/// The quote valid on the date (the latest not after it); raises as above without one.
double CotacaoMoeda(const QString &CodMoeda, const QString &Data);
/// IDENMOE.MULTDIV of the currency; empty when it has no row.
void MultDivMoeda(const QString &CodMoeda, QString &MultDiv);
double ConverteMoedaValor(const QString &De, const QString &Para, const QString &Data, double Valor);

// The currency wrappers of the finance code routines: both forward to ConverteMoeda.
double ConverteValorMoeda(const QString &De, const QString &Para, const QString &Data, double Valor);
double ConverteValorMoedaHist(const QString &De, const QString &Para, const QString &Data,
                              double Valor);

} // namespace funcoes
