#include "core/funcoes/funcoes.Financeiro.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

TEST(FuncoesFinanceiroTest, TextosDosTiposDeMovimento)
{
    EXPECT_EQ(funcoes::DescricaoTipoMovimento2(u"05"_s), u"Liq. Parcial  "_s);
    EXPECT_EQ(funcoes::DescricaoTipoMovimento2(u"5"_s), u"Indefinido ???"_s);
    EXPECT_EQ(funcoes::DescricaoTipoMovimento(u"5"_s), u"Liq. Parcial  "_s);
    EXPECT_EQ(funcoes::DescricaoTipoMovimento(u"05"_s), u"Indefinido ???"_s);
    EXPECT_EQ(funcoes::DescricaoTipoMovimento(u"9"_s), u"Devolução     "_s);
    EXPECT_EQ(funcoes::DescricaoTipoMovimento2(u"01"_s), u"Entrada Docto."_s);
    EXPECT_EQ(funcoes::DescricaoTipoMovimento2(u"10"_s), u"Indefinido ???"_s);
    EXPECT_EQ(funcoes::NaturezaTipoMovimento(u"00"_s), u"C"_s);
    EXPECT_EQ(funcoes::NaturezaTipoMovimento(u"08"_s), u"D"_s);
    EXPECT_EQ(funcoes::NaturezaTipoMovimento(u"02"_s), u" "_s);
    EXPECT_EQ(funcoes::NaturezaTipoMovimento(u"XX"_s), u" "_s);
    EXPECT_EQ(funcoes::DescricaoSituacaoDocumento(u"R"_s, u"3"_s), u"Parc. Liquidado "_s);
    EXPECT_EQ(funcoes::DescricaoSituacaoDocumento(u"R"_s, u"7"_s), u"Creditado       "_s);
    EXPECT_EQ(funcoes::DescricaoSituacaoDocumento(u"R"_s, u"8"_s), QString());
    EXPECT_EQ(funcoes::DescricaoSituacaoDocumento(u"P"_s, u"1"_s), QString());
}

TEST(FuncoesFinanceiroTest, CalculaJurosMulta)
{
    const auto simples = funcoes::CalculaJurosMulta(u"S"_s, 1000, 3, 10, 0, 2);
    EXPECT_DOUBLE_EQ(simples.Juros, 10);
    EXPECT_DOUBLE_EQ(simples.Multa, 20);
    const auto composto = funcoes::CalculaJurosMulta(u"C"_s, 1000, 3, 10, 0, 2);
    EXPECT_NEAR(composto.Juros, 9.902, 0.001); // 1000 x (1.03^(1/3) - 1)
    EXPECT_DOUBLE_EQ(composto.Multa, 20);
    const auto diaDoBoleto = funcoes::CalculaJurosMulta(u"S"_s, 300, 6, 1, 0, 0);
    EXPECT_DOUBLE_EQ(diaDoBoleto.Juros, 0.6);
    const auto carencia = funcoes::CalculaJurosMulta(u"S"_s, 1000, 3, 5, 5, 2);
    EXPECT_EQ(carencia.Juros, 0);
    EXPECT_EQ(carencia.Multa, 0);
}

} // namespace
