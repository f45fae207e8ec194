#pragma once
// One money value cut or rounded to a number of decimal places.
#include <cstdint>

class TValor
{
public:
    TValor(double PValor, std::int32_t pCasasDecimais)
        : ValorInicial(PValor)
        , CasasDecimais(pCasasDecimais)
    {}

    double FRetornaValorTruncado() const;
    /// Half away from zero.
    double FRetornaValorArredondadoNormal() const;
    /// Towards plus infinity; more than 20 places (low byte) raises std::invalid_argument.
    double FRetornaValorArredondadoParaCima() const;
    /// Towards minus infinity; more than 20 places (low byte) raises std::invalid_argument.
    double FRetornaValorArredondadoParaBaixo() const;

    double ValorInicial;
    std::int32_t CasasDecimais;
};
