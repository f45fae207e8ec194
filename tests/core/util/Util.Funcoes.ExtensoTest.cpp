#include "core/util/Util.Funcoes.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TLocaleDoTeste.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using Util::Funcoes::TFuncoes;

namespace {

struct CasoExtenso
{
    double valor;
    bool moeda;
    int tipo;
    const char *texto;
};

const CasoExtenso casosExtenso[] = {
    {1234.56, true, 0, "um mil, duzentos e trinta e quatro reais e cinqüenta e seis centavos"},
    {1, true, 0, "um real"},
    {0.50, true, 0, "cinqüenta centavos"},
    {0.01, true, 0, "um centavo"},
    {100, true, 0, "cem reais"},
    {101, true, 0, "cento e um reais"},
    {21100, true, 0, "vinte e um mil e cem reais"},
    {2000000, true, 0, "dois milhões de reais"},
    {1000000000, true, 0, "um bilhão de reais"},
    {1000000000.50, true, 0, "um bilhão de reais e cinqüenta centavos"},
    {2.01, true, 1, "dois dolares americanos e um cent"},
    {0, false, 0, "zero"},
    {0, true, 0, ""},
    {12.5, false, 0, "doze"},
    {1000, false, 0, "um mil"},
    {1.5, true, 0, "um real e cinqüenta centavos"},
    {21001, false, 0, "vinte e um mil e um"},
    {15, true, 1, "quinze dolares americanos"},
    {1000000, true, 1, "um milhão de dolares americanos"},
    {3000000.03, true, 0, "três milhões de reais e três centavos"},
    {1234567.89, true, 0,
     "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e oitenta e "
     "nove centavos"},
    {1001000, true, 0, "um milhão e um mil reais"},
    {2001000000, true, 0, "dois bilhões e um milhão de reais"},
    {999999999999.99, true, 0,
     "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, novecentos e "
     "noventa e nove mil, novecentos e noventa e nove reais e noventa e nove centavos"},
    {0.005, true, 0, "um centavo"},
    {0.004, true, 0, ""},
    {2.675, false, 0, "dois"},
};

TEST(TFuncoesExtensoTest, ValorPorExtensoEmQualquerLocale)
{
    for (const QLocale &desktop : {TLocaleDoTeste::brasil(), QLocale::c()}) {
        const TLocaleDoTeste locale(desktop);
        for (const auto &caso : casosExtenso) {
            SCOPED_TRACE(desktop.name().toStdString() + ": " + caso.texto);
            EXPECT_EQ(TFuncoes::get().ValorPorExtenso(caso.valor, caso.moeda, caso.tipo),
                      QString::fromUtf8(caso.texto));
        }
    }
}

TEST(TFuncoesExtensoTest, ForaDaFaixaLevantaErro)
{
    for (const double valor : {-0.01, 1e12, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(valor);
        EXPECT_THROW(TFuncoes::get().ValorPorExtenso(valor, true, 0), EBase);
    }
}

} // namespace
