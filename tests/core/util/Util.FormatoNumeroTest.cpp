#include "core/util/Util.FormatoNumero.h"

#include "platform/EConvertError.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TLocaleDoTeste.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace {
constexpr double infinito = std::numeric_limits<double>::infinity();
}

TEST(TFormatoNumeroTest, FloatToStrGeral15Digitos)
{
    TLocaleDoTeste locale(TLocaleDoTeste::brasil());
    struct Caso
    {
        const char *nome;
        double valor;
        const char *esperado;
    };
    const Caso casos[] = {
        {"decimais", 1234.56, "1234,56"},
        {"ruido binario some", 2.675 * 100, "267,5"},
        {"dizima", 1.0 / 3, "0,333333333333333"},
        {"negativo", -2.5, "-2,5"},
        {"zero", 0.0, "0"},
        {"inteiro de 15 digitos", 999999999999999.0, "999999999999999"},
        {"16 digitos vira expoente", 1e15, "1E15"},
        {"menor fixo", 0.0001, "0,0001"},
        {"abaixo vira expoente", 0.000015, "1,5E-5"},
        {"potencia abaixo", 0.00001, "1E-5"},
        {"infinito", infinito, "INF"},
        {"menos infinito", -infinito, "-INF"},
        {"nao numero", std::nan(""), "NAN"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(TFormatoNumero::FloatToStr(caso.valor), QString::fromUtf8(caso.esperado));
    }
    TLocaleDoTeste c(QLocale::c());
    EXPECT_EQ(TFormatoNumero::FloatToStr(1234.56), u"1234.56"_s);
}

TEST(TFormatoNumeroTest, StrToFloatComSeparadorDoLocale)
{
    TLocaleDoTeste locale(TLocaleDoTeste::brasil());
    struct Caso
    {
        const char *nome;
        const char *texto;
        double esperado;
    };
    const Caso casos[] = {
        {"virgula", "1234,56", 1234.56}, {"brancos", " 12 ", 12},
        {"expoente", "1,5E-5", 1.5e-5},  {"sinal", "-0,5", -0.5},
        {"separador no fim", "10,", 10}, {"infinito", "INF", infinito},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(TFormatoNumero::StrToFloat(QString::fromUtf8(caso.texto)), caso.esperado);
    }
    for (const char *invalido : {"", "abc", "1.234,56", "1,5E", "12a"}) {
        SCOPED_TRACE(invalido);
        EXPECT_THROW(TFormatoNumero::StrToFloat(QString::fromUtf8(invalido)), EConvertError);
    }
    EXPECT_TRUE(std::isnan(TFormatoNumero::StrToFloat(u"NAN"_s)));
}

TEST(TFormatoNumeroTest, StrToIntSintaxeDaPlataforma)
{
    struct Caso
    {
        const char *texto;
        bool valido;
        int esperado;
    };
    const Caso casos[] = {
        {"42", true, 42},
        {" -7", true, -7},
        {"$1F", true, 31},
        {"0x10", true, 16},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"", false, 0},
        {"12 ", false, 0},
        {"1,5", false, 0},
        {"abc", false, 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.texto);
        int valor = 0;
        EXPECT_EQ(TFormatoNumero::TryStrToInt(QString::fromUtf8(caso.texto), valor), caso.valido);
        if (caso.valido) {
            EXPECT_EQ(valor, caso.esperado);
        }
    }
    EXPECT_THROW(TFormatoNumero::StrToInt(u"x"_s), EConvertError);
}

TEST(TFormatoNumeroTest, FormatFloatComMascaras)
{
    struct Caso
    {
        const char *nome;
        const char *mascara;
        double valor;
        const char *brasil;
        const char *c;
    };
    const Caso casos[] = {
        {"milhar", "###,##0.00", 1234567.891, "1.234.567,89", "1,234,567.89"},
        {"valor guardado abaixo da metade", "0.00", 2.675, "2,67", "2.67"},
        {"meio exato longe do zero", "0.00", 0.125, "0,13", "0.13"},
        {"negativo", "0.00", -2.675, "-2,67", "-2.67"},
        {"zero negativo sem sinal", "0.00", -0.001, "0,00", "0.00"},
        {"secao negativa", "#,##0.00;(#,##0.00)", -5, "(5,00)", "(5.00)"},
        {"secao zero", "0.00;-0.00;zero", 0, "zero", "zero"},
        {"sem decimais", "########0.", 2.5, "3", "3"},
        {"zeros a esquerda", "000000", 42, "000042", "000042"},
        {"decimais opcionais", "#.##", 0.5, ",5", ".5"},
        {"literal", "0.0' kg'", 1.25, "1,3 kg", "1.3 kg"},
        {"grande", "0.00", 1e20, "100000000000000000000,00", "100000000000000000000.00"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        {
            TLocaleDoTeste locale(TLocaleDoTeste::brasil());
            EXPECT_EQ(TFormatoNumero::FormatFloat(QString::fromUtf8(caso.mascara), caso.valor),
                      QString::fromUtf8(caso.brasil));
        }
        TLocaleDoTeste locale(QLocale::c());
        EXPECT_EQ(TFormatoNumero::FormatFloat(QString::fromUtf8(caso.mascara), caso.valor),
                  QString::fromUtf8(caso.c));
    }
}

// Under a Brazilian desktop Qt sets the C library's locale from LANG as well: the text depends
// only on the program's format, and reads back to the same value.
TEST(TFormatoNumeroTest, IdaEVoltaIguaisSobQualquerLocaleDoDesktop)
{
    struct Caso
    {
        const char *nome;
        double valor;
        const char *geralBrasil;
        const char *geralC;
        const char *moedaBrasil; // "#,##0.00"
        const char *moedaC;
    };
    const Caso casos[] = {
        {"guardado abaixo da metade", 2.675, "2,675", "2.675", "2,67", "2.67"},
        {"milhares", 1234.56, "1234,56", "1234.56", "1.234,56", "1,234.56"},
        {"negativo", -0.5, "-0,5", "-0.5", "-0,50", "-0.50"},
        {"maior valor por extenso", 999999999999.99, "999999999999,99", "999999999999.99",
         "999.999.999.999,99", "999,999,999,999.99"},
        {"expoente negativo", 0.000015, "1,5E-5", "1.5E-5", "0,00", "0.00"},
        {"expoente positivo", 1e20, "1E20", "1E20", "100.000.000.000.000.000.000,00",
         "100,000,000,000,000,000,000.00"},
        {"ruido da soma", 0.1 + 0.2, "0,3", "0.3", "0,30", "0.30"},
    };
    for (const bool brasil : {true, false}) {
        const TLocaleDoTeste locale(brasil ? TLocaleDoTeste::brasil() : QLocale::c());
        EXPECT_STREQ(std::localeconv()->decimal_point, brasil ? "," : ".");
        for (const Caso &caso : casos) {
            SCOPED_TRACE(std::string(brasil ? "pt_BR: " : "C: ") + caso.nome);
            const QString geral = TFormatoNumero::FloatToStr(caso.valor);
            EXPECT_EQ(geral, QString::fromUtf8(brasil ? caso.geralBrasil : caso.geralC));
            const double lido = TFormatoNumero::StrToFloat(geral);
            EXPECT_EQ(TFormatoNumero::FloatToStr(lido), geral);
            EXPECT_NEAR(lido, caso.valor, std::fabs(caso.valor) * 1e-14);
            const QString moeda = TFormatoNumero::FormatFloat(u"#,##0.00"_s, caso.valor);
            EXPECT_EQ(moeda, QString::fromUtf8(brasil ? caso.moedaBrasil : caso.moedaC));
        }
    }
}
