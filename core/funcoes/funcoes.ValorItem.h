#pragma once
// Value, IPI and ICMS of a document item from quantity, price and discounts.
#include <QString>

namespace funcoes {

/// Percentages in percent (18 for 18 %). With Modo "C" the IPI is added; DescontoReduzBaseIPI
/// "S" takes the unit discount off the IPI base.
double CalculaValorItemIPI(const QString &Modo, const QString &DescontoReduzBaseIPI,
                           double Quantidade, double Preco, double DescontoUnitario,
                           double PercDesconto, double AliqIPI);

/// The percentage discount is cut, not rounded, to two decimals. AliqIPI is not used.
double ValorLiquidoDesconto(double Quantidade, double Preco, double DescontoUnitario,
                            double PercDesconto, double AliqIPI);

/// With TipoFisc "1" the IPI on the gross price enters the ICMS base.
double CalculaValorICMSItem(const QString &TipoFisc, double Quantidade, double Preco,
                            double DescontoUnitario, double PercDesconto, double AliqIPI,
                            double AliqICMS, double PercBaseICMS);

} // namespace funcoes
