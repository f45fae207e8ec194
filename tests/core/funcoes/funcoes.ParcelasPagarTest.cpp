#include "core/funcoes/funcoes.ParcelasPagar.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/ui/TClientDataSet.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasEscrita.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TParcelaEsperada
{
    const char *documento;
    QDate vencimento;
    double valor;
};

class ParcelasPagarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaTabelasEscrita(banco, {u"CONDPAG"_s});
        banco.Executa({
            // 3 instalments, 30 days apart (no interval column in this table)
            u"INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, VENCERNODIA, CARENCIA) VALUES ('3X', 3, 0, 0)"_s,
            // 40 % at 30 days and 60 % at 60 days
            u"INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, VENCERNODIA, CARENCIA, PRAZO1, PRAZO2, "
            "PERCENT1, PERCENT2) VALUES ('PCT', 0, 0, 0, 30, 60, 40, 60)"_s,
            // only PRAZO1: one instalment
            u"INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, VENCERNODIA, CARENCIA, PRAZO1, PRAZO2, "
            "PRAZO3) VALUES ('UNI', 0, 0, 0, 28, 0, 0)"_s,
        });
        prazos.SQL(u"Select * From CondPag"_s);
        prazos.Open();
        destino.AddField(u"CodDocto"_s);
        destino.AddField(u"Dt_Vencimento"_s, QMetaType::QDate);
        destino.AddField(u"ValorDocto"_s, QMetaType::Double);
        destino.CreateDataSet();
    }

    void confere(const std::vector<TParcelaEsperada> &pEsperadas)
    {
        ASSERT_EQ(destino.RecordCount(), static_cast<int>(pEsperadas.size()));
        double soma = 0.0;
        destino.First();
        for (const auto &esperada : pEsperadas) {
            SCOPED_TRACE(esperada.documento);
            EXPECT_EQ(destino.FieldByName(u"CodDocto"_s).AsString(), QString::fromUtf8(esperada.documento));
            EXPECT_EQ(destino.FieldByName(u"Dt_Vencimento"_s).Value().toDate(), esperada.vencimento);
            EXPECT_DOUBLE_EQ(destino.FieldByName(u"ValorDocto"_s).AsFloat(), esperada.valor);
            soma += destino.FieldByName(u"ValorDocto"_s).AsFloat();
            destino.Next();
        }
        destinoSoma = soma;
    }

    TBancoDeTeste banco;
    TQueryBdeDbExpress prazos{banco.Conexao()};
    TClientDataSet destino;
    double destinoSoma = 0.0;
};

TEST_F(ParcelasPagarTest, QuantidadeDeParcelasACadaTrintaDiasEmCentavos)
{
    funcoes::GeraParcelasPagar(prazos, destino, u"000123"_s, 100.0, 0.0, u"10/01/2024"_s, u"3X"_s,
                               {funcoes::Registro{}});
    // Each instalment in cents; the last takes the cent the split leaves over.
    confere({{"000123-A", QDate(2024, 2, 9), 33.33},
             {"000123-B", QDate(2024, 3, 10), 33.33},
             {"000123-C", QDate(2024, 4, 9), 33.34}});
    EXPECT_DOUBLE_EQ(destinoSoma, 100.0);
}

TEST_F(ParcelasPagarTest, IntervaloDaCondicaoEEntradaDescontada)
{
    banco.Executa({u"ALTER TABLE CONDPAG ADD INTERVALODIASPARCELAS INTEGER"_s,
                   u"UPDATE CONDPAG SET INTERVALODIASPARCELAS = 15 WHERE CODPRAZO = '3X'"_s});
    prazos.SQL(u"Select * From CondPag Order By CodPrazo"_s); // with the new column
    prazos.Open();
    funcoes::GeraParcelasPagar(prazos, destino, u"77"_s, 1100.0, 100.0, u"10/01/2024"_s, u"3X"_s,
                               {funcoes::Registro{}});
    confere({{"77-A", QDate(2024, 1, 25), 333.33},
             {"77-B", QDate(2024, 2, 9), 333.33},
             {"77-C", QDate(2024, 2, 24), 333.34}});
}

