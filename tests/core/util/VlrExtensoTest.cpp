#include "core/util/VlrExtenso.h"

#include "platform/EBase.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TLocaleDoTeste.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct CasoTextoVlrExtenso
{
    double valor;
    const char *texto;
};

const CasoTextoVlrExtenso casosVlrExtenso[] = {
    {1, "UM REAL "},
    {0.50, "CINQUENTA CENTAVOS DE REAL"},
    {2.01, "DOIS REAIS E UM CENTAVO"},
    {1000, "UM MIL REAIS "},
    {1100, "UM MIL E CEM REAIS "},
    {1234567.89, "UM MILHAO, DUZENTOS E TRINTA E QUATRO MIL E QUINHENTOS E SESSENTA E SETE REAIS E "
                 "OITENTA E NOVE CENTAVOS"},
    {10000000, "DEZ MILHOES DE REAIS"},
    {1000000, "UM MILHAO REAIS "},
    {999.99, "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
    {0.01, "UM CENTAVO DE REAL"},
    {1000000000, "UM BILHAO DE REAIS"},
    {2000000000, "DOIS BILHOES REAIS "},
    {10000000.01, "DEZ MILHOES DE REAIS E UM CENTAVO"},
    {100, "CEM REAIS "},
    {3000000, "TRES MILHOES REAIS "},
    {999999999999.99, "NOVECENTOS E NOVENTA E NOVE BILHOES, NOVECENTOS E NOVENTA E NOVE MILHOES, "
                      "NOVECENTOS E NOVENTA E NOVE MIL E NOVECENTOS E NOVENTA E NOVE REAIS E "
                      "NOVENTA E NOVE CENTAVOS"},
};

TEST(TVlrExtensoTest, TextoDoValorEmQualquerLocale)
{
    for (const QLocale &desktop : {TLocaleDoTeste::brasil(), QLocale::c()}) {
        const TLocaleDoTeste locale(desktop);
        TVlrExtenso extenso;
        for (const auto &caso : casosVlrExtenso) {
            SCOPED_TRACE(desktop.name().toStdString() + ": " + caso.texto);
            extenso.SetValor(caso.valor);
            EXPECT_EQ(extenso.Texto(), QString::fromUtf8(caso.texto));
        }
    }
}

TEST(TVlrExtensoTest, NovoComponenteDizZeroReais)
{
    TVlrExtenso extenso;
    EXPECT_EQ(extenso.Texto(), u"ZERO REAIS"_s);
    extenso.SetTipoDoTexto(TVlrExtenso::ttMinuscula);
    EXPECT_EQ(extenso.Texto(), u"zero reais"_s);
    extenso.SetValor(2.5);
    EXPECT_EQ(extenso.Texto(), u"dois reais e cinquenta centavos"_s);
}

TEST(TVlrExtensoTest, ValorNegativoERecusadoEMantemOAnterior)
{
    TVlrExtenso extenso;
    extenso.SetValor(5);
    EXPECT_EQ(mensagemDe([&] { extenso.SetValor(-1); }),
              u"o Valor Deve ser maior ou igual a 0.00"_s);
    EXPECT_EQ(extenso.Valor(), 5);
    EXPECT_EQ(extenso.Texto(), u"CINCO REAIS "_s);
    EXPECT_THROW(extenso.SetValor(1e12), EBase);
    EXPECT_EQ(extenso.Valor(), 5);
}

TEST(TVlrExtensoTest, MoedasELabel)
{
    TVlrExtenso extenso;
    QLabel rotulo;
    extenso.SetLabelAssociado(&rotulo);
    EXPECT_EQ(rotulo.text(), u"ZERO REAIS"_s);

    extenso.SetMoedaNoSingular(u"Dólar"_s);
    extenso.SetMoedaNoPlural(u"Dólares"_s);
    extenso.SetValor(1);
    EXPECT_EQ(rotulo.text(), u"UM DÓLAR "_s);

    // Same amount, or the same name in other letter case: the label is not touched.
    rotulo.setText(u"marcado"_s);
    extenso.SetValor(1);
    extenso.SetMoedaNoPlural(u"DÓLARES"_s);
    EXPECT_EQ(rotulo.text(), u"marcado"_s);
    EXPECT_EQ(extenso.MoedaNoPlural(), u"Dólares"_s);
}

TEST(TVlrExtensoTest, LabelDestruidoDesliga)
{
    TVlrExtenso extenso;
    auto rotulo = std::make_unique<QLabel>();
    extenso.SetLabelAssociado(rotulo.get());
    rotulo.reset();
    EXPECT_EQ(extenso.LabelAssociado(), nullptr);
    extenso.SetValor(3); // must not reach the destroyed label
    EXPECT_EQ(extenso.Texto(), u"TRES REAIS "_s);
}

} // namespace
