#include "core/funcoes/funcoes.ValorItem.h"

#include "core/funcoes/funcoes.Numeros.h"
#include "core/util/Util.FormatoNumero.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

// Cut after two decimals on the 15-digit text, as the discounts always were. TruncaDecimais
// raises on an exponent form (1.5E-5) and cuts a big one's mantissa, so those are cut as numbers.
double truncaDuasCasas(double pValor)
{
    if (TFormatoNumero::FloatToStr(pValor).contains(u'E'))
        return std::trunc(pValor * 100) / 100;
    return TruncaDecimais(2, pValor);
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
    const double ipi = AliqIPI / 100 * (Quantidade * Preco);
    const double base = TipoFisc == u"1"_s ? liquido + ipi : liquido;
    return base * (PercBaseICMS / 100) * (AliqICMS / 100);
}

} // namespace funcoes
