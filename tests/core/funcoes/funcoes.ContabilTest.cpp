#include "core/funcoes/funcoes.Contabil.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/ui/TClientDataSet.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasEscrita.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ContabilTest : public ::testing::Test
{
protected:
    void SetUp() override { funcoes::MascaraContabil = u"9.9.99.999"_s; }
    void TearDown() override { funcoes::MascaraContabil.clear(); }
};

TEST_F(ContabilTest, CodigoNaMascara)
{
    struct Caso { const char *conta; const char *esperado; };
    const Caso casos[] = {
        {"1101", "1.1.01.###"},
        {"11010019", "1.1.01.001"}, // the digit beyond the mask is dropped
        {"1.1.01.001", "1.1.01.001"},
        {"", "#.#.##.###"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.conta);
        EXPECT_EQ(funcoes::FormataContaContabil(QString::fromUtf8(caso.conta)),
                  QString::fromUtf8(caso.esperado));
    }
    EXPECT_EQ(funcoes::MascaraContaVazia(), u" . .  .   "_s);
}

TEST_F(ContabilTest, GrauENivelDaConta)
{
    struct CasoGrau { const char *conta; int grau; };
    const CasoGrau graus[] = {{"1", 1}, {"1.1", 2}, {"1.1.01.001", 4}, {"1.1.##.###", 2}, {"1.1.", 3}};
    for (const auto &caso : graus) {
        SCOPED_TRACE(caso.conta);
        EXPECT_EQ(funcoes::GrauContaContabil(QString::fromUtf8(caso.conta)), caso.grau);
    }
    struct CasoNivel { int nivel; const char *esperado; };
    const CasoNivel niveis[] = {{0, "%"}, {1, "1.%"}, {2, "1.1.%"}, {3, "1.1.01.%"}, {9, "1.1.01.%"}};
    for (const auto &caso : niveis) {
        SCOPED_TRACE(caso.nivel);
        EXPECT_EQ(funcoes::ContaNivel(u"1.1.01.001"_s, static_cast<quint8>(caso.nivel)),
                  QString::fromUtf8(caso.esperado));
    }
}

TEST_F(ContabilTest, AnoMesDaData)
{
    EXPECT_EQ(funcoes::AnoMesData(u"29/02/2024"_s), u"202402"_s);
    EXPECT_EQ(funcoes::AnoMesData(u"31/02/2024"_s), QString());
}

TEST_F(ContabilTest, ContaPeloCodigoOuPeloNumeroReduzido)
{
    TBancoDeTeste banco;
    CriaTabelasEscrita(banco, {u"CONTACT"_s});
    banco.Executa({u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, NATLANCAMENTOS, NATSALDO, "
                   "ANALSINT, GRAU) VALUES (123, '1.1.01.001', '01', 'D', 'D', 'A', 4)"_s,
                   u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, NATLANCAMENTOS, NATSALDO, "
                   "ANALSINT, GRAU) VALUES (7, '2.1.01.001', '01', 'C', 'C', 'A', 4)"_s});
    TQueryBdeDbExpress qry(banco.Conexao());
    // 123 fills the mask as 1.2.3#.###, which no account has: the reduced number answers.
    ASSERT_TRUE(funcoes::AbreContaCt(qry, u"123"_s, u"01"_s, {}, {}, {}, {}));
    EXPECT_EQ(qry.FieldByName(u"CONTAANAL"_s).AsString(), u"1.1.01.001"_s);
    ASSERT_TRUE(funcoes::AbreContaCt(qry, u"2101001"_s, {}, u"C"_s, {}, u"A"_s, u"4"_s));
    EXPECT_EQ(qry.FieldByName(u"CONTAREDU"_s).AsInteger(), 7);
    EXPECT_FALSE(funcoes::AbreContaCt(qry, u"2101001"_s, {}, u"D"_s, {}, {}, {}));
    EXPECT_FALSE(funcoes::AbreContaCt(qry, u"99999999999"_s, {}, {}, {}, {}, {}));
}

TEST_F(ContabilTest, PeriodoDeLancamentosDaFilial)
{
    TBancoDeTeste banco;
    CriaTabelasEscrita(banco, {u"FILIAIS"_s});
    banco.Executa(u"INSERT INTO FILIAIS (CODEMPRESA, LANCINICIO, LANCFIM) VALUES ('01', '2024-01-01', '2024-01-31')"_s);
    TQueryBdeDbExpress filiais(banco.Conexao());
    filiais.SQL(u"Select * From Filiais Where CodEmpresa = :CodEmpresa"_s);
    TMensagensGravadas mensagens;
    const QString aviso = u"Data de Emissão fora do período de lançamentos."_s;
    EXPECT_TRUE(funcoes::ValidaPeriodoContabil(filiais, u"01"_s, u"31/01/2024"_s, aviso));
    EXPECT_TRUE(funcoes::ValidaPeriodoContabil(filiais, u"02"_s, u"01/02/2024"_s, aviso));
    EXPECT_TRUE(mensagens.informacoes().isEmpty());
    EXPECT_FALSE(funcoes::ValidaPeriodoContabil(filiais, u"01"_s, u"01/02/2024"_s, aviso));
    EXPECT_EQ(mensagens.informacoes(), QStringList{aviso});
}

