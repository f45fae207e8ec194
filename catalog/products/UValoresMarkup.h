#pragma once
// The four markups and prices of a product while a screen works on them, and the two
// conversions between cost, markup and sale price. A markup is a margin on the sale price: 30
// means that 30 % of the price is margin.
#include <QString>

class TValoresMarkup
{
public:
    QString Codprod;
    double VlrMarkup1 = 0;
    double VlrMarkup2 = 0;
    double VlrMarkup3 = 0;
    double VlrMarkup4 = 0;
    double Preco1 = 0;
    double Preco2 = 0;
    double Preco3 = 0;
    double Preco4 = 0;
    double PrecoCusto = 0;
};

namespace Markup {

/// cost / ((100 - markup) / 100), 0 for a zero divisor (a markup of 100); not rounded.
double CalculaPreco(double pMarkup, double pPrecoCusto);
/// (price - cost) / price * 100; 0 when the price or the cost is 0; not rounded.
double CalculaMarkup(double pPreco, double pPrecoCusto);

} // namespace Markup
