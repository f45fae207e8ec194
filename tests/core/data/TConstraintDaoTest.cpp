#include "core/data/TConstraintDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCampoUtil.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class TConstraintDaoTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;

    void SetUp() override
    {
        banco.Executa({u"CREATE TABLE PEDIDO (CODEMPRESA VARCHAR(3) NOT NULL, CODPEDIDO "
                       u"VARCHAR(10) NOT NULL, "
                       "OBS VARCHAR(10))"_s,
                       u"CREATE TABLE SEMCHAVE (A INTEGER)"_s, u"INSERT INTO SEMCHAVE VALUES (1)"_s,
                       u"INSERT INTO SEMCHAVE VALUES (NULL)"_s});
    }

    QString valorDe(const QString &pSql)
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(pSql);
        qry.Open();
        return qry.Fields(0).AsString().trimmed();
    }
};
} // namespace

TEST(TConstraintTest, ListaDeCampos)
{
    TConstraint c(TpConstraint::tpPrimaryKey);
    c.AdicionaCampo(u"codempresa"_s);
    c.AdicionaCampo(u"CODEMPRESA"_s);
    c.AdicionaCampo(u"CodPedido"_s);
    EXPECT_EQ(c.Campos(), u"CODEMPRESA,CODPEDIDO"_s);
    c.RemoveCampo(u"naoha"_s);
    c.RemoveCampo(u"codempresa"_s);
    EXPECT_EQ(c.Campos(), u"CODPEDIDO"_s);
    EXPECT_THROW(palavraConstraint(TpConstraint::tpNenhum), EBase);
}

TEST_F(TConstraintDaoTest, ChavePrimariaCriadaLidaEApagada)
{
    TConstraintDao dao(banco.Conexao());
    EXPECT_FALSE(dao.getConstraint(u"PEDIDO"_s, TpConstraint::tpPrimaryKey).has_value());
    dao.criaConstraint(u"pedido"_s, u"pk_pedido"_s, u"codempresa,codpedido"_s,
                       TpConstraint::tpPrimaryKey);
    EXPECT_TRUE(dao.Existe(u"pk_pedido"_s));
    const std::optional<TConstraint> pk = dao.getConstraint(u"pedido"_s, TpConstraint::tpCheck);
    ASSERT_TRUE(pk.has_value());
    EXPECT_EQ(pk->Tipo, TpConstraint::tpCheck);
    EXPECT_EQ(pk->Nome, u"PK_PEDIDO"_s);
    EXPECT_EQ(pk->Campos(), u"CODEMPRESA,CODPEDIDO"_s);
    dao.Deletar(u"PEDIDO"_s, u"NAO_EXISTE"_s); // nothing to do
    dao.Deletar(u"PEDIDO"_s, u"PK_PEDIDO"_s);
    EXPECT_FALSE(dao.Existe(u"PK_PEDIDO"_s));
}

TEST_F(TConstraintDaoTest, FalhasComAsMensagensDaOperacao)
{
    TConstraintDao dao(banco.Conexao());
    {
        const QString erro = mensagemDe([&] {
            dao.criaConstraint(u"PEDIDO"_s, u"FK_X"_s, u"CODEMPRESA"_s, TpConstraint::tpForeingKey);
        });
        EXPECT_TRUE(erro.startsWith(u"Erro ao adicionar FOREIGN KEY FK_X na tabela PEDIDO\r"_s))
            << erro.toStdString();
    }
    // The engine refuses a key over a column that accepts NULL: reported, never forced.
    {
        const QString erro = mensagemDe([&] {
            dao.criaConstraint(u"SEMCHAVE"_s, u"PK_SEMCHAVE"_s, u"A"_s, TpConstraint::tpPrimaryKey);
        });
        EXPECT_TRUE(
            erro.startsWith(u"Erro ao adicionar PRIMARY KEY PK_SEMCHAVE na tabela SEMCHAVE\r"_s))
            << erro.toStdString();
    }
    EXPECT_THROW(dao.criaConstraint(u"PEDIDO"_s, u"PK; DROP"_s, u"A"_s, TpConstraint::tpPrimaryKey),
                 EBase);
}

TEST_F(TConstraintDaoTest, GatilhoExiste)
{
    banco.Executa(u"CREATE TRIGGER PEDIDO_INC FOR PEDIDO AFTER INSERT AS BEGIN END"_s);
    TConstraintDao dao(banco.Conexao());
    EXPECT_TRUE(dao.ExisteTrigger(u"pedido_inc"_s, u"pedido"_s));
    EXPECT_FALSE(dao.ExisteTrigger(u"PEDIDO_ALT"_s, u"PEDIDO"_s));
}

TEST(TTipoDominioTest, TiposENomes)
{
    EXPECT_EQ(TTipoDominio::getDominio(TpDominio::tdVarchar, 30), u"varchar(30)"_s);
    EXPECT_EQ(TTipoDominio::getDominio(TpDominio::tdChar, 2), u"char(2)"_s);
    EXPECT_EQ(TTipoDominio::getDominio(TpDominio::tdDouble, 0), u"double precision"_s);
    EXPECT_EQ(TTipoDominio::getDominio(u"numeric"_s), TpDominio::tdVarchar);
    EXPECT_EQ(TTipoDominio::getDominio(u"double"_s), TpDominio::tdDouble);
    EXPECT_EQ(TTipoDominio::getDominio(u"Blob"_s), TpDominio::tdBlob);
}

