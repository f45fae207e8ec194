#include "core/data/TConstraintDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class TIntegracaoTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;

    void SetUp() override
    {
        // Minimal integration queue and procedure; their real definitions come with the upgrade.
        banco.Executa({
            u"CREATE TABLE MVINTEGGERAL (ORDEM INTEGER NOT NULL PRIMARY KEY, ACAO CHAR(1), TABELA "
            u"VARCHAR(30), "
            "CHAVE0 VARCHAR(50), CHAVE1 VARCHAR(50), CHAVE2 VARCHAR(30), CHAVE3 VARCHAR(30), "
            "CHAVE4 VARCHAR(30), "
            "CHAVE5 VARCHAR(30), CHAVE6 VARCHAR(30), CHAVE7 VARCHAR(30), CHAVE8 VARCHAR(30), CHAVE9 VARCHAR(30))"_s,
            u"CREATE GENERATOR G_MVINTEGGERAL"_s,
            u"CREATE PROCEDURE PGRAVA_MVINTEGGERAL (ACAO CHAR(1), TABELA VARCHAR(30), C0 "
            u"VARCHAR(50), "
            "C1 VARCHAR(50), C2 VARCHAR(30), C3 VARCHAR(30), C4 VARCHAR(30), C5 VARCHAR(30), C6 "
            "VARCHAR(30), "
            "C7 VARCHAR(30), C8 VARCHAR(30), C9 VARCHAR(30)) AS BEGIN INSERT INTO MVINTEGGERAL "
            "VALUES "
            "(GEN_ID(G_MVINTEGGERAL, 1), :ACAO, :TABELA, :C0, :C1, :C2, :C3, :C4, :C5, :C6, :C7, :C8, :C9); END"_s,
            u"CREATE TABLE ITENS (CODEMPRESA VARCHAR(3) NOT NULL, CODPEDIDO VARCHAR(10) NOT NULL, "
            "ITEM VARCHAR(10) DEFAULT 'SEM' NOT NULL, CONSTRAINT PK_ITENS PRIMARY KEY (CODEMPRESA, CODPEDIDO))"_s,
        });
        criaGatilhosVazios(u"ITENS"_s);
        TConstraintDao(banco.Conexao())
            .RecriaTriggersIntegracao(u"ITENS"_s, {u"CODEMPRESA"_s, u"CODPEDIDO"_s});
    }

    void criaGatilhosVazios(const QString &pTabela)
    {
        banco.Executa({u"CREATE TRIGGER %1_INC FOR %1 AFTER INSERT AS BEGIN END"_s.arg(pTabela),
                       u"CREATE TRIGGER %1_ALT FOR %1 AFTER UPDATE AS BEGIN END"_s.arg(pTabela),
                       u"CREATE TRIGGER %1_EXC FOR %1 AFTER DELETE AS BEGIN END"_s.arg(pTabela)});
    }

    QStringList fila()
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT ACAO || '|' || CHAVE0 || '|' || CHAVE1 || '|' || COALESCE(CHAVE2, '-') "
                u"FROM MVINTEGGERAL "
                "ORDER BY ORDEM"_s);
        qry.Open();
        QStringList linhas;
        for (; !qry.Eof(); qry.Next())
            linhas << qry.Fields(0).AsString();
        return linhas;
    }
};
} // namespace

TEST_F(TIntegracaoTest, GatilhosGravamAFila)
{
    banco.Executa({u"INSERT INTO ITENS VALUES ('01', 'P1', 'a''b')"_s,
                   u"UPDATE ITENS SET ITEM = 'X'"_s, u"DELETE FROM ITENS"_s});
    EXPECT_EQ(fila(), (QStringList{u"I|01|P1|"_s, u"A|01|P1|"_s, u"E|01|P1|"_s}));
}

TEST_F(TIntegracaoTest, ChaveAlargadaPreencheAFilaERecriaOsGatilhos)
{
    banco.Executa({u"INSERT INTO ITENS VALUES ('01', 'P1', 'it''em')"_s,
                   u"INSERT INTO ITENS VALUES ('01', 'P2', 'b2')"_s,
                   u"DELETE FROM ITENS WHERE CODPEDIDO = 'P2'"_s,
                   u"UPDATE MVINTEGGERAL SET CHAVE2 = NULL"_s,
                   u"INSERT INTO MVINTEGGERAL (ORDEM, ACAO, TABELA, CHAVE0, CHAVE1, CHAVE2) VALUES "
                   "(100, 'A', 'ITENS', '01', 'P1', 'JA')"_s});
    TConstraintDao(banco.Conexao())
        .atualizaIntegracaoNovosCamposPK(u"itens"_s, u"CODEMPRESA, CODPEDIDO, ITEM"_s);
    // The matching row gives its value, upper case and without quotes; no matching row gives the
    // column's default; a filled key stays.
    EXPECT_EQ(fila(), (QStringList{u"I|01|P1|ITEM"_s, u"I|01|P2|SEM"_s, u"E|01|P2|SEM"_s,
                                   u"A|01|P1|JA"_s}));
    banco.Executa(u"INSERT INTO ITENS VALUES ('02', 'P3', 'z9')"_s);
    EXPECT_TRUE(fila().contains(u"I|02|P3|z9"_s)); // the new trigger passes the third key column
}

