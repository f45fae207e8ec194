#include "core/funcoes/funcoes.Juros.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasEscrita.h"
#include "tests/support/TVariavelAmbiente.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

QDateTime dia(int pAno, int pMes, int pDia)
{
    return QDateTime(QDate(pAno, pMes, pDia), QTime());
}

class JurosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaTabelasEscrita(banco, {u"PARAREC"_s, u"FERIADOS"_s, u"MOVIREC"_s});
        banco.Executa({u"INSERT INTO PARAREC VALUES ('0', 3, 0, 0, 'S', 'N', 'S')"_s,
                       u"INSERT INTO FERIADOS VALUES ('25/12', 'Natal')"_s});
        funcoes::CarregaParametrosJuros(banco.Conexao(), funcoes::ParamJuros);
    }
    void TearDown() override { funcoes::ParamJuros = funcoes::RegParamJuros(); }

    funcoes::RegJurosDocumento calcula(const QString &pSituacao, const QDateTime &pVencimento,
                                       const QDateTime &pCalculo, double pValor)
    {
        funcoes::RegJurosDocumento resultado;
        funcoes::CalculaJurosDocumento(pSituacao, u"01"_s, u"DP"_s, pVencimento, pCalculo, pValor,
                                       u"123"_s, u"C1"_s, banco.Conexao(), resultado);
        return resultado;
    }

    TBancoDeTeste banco;
};

TEST_F(JurosTest, ParametrosLidos)
{
    EXPECT_DOUBLE_EQ(funcoes::ParamJuros.MTaxaJuros, 3);
    EXPECT_EQ(funcoes::ParamJuros.MTipoJuros, u"S"_s);
    EXPECT_EQ(funcoes::ParamJuros.MSugereJuros, u"S"_s);
}

TEST_F(JurosTest, DiasUteisComFeriadoQueSeRepete)
{
    struct Caso { const char *nome; QDateTime de; QDateTime esperado; };
    const Caso casos[] = {
        {"sexta", dia(2024, 5, 10), dia(2024, 5, 10)},
        {"sabado", dia(2024, 5, 11), dia(2024, 5, 13)},
        {"natal numa quarta", dia(2024, 12, 25), dia(2024, 12, 26)},
        {"natal de outro ano numa sexta", dia(2026, 12, 25), dia(2026, 12, 28)},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(funcoes::ProximoDiaUtil(banco.Conexao(), caso.de), caso.esperado);
    }
}

TEST_F(JurosTest, CarenciaPassaPeloFimDeSemana)
{
    // Due Friday 10 May 2024.
    auto r = calcula(u"1"_s, dia(2024, 5, 10), dia(2024, 5, 13), 1000);
    EXPECT_EQ(r.DiasAtraso, 3);
    EXPECT_NEAR(r.ValorJuros, 3.0, 1e-9); // 3 % a month over 30 days, 3 days of 1000
    funcoes::ParamJuros.MCarenciaJuros = 2; // the grace ends on Sunday 12th, moved to Monday 13th
    EXPECT_EQ(calcula(u"1"_s, dia(2024, 5, 10), dia(2024, 5, 13), 1000).DiasAtraso, 0);
    EXPECT_EQ(calcula(u"1"_s, dia(2024, 5, 10), dia(2024, 5, 14), 1000).DiasAtraso, 4);
}

TEST_F(JurosTest, JurosSimplesCompostosEAcrescimo)
{
    // Due Friday 10 May 2024, 10 days late on Monday 20th.
    auto r = calcula(u"1"_s, dia(2024, 5, 10), dia(2024, 5, 20), 1000);
    EXPECT_EQ(r.DiasAtraso, 10);
    EXPECT_NEAR(r.ValorJuros, 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.ValorAcrescimo, 0.0);
    funcoes::ParamJuros.MTipoJuros = u"C"_s;
    EXPECT_NEAR(calcula(u"1"_s, dia(2024, 5, 10), dia(2024, 5, 20), 1000).ValorJuros, 9.902, 0.0005);

    funcoes::ParamJuros.MJurosVmDolar = 2;
    EXPECT_DOUBLE_EQ(calcula(u"1"_s, dia(2024, 5, 10), dia(2024, 5, 11), 500).ValorAcrescimo, 10.0);
    EXPECT_DOUBLE_EQ(calcula(u"1"_s, dia(2024, 5, 10), dia(2024, 5, 10), 500).ValorAcrescimo, 0.0);
    funcoes::ParamJuros.MTaxaJuros = 0;
    funcoes::ParamJuros.MJurosVmDolar = 0;
    EXPECT_EQ(calcula(u"1"_s, dia(2024, 5, 10), dia(2024, 5, 20), 1000).DiasAtraso, 0);
}

