#include "sales/profitability/ClassValor.h"

#include "core/funcoes/funcoes.Numeros.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// The scaled value read back through its 15-digit text, as the normal rounding does, so that
// 1.1 × 100 (110.00000000000001) counts as the whole 110 and is not pushed to 111. The rounding
// is then made by ceil or floor: the floating-point mode of the program is never touched.
double valorDirecionadoClassValor(double pValor, std::int32_t pCasas, bool pParaCima)
{
    const int casas = pCasas & 0xFF;
    if (casas > 20)
        throw std::invalid_argument("casas decimais fora do intervalo de 0 a 20");
    if (!std::isfinite(pValor))
        return pValor;
    const double potencia = std::pow(10.0, casas);
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, pValor * potencia,
                                   std::chars_format::general, 15);
    double escalado = 0;
    std::from_chars(texto, fim.ptr, escalado);
    const double inteiro = pParaCima ? std::ceil(escalado) : std::floor(escalado);
    return inteiro / potencia;
}

} // namespace

double TValor::FRetornaValorTruncado() const
{
    return funcoes::TruncaDecimais(CasasDecimais, ValorInicial);
}

double TValor::FRetornaValorArredondadoNormal() const
{
    return funcoes::ArredondaDecimais(CasasDecimais, ValorInicial);
}

double TValor::FRetornaValorArredondadoParaCima() const
{
    return valorDirecionadoClassValor(ValorInicial, CasasDecimais, true);
}

double TValor::FRetornaValorArredondadoParaBaixo() const
{
    return valorDirecionadoClassValor(ValorInicial, CasasDecimais, false);
}