TEST_F(ContabilTest, IntegracaoDeTabelaDaTelaComZeroFaltaSemPerguntar)
{
    TBancoDeTeste banco;
    CriaTabelasEscrita(banco, {u"INTCONTACTI"_s});
    banco.Executa({u"CREATE TABLE CDOPERC (CREDITO VARCHAR(10), DEBITO VARCHAR(10))"_s,
                   u"INSERT INTO CDOPERC VALUES ('CRED', 'DEB')"_s,
                   u"INSERT INTO INTCONTACTI VALUES ('DEB', '01', 'CR', '55', NULL, NULL)"_s,
                   u"INSERT INTO INTCONTACTI VALUES ('CRED', '01', 'AT', NULL, 'cdsItens', 'CONTA')"_s});
    QObject tela;
    auto *itens = new TClientDataSet(&tela);
    itens->setObjectName(u"cdsItens"_s);
    itens->AddField(u"CONTA"_s, QMetaType::Int);
    itens->CreateDataSet();
    itens->Append();
    itens->FieldByName(u"CONTA"_s).setValue(0);
    itens->Post();
    TQueryBdeDbExpress origem(banco.Conexao());
    origem.SQL(u"Select * From CdOperC"_s);
    origem.Open();
    TQueryBdeDbExpress intConta(banco.Conexao());
    intConta.SQL(u"Select * From IntContaCtI Where CodConta = :CodConta and (CodEmpresa like "
                 ":CodEmpresa or TipoCodConta = \"AT\")"_s);
    TMensagensGravadas mensagens;
    int credito = -1, debito = -1;
    EXPECT_FALSE(funcoes::ValidaContasLancamento(origem, intConta, &tela, u"01"_s, true, false,
                                                 credito, debito));
    EXPECT_EQ(debito, 55);
    EXPECT_TRUE(mensagens.informacoes().isEmpty());

    itens->Edit();
    itens->FieldByName(u"CONTA"_s).setValue(31);
    itens->Post();
    EXPECT_TRUE(funcoes::ValidaContasLancamento(origem, intConta, &tela, u"01"_s, true, false,
                                                credito, debito));
    EXPECT_EQ(credito, 31);
}

TEST_F(ContabilTest, FormulaSemResolucaoLevantaComONome)
{
    QString resultado;
    ASSERT_TRUE(funcoes::CalculaFormula(u"2 + 3"_s, resultado, {}));
    EXPECT_EQ(resultado, u"5"_s);
    EXPECT_TRUE(mensagemDe([&] { funcoes::CalculaFormula(u"VALOR * 2"_s, resultado, {}); })
                    .startsWith(u"A Fórmula \"VALOR * 2\" não pôde ser calculada devido ao seguinte Erro:\r"_s));
}

TEST_F(ContabilTest, SaldoDoDiaAnteriorPeloProcedimento)
{
    TBancoDeTeste banco;
    // Records what it was asked and answers 42.
    banco.Executa({u"CREATE TABLE PEDIDOS_SALDO (CONTA VARCHAR(30), PRIMEIRO VARCHAR(10), DIA VARCHAR(10), "
                   "ANOMES VARCHAR(6))"_s,
                   u"CREATE PROCEDURE CALC_SALDO_ATUAL_CONTABIL (CODEMPRESAINI VARCHAR(2), CODEMPRESAFIM "
                   "VARCHAR(2), CONTAANAL VARCHAR(30), PRIMEIRODIAMESATUAL VARCHAR(10), DIAATUAL VARCHAR(10), "
                   "ANOMESATUAL VARCHAR(6)) RETURNS (SALDOATUAL DOUBLE PRECISION) AS BEGIN "
                   "INSERT INTO PEDIDOS_SALDO VALUES (:CONTAANAL, :PRIMEIRODIAMESATUAL, :DIAATUAL, :ANOMESATUAL); "
                   "SALDOATUAL = 42; SUSPEND; END"_s});
    TStoredProcBdeDbExpress proc(banco.Conexao());
    proc.StoredProcName(u"CALC_SALDO_ATUAL_CONTABIL"_s);
    EXPECT_DOUBLE_EQ(funcoes::SaldoContaDiaAnterior(proc, u"01"_s, u"99"_s, u"1.1.##.###"_s, u"01/03/2024"_s), 42);
    EXPECT_DOUBLE_EQ(funcoes::SaldoContaContabil(proc, u"01"_s, u"99"_s, u"1.1.##.###"_s, u"31/02/2024"_s), 0);
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"Select * From Pedidos_Saldo"_s);
    qry.Open();
    EXPECT_EQ(qry.FieldByName(u"CONTA"_s).AsString(), u"1.1.%"_s);
    EXPECT_EQ(qry.FieldByName(u"PRIMEIRO"_s).AsString(), u"02/01/2024"_s); // month first
    EXPECT_EQ(qry.FieldByName(u"DIA"_s).AsString(), u"02/29/2024"_s);
    EXPECT_EQ(qry.FieldByName(u"ANOMES"_s).AsString(), u"202402"_s);
}

} // namespace
