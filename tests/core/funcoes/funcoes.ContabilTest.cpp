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

// The balance procedure posts each amount, signed by the account's balance nature, to the month
// of its branch and account: enough to see that a change takes the old amount out exactly.
class SaldosContabeisTest : public ContabilTest
{
protected:
    void SetUp() override
    {
        ContabilTest::SetUp();
        CriaTabelasEscrita(banco, {u"CONTACT"_s});
        banco.Executa(
            {u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, NATSALDO) "
             "VALUES (1, '1.1.01.001', '01', 'D')"_s,
             u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, NATSALDO) "
             "VALUES (2, '2.1.01.001', '01', 'C')"_s,
             u"CREATE TABLE LANCCTB (CODEMPRESA VARCHAR(2), NUMEROLANC DOUBLE PRECISION, "
             "SEQUENCIA INTEGER, NATUREZA VARCHAR(1), DT_LANC DATE, CONTAANAL VARCHAR(20), "
             "CONTAREDU INTEGER, VALORLANC DOUBLE PRECISION)"_s,
             u"CREATE TABLE MOVSALDO (CODEMPRESA VARCHAR(2), CONTAANAL VARCHAR(20), "
             "ANOMES VARCHAR(6), VALOR DOUBLE PRECISION)"_s,
             u"CREATE PROCEDURE ATUALIZA_SALDOSCB (CODEMPRESA VARCHAR(2), NUMEROLANC DOUBLE "
             "PRECISION, SEQUENCIA INTEGER, OLDNATUREZA VARCHAR(1), NEWNATUREZA VARCHAR(1), "
             "OLDANOMES VARCHAR(6), NEWANOMES VARCHAR(6), OLDCONTAANAL VARCHAR(20), NEWCONTAANAL "
             "VARCHAR(20), CONTAREDU INTEGER, OLDVALORLANC DOUBLE PRECISION, NEWVALORLANC DOUBLE "
             "PRECISION, OPERACAO VARCHAR(1)) AS DECLARE VARIABLE NATSALDO VARCHAR(1); BEGIN "
             "SELECT NATSALDO FROM CONTACT WHERE CONTAREDU = :CONTAREDU INTO :NATSALDO; "
             "IF (:OPERACAO IN ('A', 'E')) THEN INSERT INTO MOVSALDO VALUES (:CODEMPRESA, "
             ":OLDCONTAANAL, :OLDANOMES, -IIF(:OLDNATUREZA = :NATSALDO, 1, -1) * :OLDVALORLANC); "
             "IF (:OPERACAO IN ('I', 'A')) THEN INSERT INTO MOVSALDO VALUES (:CODEMPRESA, "
             ":NEWCONTAANAL, :NEWANOMES, IIF(:NEWNATUREZA = :NATSALDO, 1, -1) * :NEWVALORLANC); "
             "END"_s});
        proc.StoredProcName(u"ATUALIZA_SALDOSCB"_s);
        lancamento.SQL(u"Select * From LancCtb Where CodEmpresa = '01' And NumeroLanc = 1 "
                       "And Sequencia = 1"_s);
    }

    void abre()
    {
        lancamento.Close();
        lancamento.Open();
    }

    /// "branch account yyyymm balance" of every month whose balance is not zero.
    QStringList saldos()
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"Select CodEmpresa, ContaAnal, AnoMes, Sum(Valor) From MovSaldo "
                "Group By 1, 2, 3 Having Sum(Valor) <> 0 Order By 1, 2, 3"_s);
        qry.Open();
        QStringList linhas;
        for (; !qry.Eof(); qry.Next())
            linhas << u"%1 %2 %3 %4"_s.arg(qry.Fields(0).AsString(), qry.Fields(1).AsString(),
                                           qry.Fields(2).AsString())
                          .arg(qry.Fields(3).AsFloat());
        return linhas;
    }

    TBancoDeTeste banco;
    TStoredProcBdeDbExpress proc{banco.Conexao()};
    TQueryBdeDbExpress lancamento{banco.Conexao()};
};

TEST_F(SaldosContabeisTest, AlteracaoTiraOValorAntigoEPoeONovo)
{
    struct Caso
    {
        const char *nome;
        const char *alteracao; // SET clause of the entry's UPDATE
        QStringList esperado;
    };
    const Caso casos[] = {
        {"valor", "VALORLANC = 80", {u"01 1.1.01.001 202403 80"_s}},
        {"data", "DT_LANC = '2024-05-10'", {u"01 1.1.01.001 202405 100"_s}},
        // The credit account takes the debit as a negative balance.
        {"conta", "CONTAREDU = 2, CONTAANAL = '2.1.01.001'", {u"01 2.1.01.001 202403 -100"_s}},
        {"conta, data e valor",
         "CONTAREDU = 2, CONTAANAL = '2.1.01.001', DT_LANC = '2024-05-10', VALORLANC = 80",
         {u"01 2.1.01.001 202405 -80"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa({u"DELETE FROM LANCCTB"_s, u"DELETE FROM MOVSALDO"_s,
                       u"INSERT INTO LANCCTB VALUES ('01', 1, 1, 'D', '2024-03-15', '1.1.01.001', "
                       "1, 100)"_s});
        abre();
        funcoes::AtualizaSaldosContabeis(proc, lancamento, u"I"_s);
        ASSERT_EQ(saldos(), QStringList{u"01 1.1.01.001 202403 100"_s});

        const funcoes::TValoresLancamentoCtb antigos = funcoes::ValoresLancamentoCtb(lancamento);
        banco.Executa(u"UPDATE LANCCTB SET %1"_s.arg(QString::fromUtf8(caso.alteracao)));
        abre();
        funcoes::AtualizaSaldosContabeis(proc, lancamento, u"A"_s, antigos);
        EXPECT_EQ(saldos(), caso.esperado);

        funcoes::AtualizaSaldosContabeis(proc, lancamento, u"E"_s);
        EXPECT_EQ(saldos(), QStringList());
    }
}

TEST_F(SaldosContabeisTest, AlteracaoSemOsValoresAntigosNaoMexeNosSaldos)
{
    banco.Executa(u"INSERT INTO LANCCTB VALUES ('01', 1, 1, 'D', '2024-03-15', '1.1.01.001', 1, 100)"_s);
    abre();
    EXPECT_EQ(mensagemDe([&] { funcoes::AtualizaSaldosContabeis(proc, lancamento, u"A"_s); }),
              u"Os valores anteriores do lançamento contábil não foram informados."_s);
    EXPECT_EQ(saldos(), QStringList());
}

} // namespace
