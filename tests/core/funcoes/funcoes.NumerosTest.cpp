#include "core/funcoes/funcoes.Numeros.h"

#include "core/funcoes/funcoes.Criptografia.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/util/Util.Criptografia.h"
#include "platform/EConvertError.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TLocaleDoTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class funcoesNumerosTest : public ::testing::TestWithParam<const char *>
{
protected:
    funcoesNumerosTest()
        : m_locale(QLocale(QString::fromLatin1(GetParam())))
    {}

private:
    TLocaleDoTeste m_locale;
};

struct CasoNumeros
{
    const char *nome;
    int casas;
    double valor;
    double esperado;
};

} // namespace

TEST_P(funcoesNumerosTest, ArredondamentosETruncamento)
{
    const CasoNumeros mascara[] = {{"abaixo da metade guardado", 2, 2.675, 2.67},
                                   {"negativo", 2, -2.675, -2.67},
                                   {"meio exato", 0, 0.5, 1}};
    for (const CasoNumeros &caso : mascara) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(funcoes::ArredondaMascara(caso.casas, caso.valor), caso.esperado);
    }
    const CasoNumeros decimais[] = {{"limpa o ruido", 2, 2.675, 2.68},
                                    {"negativo", 2, -2.675, -2.68},
                                    {"sem casas", 0, 2.5, 3}};
    for (const CasoNumeros &caso : decimais) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(funcoes::ArredondaDecimais(caso.casas, caso.valor), caso.esperado);
    }
    const CasoNumeros trunca[] = {
        {"corta", 2, 2.679, 2.67}, {"inteiro", 2, 3, 3}, {"negativo", 1, -1.99, -1.9}};
    for (const CasoNumeros &caso : trunca) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(funcoes::TruncaDecimais(caso.casas, caso.valor), caso.esperado);
    }
    EXPECT_THROW(funcoes::TruncaDecimais(2, 1.5e-5), EConvertError);
}

TEST_P(funcoesNumerosTest, ArredondaParaCima)
{
    const CasoNumeros casos[] = {
        {"decimal seguinte sobe", 0, 1.2658, 2},
        {"duas casas sobe", 2, 2.344, 2.35},
        {"zero seguinte empata no par de baixo", 0, 2.05, 2},
        {"zero seguinte empata no par de cima", 0, 3.05, 4},
        {"inteiro fica", 0, 2.0, 2},
        {"ja cabe", 2, 3.5, 3.5},
        {"mesmas casas fica", 2, 1.25, 1.25},
    };
    for (const CasoNumeros &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(funcoes::ArredondaParaCima(caso.casas, caso.valor), caso.esperado);
    }
}

TEST_P(funcoesNumerosTest, TextosDeNumeros)
{
    const bool brasil = QLocale().decimalPoint() == u","_s;
    EXPECT_EQ(funcoes::FormataNumeroZeros(6, 2, 12.5), brasil ? u"012,50"_s : u"012.50"_s);
    EXPECT_EQ(funcoes::FormataNumeroZeros(4, 0, 12345), u"2345"_s);
    EXPECT_EQ(funcoes::FormataValorAlinhado(u"###,##0.00"_s, 1234.5),
              brasil ? u"  1.234,50"_s : u"  1,234.50"_s);
    EXPECT_EQ(funcoes::TextoParaValor(QString()), 0.0);
    EXPECT_DOUBLE_EQ(funcoes::TextoParaValor(brasil ? u"1.234,56"_s : u"1,234.56"_s), 1234.56);
    EXPECT_THROW(funcoes::TextoParaValor(u"abc"_s), EConvertError);
    EXPECT_EQ(funcoes::Pesquisa.FormataDecimalPesquisa(2.5, u"#,##0.000"_s),
              brasil ? u"2,500"_s : u"2.500"_s);
}

INSTANTIATE_TEST_SUITE_P(Locales, funcoesNumerosTest, ::testing::Values("pt_BR", "C"));

TEST(funcoesTest, CriptografaIgualAoTCriptografia)
{
    const auto &cripto = Util::Criptografia::TCriptografia::get();
    const QString embaralhado = funcoes::Criptografa(u"masterkey"_s, 32);
    EXPECT_EQ(embaralhado, cripto.encriptaString(u"masterkey"_s, 32));
    EXPECT_EQ(funcoes::Descriptografa(cripto.encriptaString(u"Pão"_s, 32)), u"Pão"_s);
    EXPECT_EQ(funcoes::DecodificaPar(u"K"_s, 0), QChar(u'\0'));
    EXPECT_EQ(funcoes::PosicaoCaractereCodificacao(u'*'), 0);
    EXPECT_EQ(funcoes::CaractereCodificacao(funcoes::PosicaoCaractereCodificacao(u'Q')),
              QChar(u'Q'));
}

TEST(funcoesTest, EstadoInicialDaUnidade)
{
    EXPECT_TRUE(funcoes::CodEmpresaAtual.isEmpty());
    EXPECT_TRUE(funcoes::VersaoSistema.isEmpty());
    EXPECT_TRUE(funcoes::ListaLotes.isEmpty());
    ASSERT_EQ(funcoes::SiglasEstados.size(), 27);
    EXPECT_EQ(funcoes::SiglasEstados.first(), u"AC"_s);
    EXPECT_EQ(funcoes::SiglasEstados.last(), u"TO"_s);
    EXPECT_EQ(QDate(2024, 3, 5).toString(funcoes::FormatoDataCurta), u"05/03/2024"_s);
}
