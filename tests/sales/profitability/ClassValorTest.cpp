#include "sales/profitability/ClassValor.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <stdexcept>

namespace {

TEST(TValorTest, QuatroFormasDeCortarOuArredondar)
{
    struct Caso
    {
        double valor;
        int casas;
        double truncado, normal, cima, baixo;
    };
    const Caso casos[] = {
        {10.235, 2, 10.23, 10.24, 10.24, 10.23},
        {-10.235, 2, -10.23, -10.24, -10.23, -10.24},
        {5, 2, 5, 5, 5, 5},
        {2.5, 0, 2, 3, 3, 2},
        {-2.5, 0, -2, -3, -2, -3},
        {1.1, 2, 1.1, 1.1, 1.1, 1.1}, // 1.1 × 100 is 110.00000000000001 in a double
        {0.0001, 2, 0, 0, 0.01, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " com " << c.casas);
        const TValor valor(c.valor, c.casas);
        EXPECT_DOUBLE_EQ(valor.FRetornaValorTruncado(), c.truncado);
        EXPECT_DOUBLE_EQ(valor.FRetornaValorArredondadoNormal(), c.normal);
        EXPECT_DOUBLE_EQ(valor.FRetornaValorArredondadoParaCima(), c.cima);
        EXPECT_DOUBLE_EQ(valor.FRetornaValorArredondadoParaBaixo(), c.baixo);
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    }
}

TEST(TValorTest, MaisDeVinteCasasRecusaSemMudarOModoDeArredondamento)
{
    const TValor valor(1.5, 21);
    EXPECT_THROW(valor.FRetornaValorArredondadoParaCima(), std::invalid_argument);
    EXPECT_THROW(valor.FRetornaValorArredondadoParaBaixo(), std::invalid_argument);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    // Only the low byte counts: 256 places are none.
    EXPECT_DOUBLE_EQ(TValor(1.5, 256).FRetornaValorArredondadoParaCima(), 2);
}

} // namespace
