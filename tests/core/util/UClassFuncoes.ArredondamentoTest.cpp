#include "core/util/UClassFuncoes.Arredondamento.h"

#include "core/util/Util.Funcoes.h"
#include "platform/EConvertError.h"
#include "tests/support/TLocaleDoTeste.h"

#include <gtest/gtest.h>

namespace UClass = UClassFuncoes::TFuncoes;

namespace {

// Rounding goes through the program's number format: every rule must give the same numbers
// under the Brazilian settings and the C locale.
class TArredondamentoTest : public ::testing::TestWithParam<const char *>
{
protected:
    TArredondamentoTest()
        : m_locale(QLocale(QString::fromLatin1(GetParam())))
    {}

private:
    TLocaleDoTeste m_locale;
};

struct CasoArredondamento
{
    const char *nome;
    int casas;
    double valor;
    double esperado;
};

} // namespace

TEST_P(TArredondamentoTest, FRoundCientificoMetadeLongeDoZero)
{
    const CasoArredondamento casos[] = {
        {"2,675 sobe apesar do ruido", 2, 2.675, 2.68},
        {"negativo espelha", 2, -2.675, -2.68},
        {"2,5 sem casas", 0, 2.5, 3},
        {"-2,5 sem casas", 0, -2.5, -3},
        {"1,005", 2, 1.005, 1.01},
        {"abaixo da metade", 2, 1.00499, 1.0},
        {"milhares", 2, 1234.565, 1234.57},
        {"tres casas", 3, 1.0005, 1.001},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(UClass::FRoundCientifico(caso.casas, caso.valor), caso.esperado);
        EXPECT_DOUBLE_EQ(Util::Funcoes::TFuncoes::get().Round(caso.valor, caso.casas),
                         caso.esperado);
    }
}

TEST_P(TArredondamentoTest, FRoundPelaExpansaoDecimal)
{
    const CasoArredondamento casos[] = {
        {"2,675 guardado abaixo desce", 2, 2.675, 2.67},
        {"negativo", 2, -2.675, -2.67},
        {"1,005 guardado abaixo desce", 2, 1.005, 1.0},
        {"meio exato sobe", 2, 0.125, 0.13},
        {"sem casas", 0, 2.5, 3},
        {"acima da metade", 2, 2.676, 2.68},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(UClass::FRound(caso.casas, caso.valor), caso.esperado);
    }
}

TEST_P(TArredondamentoTest, FRoundABNTMetadeParaOPar)
{
    const CasoArredondamento casos[] = {
        {"abaixo da metade mantem", 2, 2.674, 2.67},
        {"acima da metade sobe", 2, 2.676, 2.68},
        {"metade com impar sobe", 2, 2.675, 2.68},
        {"metade com par mantem", 2, 2.665, 2.66},
        {"par sobe alem do delta", 2, 2.66501, 2.67},
        {"negativo espelha", 2, -2.675, -2.68},
        {"negativo par", 2, -2.665, -2.66},
        {"vai um ate a unidade", 2, 9.995, 10.0},
        {"exato", 2, 1.0, 1.0},
        {"dezenas", 2, 123.455, 123.46},
        {"tres casas", 3, 0.0125, 0.012},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(UClass::FRoundABNT(caso.valor, caso.casas, 0.00001), caso.esperado);
    }
}

TEST_P(TArredondamentoTest, SimpleRoundToEXNaPotenciaDeDez)
{
    const CasoArredondamento casos[] = {
        {"unidade", 0, 1234.5, 1235},
        {"unidade negativa", 0, -1234.5, -1235},
        {"centenas", 2, 1250, 1300},
        {"centenas negativas", 2, -1250, -1300},
        {"nove casas", -9, 0.1234567894, 0.123456789},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(double(UClass::SimpleRoundToEX(caso.valor, caso.casas)), caso.esperado);
    }
}

TEST_P(TArredondamentoTest, TruncamentoPeloTexto)
{
    const CasoArredondamento casos[] = {
        {"corta sem arredondar", 2, 10.999, 10.99},
        {"inteiro fica", 2, 10, 10},
        {"negativo para o zero", 3, -0.12345, -0.123},
        {"negativo duas casas", 2, -1.239, -1.23},
        {"sem casas", 0, 2.9, 2},
        {"ruido nao corta", 2, 0.29, 0.29},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(UClass::fTrunc(caso.casas, caso.valor), caso.esperado);
        EXPECT_DOUBLE_EQ(Util::Funcoes::TFuncoes::get().Trunc(caso.valor, caso.casas),
                         caso.esperado);
    }
    // 1.5E-5 cut to two places leaves no number: fTrunc gives 0, Trunc raises.
    EXPECT_EQ(UClass::fTrunc(2, 1.5e-5), 0.0);
    EXPECT_THROW(Util::Funcoes::TFuncoes::get().Trunc(1.5e-5, 2), EConvertError);
}

TEST_P(TArredondamentoTest, DescontoDivisaoEComparacao)
{
    EXPECT_DOUBLE_EQ(UClass::RetornaDescontoPercEmValor(99.99, 10), 9.99);
    EXPECT_EQ(UClass::DivisaoSegura(5, 0), 0.0);
    EXPECT_EQ(UClass::DivisaoSegura(5, 2), 2.5);
    struct Caso
    {
        const char *nome;
        double valor1;
        double valor2;
        double tolerancia;
        UClass::TTipoComparacao tipo;
        bool esperado;
    };
    const Caso casos[] = {
        {"tolerancia zero vira 0,001", 1.0, 1.0009, 0, UClass::tcIgual, true},
        {"menor fora da tolerancia", 1.0, 1.002, 0, UClass::tcMenor, true},
        {"nao e maior", 1.0, 1.002, 0, UClass::tcMaior, false},
        {"maior", 1.002, 1.0, 0, UClass::tcMaior, true},
        {"iguais nao sao menores", 1.0, 1.0005, 0, UClass::tcMenor, false},
        {"tolerancia larga", 1.0, 1.5, 1, UClass::tcIgual, true},
        {"tipo desconhecido", 1.0, 1.0, 0, UClass::TTipoComparacao(7), false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(UClass::ComparaValor(caso.valor1, caso.valor2, caso.tolerancia, caso.tipo),
                  caso.esperado);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, TArredondamentoTest, ::testing::Values("pt_BR", "C"));
