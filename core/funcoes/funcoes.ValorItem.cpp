#include "core/funcoes/funcoes.ValorItem.h"

#include "core/util/Util.FormatoNumero.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

// Cuts after two decimals on the value's 15-digit text form, as the discounts always were.
double truncaDuasCasas(double pValor)
{
    // A text with an exponent cannot be cut that way: the cut is made on the number instead.
    const QString texto = TFormatoNumero::FloatToStr(pValor);
    const qsizetype separador = texto.indexOf(TFormatoNumero::separadorDecimal());
    if (texto.contains(u'E') || separador < 0)
        return std::trunc(pValor * 100) / 100;
    return TFormatoNumero::StrToFloat(texto.left(separador + 3));
}

// 0 for a zero divisor.
double divide(double pDividendo, double pDivisor)
{
    return pDivisor == 0 ? 0 : pDividendo / pDivisor;
}

double valorLiquido(double pQuantidade, double pPreco, double pDesconto, double pPercDesconto)
{
    return (1 - pPercDesconto / 100) * ((pPreco - pDesconto) * pQuantidade);
}

} // namespace

double CalculaValorItemIPI(const QString &Modo, const QString &DescontoReduzBaseIPI,
                           double Quantidade, double Preco, double DescontoUnitario,
                           double PercDesconto, double AliqIPI)
{
    const double liquido = valorLiquido(Quantidade, Preco, DescontoUnitario, PercDesconto);
    if (Modo != u"C"_s)
        return liquido;
    const double baseIPI = DescontoReduzBaseIPI == u"S"_s ? Preco - DescontoUnitario : Preco;
    return liquido + AliqIPI * (Quantidade * baseIPI) / 100;
}

double ValorLiquidoDesconto(double Quantidade, double Preco, double DescontoUnitario,
                            double PercDesconto, double)
{
    const double valor = (Preco - DescontoUnitario) * Quantidade;
    return valor - truncaDuasCasas(valor * PercDesconto / 100);
}

double CalculaValorICMSItem(const QString &TipoFisc, double Quantidade, double Preco,
                            double DescontoUnitario, double PercDesconto, double AliqIPI,
                            double AliqICMS, double PercBaseICMS)
{
    const double liquido = valorLiquido(Quantidade, Preco, DescontoUnitario, PercDesconto);
    const double ipi = divide(AliqIPI, 100) * (Quantidade * Preco);
    const double base = TipoFisc == u"1"_s ? liquido + ipi : liquido;
    return base * divide(PercBaseICMS, 100) * divide(AliqICMS, 100);
}

} // namespace funcoes
