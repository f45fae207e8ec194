#include "core/funcoes/funcoes.ValorItem.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FuncoesValorItemTest, CalculaValorItemIPI)
{
    EXPECT_NEAR(funcoes::CalculaValorItemIPI(u"C"_s, u"N"_s, 2, 10, 1, 10, 10), 18.2, 1e-9);
    EXPECT_NEAR(funcoes::CalculaValorItemIPI(u"C"_s, u"S"_s, 2, 10, 1, 10, 10), 18.0, 1e-9);
    EXPECT_NEAR(funcoes::CalculaValorItemIPI(u"S"_s, u"N"_s, 2, 10, 1, 10, 10), 16.2, 1e-9);
}

TEST(FuncoesValorItemTest, ValorLiquidoDescontoCortaODesconto)
{
    EXPECT_NEAR(funcoes::ValorLiquidoDesconto(3, 3.33, 0, 10, 99), 9.00, 1e-9);
    EXPECT_NEAR(funcoes::ValorLiquidoDesconto(1, 100, 0, 0, 0), 100, 1e-9);
    EXPECT_NEAR(funcoes::ValorLiquidoDesconto(7, 1.43, 0.1, 12.5, 0), 9.31 - 1.16, 1e-9);
}

TEST(FuncoesValorItemTest, CalculaValorICMSItem)
{
    EXPECT_NEAR(funcoes::CalculaValorICMSItem(u"0"_s, 1, 100, 0, 0, 10, 18, 100), 18, 1e-9);
    EXPECT_NEAR(funcoes::CalculaValorICMSItem(u"1"_s, 1, 100, 0, 0, 10, 18, 100), 19.8, 1e-9);
    EXPECT_EQ(funcoes::CalculaValorICMSItem(u"1"_s, 1, 100, 0, 0, 10, 18, 0), 0);
    // The IPI is on the gross price, the ICMS base on the net value.
    EXPECT_NEAR(funcoes::CalculaValorICMSItem(u"1"_s, 2, 50, 5, 10, 10, 12, 50),
                (81 + 10) * 0.5 * 0.12, 1e-9);
}

} // namespace
