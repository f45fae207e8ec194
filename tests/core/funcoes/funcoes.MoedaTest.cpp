#include "core/funcoes/funcoes.Moeda.h"

#include "core/funcoes/funcoes.Estado.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasEscrita.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MoedaTest : public TBancoCompartilhadoTest
{
protected:
    void SetUp() override
    {
        CriaTabelasEscrita(banco, {u"VLMOEDA"_s, u"IDENMOE"_s});
        banco.Executa({
            u"INSERT INTO IDENMOE VALUES ('02', 'M')"_s, // multiplies into the local currency
            u"INSERT INTO IDENMOE VALUES ('03', 'D')"_s, // divides
            u"INSERT INTO IDENMOE VALUES ('04', 'M')"_s,
            u"INSERT INTO VLMOEDA VALUES ('02', '2024-01-01', 4)"_s,
            u"INSERT INTO VLMOEDA VALUES ('02', '2024-02-01', 5)"_s,
            u"INSERT INTO VLMOEDA VALUES ('03', '2024-01-01', 0.5)"_s,
            u"INSERT INTO VLMOEDA VALUES ('04', '2024-01-01', 0.00001)"_s,
        });
        funcoes::DataMovimentoAtual = u"15/01/2024"_s;
    }
    void TearDown() override { funcoes::DataMovimentoAtual.clear(); }
};

TEST_F(MoedaTest, ConversaoPelaCotacaoDaData)
{
    struct Caso { const char *nome; const char *de; const char *para; const char *data; double valor; double esperado; };
    const Caso casos[] = {
        {"multiplica para a local", "02", "01", "10/02/2024", 10, 50},
        {"divide da local", "01", "02", "10/02/2024", 10, 2},
        {"cotacao anterior a data", "02", "01", "31/01/2024", 10, 40},
        {"data vazia e a do movimento", "02", "01", "", 10, 40},
        {"moeda que divide", "03", "01", "10/02/2024", 10, 20},
        {"entre estrangeiras pela local", "02", "03", "10/02/2024", 10, 25},
        {"mesma moeda", "02", "02", "10/02/2024", 10, 10},
        {"codigo vazio", "", "02", "10/02/2024", 10, 10},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(funcoes::ConverteMoeda(QString::fromUtf8(caso.de), QString::fromUtf8(caso.para),
                                                QString::fromUtf8(caso.data), caso.valor),
                         caso.esperado);
    }
    EXPECT_DOUBLE_EQ(funcoes::ConverteValorMoeda(u"02"_s, u"01"_s, u"10/02/2024"_s, 3), 15);
    EXPECT_DOUBLE_EQ(funcoes::ConverteValorMoedaHist(u"01"_s, u"02"_s, u"10/02/2024"_s, 15), 3);
}

TEST_F(MoedaTest, SemCotacaoUsavelLevantaEmVezDeUmParaUm)
{
    // Before the first quote, and a quote that rounds to 0 at four decimals.
    EXPECT_EQ(mensagemDe([] { funcoes::ConverteMoeda(u"02"_s, u"01"_s, u"31/12/2023"_s, 10); }),
              u"Moeda 02 sem cotação até 31/12/2023."_s);
    EXPECT_EQ(mensagemDe([] { funcoes::ConverteMoeda(u"01"_s, u"04"_s, u"10/02/2024"_s, 10); }),
              u"Moeda 04 sem cotação até 10/02/2024."_s);
    QString multDiv = u"x"_s;
    funcoes::MultDivMoeda(u"99"_s, multDiv);
    EXPECT_EQ(multDiv, QString());
}

} // namespace