TEST_F(JurosTest, MudancaParaHorarioDeVeraoNaoPerdeDia)
{
    // In São Paulo the clocks went from 00:00 to 01:00 on Sunday 4 November 2018.
    funcoes::RegJurosDocumento r;
    funcoes::RegJurosDocumento semMudanca;
    {
        const TVariavelAmbiente fuso("TZ", "America/Sao_Paulo");
        tzset();
        r = calcula(u"1"_s, dia(2018, 11, 1), dia(2018, 11, 5), 1000);
        semMudanca = calcula(u"1"_s, dia(2018, 10, 1), dia(2018, 10, 5), 1000);
    }
    tzset();
    EXPECT_EQ(r.DiasAtraso, 4);
    EXPECT_NEAR(r.ValorJuros, 4.0, 1e-9);
    EXPECT_EQ(semMudanca.DiasAtraso, 4);
}

TEST_F(JurosTest, ParcialmenteLiquidadoContaDoUltimoPagamento)
{
    funcoes::ParamJuros.MTipoDiasJuros = u"1"_s;
    banco.Executa({u"INSERT INTO MOVIREC VALUES ('01', 'C1', 'DP', '123', '05', '2024-05-15', '001', 'N')"_s,
                   u"INSERT INTO MOVIREC VALUES ('01', 'C1', 'DP', '123', '05', '2024-05-17', '002', 'S')"_s});
    QString ultima;
    funcoes::UltimaDataLiquidacao(u"01"_s, u"DP"_s, u"123"_s, u"C1"_s, banco.Conexao(), ultima);
    EXPECT_EQ(ultima, u"15/05/2024"_s); // the reversed one does not count
    EXPECT_EQ(calcula(u"3"_s, dia(2024, 5, 10), dia(2024, 5, 20), 1000).DiasAtraso, 5);
    EXPECT_EQ(calcula(u"1"_s, dia(2024, 5, 10), dia(2024, 5, 20), 1000).DiasAtraso, 10);
}

TEST_F(JurosTest, VencimentoEmDiaFixo)
{
    struct Caso { int dia; int dias; const char *base; QDate esperado; };
    const Caso casos[] = {
        {31, 0, "15/02/2023", QDate(2023, 2, 28)},
        {31, 0, "31/01/2023", QDate(2023, 2, 28)}, // day 31 is not below 31: next month
        {10, 0, "05/03/2024", QDate(2024, 3, 10)},
        {10, 30, "05/12/2024", QDate(2025, 1, 10)},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.base);
        EXPECT_EQ(funcoes::DataVencimentoDiaFixo(caso.dia, caso.dias, QString::fromUtf8(caso.base)),
                  caso.esperado);
    }
}

TEST_F(JurosTest, MovimentosDeLiquidacaoFiltradosPeloQueVeio)
{
    banco.Executa({u"INSERT INTO MOVIREC VALUES ('01', 'C1', 'DP', '123', '05', '2024-05-15', '001', 'N')"_s,
                   u"INSERT INTO MOVIREC VALUES ('01', 'C2', 'DP', '9', '01', '2024-05-15', '001', 'N')"_s});
    TQueryBdeDbExpress qry(banco.Conexao());
    EXPECT_TRUE(funcoes::AbreMoviRecLiquidacao(qry, u"01"_s, u"C1"_s, {}, {}, u"05"_s, u"15/05/2024"_s, {}));
    EXPECT_EQ(qry.FieldByName(u"CODDOCTO"_s).AsString(), u"123"_s);
    EXPECT_FALSE(funcoes::AbreMoviRecLiquidacao(qry, u"01"_s, u"C2"_s, {}, {}, u"05"_s, {}, {}));
}

} // namespace