TEST_F(TConstraintDaoTest, CriaCampoComPadraoPreencheAsLinhasExistentes)
{
    TCampoUtil::CriaCampo(banco.Conexao(), u"SEMCHAVE"_s, u"C"_s, TpDominio::tdInteger, 0, false,
                          u"0"_s);
    EXPECT_TRUE(TCampoUtil::CampoExiste(banco.Conexao(), u"semchave"_s, u"c"_s));
    EXPECT_EQ(valorDe(u"SELECT COUNT(*) FROM SEMCHAVE WHERE C = 0"_s), u"2"_s);
    EXPECT_EQ(
        valorDe(
            u"SELECT RDB$NULL_FLAG FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'SEMCHAVE' "
            "AND RDB$FIELD_NAME = 'C'"_s),
        u"1"_s);
    TCampoUtil::CriaCampo(banco.Conexao(), u"SEMCHAVE"_s, u"T"_s, TpDominio::tdVarchar, 10, true,
                          u"O'Neil"_s);
    EXPECT_EQ(valorDe(u"SELECT FIRST 1 T FROM SEMCHAVE"_s), u"O'Neil"_s);
    EXPECT_THROW(TCampoUtil::CriaCampo(banco.Conexao(), u"SEMCHAVE"_s, u"N"_s, TpDominio::tdInteger,
                                       0, true, u"0; DROP TABLE X"_s),
                 EBase);
}

TEST_F(TConstraintDaoTest, CriaCampoComPadraoNaTransacaoDoChamadorRecusaSemMudarNada)
{
    banco.Conexao().IniciaTransacao();
    EXPECT_EQ(mensagemDe([&] {
                  TCampoUtil::CriaCampo(banco.Conexao(), u"SEMCHAVE"_s, u"C"_s,
                                        TpDominio::tdInteger, 0, false, u"0"_s);
              }),
              u"Não é possível criar o campo SEMCHAVE.C com valor padrão dentro de uma transação "
              "em andamento: crie o campo antes de iniciar a transação."_s);
    EXPECT_TRUE(banco.Conexao().EmTransacao()) << "the caller's transaction is left to it";
    banco.Conexao().ConfirmaTransacao();
    EXPECT_FALSE(TCampoUtil::CampoExiste(banco.Conexao(), u"SEMCHAVE"_s, u"C"_s));
}

TEST_F(TConstraintDaoTest, AlteraCampoTipoEDepoisNotNull)
{
    TCampoUtil::AlteraCampo(banco.Conexao(), u"PEDIDO"_s, u"OBS"_s, TpDominio::tdVarchar, 30, true,
                            QString());
    EXPECT_EQ(
        valorDe(u"SELECT F.RDB$FIELD_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'PEDIDO' AND "
                "R.RDB$FIELD_NAME = 'OBS'"_s),
        u"30"_s);
    // Rows with NULL: NOT NULL only after the back-fill.
    TCampoUtil::AlteraCampo(banco.Conexao(), u"SEMCHAVE"_s, u"A"_s, TpDominio::tdInteger, 0, false,
                            u"7"_s);
    EXPECT_EQ(valorDe(u"SELECT COUNT(*) FROM SEMCHAVE WHERE A = 7"_s), u"1"_s);
    EXPECT_EQ(
        valorDe(
            u"SELECT RDB$NULL_FLAG FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'SEMCHAVE' "
            "AND RDB$FIELD_NAME = 'A'"_s),
        u"1"_s);
    TCampoUtil::DefineNotNull(banco.Conexao(), u"SEMCHAVE"_s, u"A"_s, false);
    banco.Executa(u"INSERT INTO SEMCHAVE VALUES (NULL)"_s);
    {
        const QString erro = mensagemDe(
            [&] { TCampoUtil::DefineNotNull(banco.Conexao(), u"SEMCHAVE"_s, u"A"_s, true); });
        EXPECT_TRUE(erro.startsWith(u"Erro ao definir campo como NOT NULL.\r"_s))
            << erro.toStdString();
    }
}

TEST_F(TConstraintDaoTest, AlteraCampoEmMinusculasLeONotNullAtual)
{
    // The catalogue keeps names in upper case: the current NOT NULL must be found all the same.
    TCampoUtil::AlteraCampo(banco.Conexao(), u"pedido"_s, u"codpedido"_s, TpDominio::tdVarchar, 20,
                            true, QString());
    EXPECT_EQ(valorDe(u"SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS WHERE "
                      "RDB$RELATION_NAME = 'PEDIDO' AND RDB$FIELD_NAME = 'CODPEDIDO'"_s),
              u"0"_s);
}

TEST_F(TConstraintDaoTest, CampoNaQuery)
{
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT A FROM SEMCHAVE"_s);
    EXPECT_FALSE(TCampoUtil::campoExiste(qry, u"A"_s));
    qry.Open();
    EXPECT_TRUE(TCampoUtil::campoExiste(qry, u" a "_s));
    EXPECT_FALSE(TCampoUtil::campoExiste(qry, u"B"_s));
}