TEST_F(ParcelasPagarTest, PrazosComPercentuais)
{
    funcoes::GeraParcelasPagar(prazos, destino, u"9"_s, 1000.0, 0.0, u"10/01/2024"_s, u"PCT"_s, {});
    confere({{"9-A", QDate(2024, 2, 9), 400.0}, {"9-B", QDate(2024, 3, 10), 600.0}});

    destino.Close();
    destino.CreateDataSet();
    funcoes::GeraParcelasPagar(prazos, destino, u"9"_s, 1000.0, 0.0, u"10/01/2024"_s, u"UNI"_s, {});
    confere({{"9-A", QDate(2024, 2, 7), 1000.0}});
}

TEST_F(ParcelasPagarTest, ListaDigitadaAteOPrimeiroValorZero)
{
    funcoes::Registro primeira, segunda, fim, depois;
    primeira.MDataVencimento = u"10/02/2024"_s;
    primeira.MValorParcela = 50.0;
    segunda.MDataVencimento = u"10/03/2024"_s;
    segunda.MValorParcela = 30.0;
    depois.MDataVencimento = u"10/04/2024"_s;
    depois.MValorParcela = 10.0;
    // 50 + 30 against 81: the second takes the difference.
    funcoes::GeraParcelasPagar(prazos, destino, u"5"_s, 81.0, 0.0, u"10/01/2024"_s, {},
                               {primeira, segunda, fim, depois});
    confere({{"5-A", QDate(2024, 2, 10), 50.0}, {"5-B", QDate(2024, 3, 10), 31.0}});
}

TEST_F(ParcelasPagarTest, VencimentoNoDiaFixoDaCondicao)
{
    banco.Executa({
        // 3 instalments due on day 5, counted from the base date of each
        u"INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, VENCERNODIA, CARENCIA) VALUES ('D5', 3, 5, 0)"_s,
        // three offsets on day 20: all due on the same date, counted from the movement date,
        // equal split whatever the percentages say
        u"INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, VENCERNODIA, CARENCIA, PRAZO1, PRAZO2, "
        "PRAZO3, PERCENT1, PERCENT2, PERCENT3) VALUES ('D20', 0, 20, 0, 30, 60, 90, 50, 25, 25)"_s,
    });
    prazos.SQL(u"Select * From CondPag"_s);
    prazos.Open();
    funcoes::DataMovimentoAtual = u"15/01/2024"_s;
    funcoes::GeraParcelasPagar(prazos, destino, u"8"_s, 90.0, 0.0, u"10/01/2024"_s, u"D5"_s,
                               {funcoes::Registro{}});
    // base dates 10/01, 09/02 and 10/03: each on the next day 5
    confere({{"8-A", QDate(2024, 2, 5), 30.0},
             {"8-B", QDate(2024, 3, 5), 30.0},
             {"8-C", QDate(2024, 4, 5), 30.0}});

    destino.Close();
    destino.CreateDataSet();
    funcoes::GeraParcelasPagar(prazos, destino, u"8"_s, 100.0, 0.0, u"10/01/2024"_s, u"D20"_s, {});
    funcoes::DataMovimentoAtual.clear();
    confere({{"8-A", QDate(2024, 1, 20), 33.33},
             {"8-B", QDate(2024, 1, 20), 33.33},
             {"8-C", QDate(2024, 1, 20), 33.34}});
    EXPECT_DOUBLE_EQ(destinoSoma, 100.0);
}

TEST_F(ParcelasPagarTest, PrazoInexistenteLevantaSemGravar)
{
    EXPECT_EQ(mensagemDe([&] {
                  funcoes::GeraParcelasPagar(prazos, destino, u"1"_s, 10.0, 0.0, u"10/01/2024"_s,
                                             u"ZZ"_s, {});
              }),
              u"Código do prazo não cadastrado!\rContas a pagar não será gerado!"_s);
    EXPECT_TRUE(destino.IsEmpty());
}

} // namespace