TEST_F(TIntegracaoTest, SemGatilhosOuSemChaveNovaNadaMuda)
{
    banco.Executa(
        {u"CREATE TABLE SOLTA (A VARCHAR(3) NOT NULL PRIMARY KEY, B VARCHAR(3))"_s,
         u"INSERT INTO MVINTEGGERAL (ORDEM, ACAO, TABELA, CHAVE0, CHAVE1) VALUES (1, 'I', 'SOLTA', 'x', '')"_s});
    TConstraintDao dao(banco.Conexao());
    dao.atualizaIntegracaoNovosCamposPK(u"SOLTA"_s, u"A,B"_s);
    dao.atualizaIntegracaoNovosCamposPK(u"ITENS"_s, u"CODEMPRESA,CODPEDIDO"_s);
    EXPECT_EQ(fila(), QStringList{u"I|x||-"_s});
}

TEST_F(TIntegracaoTest, TextoDoGatilhoDeAlteracaoDoPedido)
{
    banco.Executa(
        u"CREATE TABLE PEDIDOC (CODEMPRESA VARCHAR(3), TIPOPEDIDO CHAR(2), CODPEDIDO VARCHAR(10), "
        "CODCLIENTE VARCHAR(10), FLAGINTEGRACAO VARCHAR(1))"_s);
    criaGatilhosVazios(u"PEDIDOC"_s);
    TConstraintDao(banco.Conexao())
        .RecriaTriggersIntegracao(u"PEDIDOC"_s, {u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s});
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(
        u"SELECT RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'PEDIDOC_ALT'"_s);
    qry.Open();
    const QString fonte = qry.Fields(0).AsString();
    EXPECT_TRUE(
        fonte.contains(u"PGRAVA_MVINTEGGERAL(\"E\", \"PEDIDOC\", OLD.CODEMPRESA, OLD.TIPOPEDIDO, "
                       "OLD.CODPEDIDO, \"\", \"\", \"\", \"\", \"\", \"\", \"\"); "_s))
        << fonte.toStdString();
    EXPECT_TRUE(
        fonte.contains(u"PGRAVA_MVINTEGGERAL(\"A\", \"PEDIDOC\", NEW.CODEMPRESA, NEW.TIPOPEDIDO, "
                       "NEW.CODPEDIDO, \"\", \"\", \"\", \"\", \"\", \"\", \"\"); "_s))
        << fonte.toStdString();
    EXPECT_TRUE(fonte.contains(
        u"IF ((OLD.FLAGINTEGRACAO <> \"%\") AND (NEW.FLAGINTEGRACAO <> \"%\")) THEN"_s));
}

TEST_F(TIntegracaoTest, ChaveComNewNoNomeChegaIntactaAoGatilhoDeAlteracao)
{
    banco.Executa(u"CREATE TABLE PEDIDOI (CODEMPRESA VARCHAR(3), RENEWID VARCHAR(10), "
                  "CODCLIENTE VARCHAR(10), FLAGINTEGRACAO VARCHAR(1))"_s);
    criaGatilhosVazios(u"PEDIDOI"_s);
    TConstraintDao(banco.Conexao())
        .RecriaTriggersIntegracao(u"PEDIDOI"_s, {u"CODEMPRESA"_s, u"RENEWID"_s});
    banco.Executa({u"INSERT INTO PEDIDOI VALUES ('01', 'R1', 'C1', 'N')"_s,
                   u"UPDATE PEDIDOI SET CODCLIENTE = 'C2'"_s});
    EXPECT_EQ(fila(), (QStringList{u"I|01|R1|"_s, u"E|01|R1|"_s, u"A|01|R1|"_s}));
}

TEST_F(TIntegracaoTest, FalhaAoRecriarMantemOsGatilhosAntigos)
{
    {
        const QString erro = mensagemDe([&] {
            TConstraintDao(banco.Conexao())
                .RecriaTriggersIntegracao(u"ITENS"_s, {u"CODEMPRESA"_s, u"NAO_EXISTE"_s});
        });
        EXPECT_TRUE(
            erro.startsWith(u"Falha ao atualizar as triggers do offline para a tabela ITENS:\r"_s))
            << erro.toStdString();
    }
    TConstraintDao dao(banco.Conexao());
    EXPECT_TRUE(dao.ExisteTrigger(u"ITENS_INC"_s, u"ITENS"_s));
    EXPECT_TRUE(dao.ExisteTrigger(u"ITENS_ALT"_s, u"ITENS"_s));
    EXPECT_TRUE(dao.ExisteTrigger(u"ITENS_EXC"_s, u"ITENS"_s));
}

TEST(NomeTriggerIntegracaoTest, NomeCabeNosTrintaEUmCaracteres)
{
    struct Caso
    {
        const char16_t *tabela;
        const char16_t *final;
        const char16_t *esperado;
    };
    const Caso casos[] = {
        {u"clientes", u"_INC", u"CLIENTES_INC"},
        {u"ITENS_DE_TROCA_COMPLEMENTOS", u"_ALT", u"ITENS_DE_TROCA_COMPLEMENTOS_ALT"},
        {u"TROCA_ITEM_COMPLEMENTO_SERIE", u"_INC", u"TROCA_ITEM_COMPLEMENTO_SERI_INC"},
        {u"MUNICIPIODESCARREGAMENTOMDFE", u"_EXC", u"MUNICIPIODESCARREGAMENTOMDF_EXC"},
        {u"CHAVENFEVINCULADACTE_NFENTRCMAT", u"_ALT", u"CHAVENFEVINCULADACTE_NFENTR_ALT"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(QString::fromUtf16(caso.tabela).toStdString());
        EXPECT_EQ(
            nomeTriggerIntegracao(QString::fromUtf16(caso.tabela), QString::fromUtf16(caso.final)),
            QString::fromUtf16(caso.esperado));
    }
}
