#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "platform/EBase.h"
#include "platform/db/EBancoDados.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct CasoTextoQueryBdeDbExpress
{
    const char *nome;
    QString tabela;
    QStringList campos;
    QStringList onde;
    QString esperado;
};

class QueryBdeDbExpressTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
};
} // namespace

TEST_F(QueryBdeDbExpressTest, CriaInsertTextoExato)
{
    const CasoTextoQueryBdeDbExpress casos[] = {
        {"dois campos",
         u"PRODUTO"_s,
         {u"CODPROD"_s, u"DESCRICAO"_s},
         {},
         u"insert into PRODUTO\r(CODPROD, DESCRICAO)\rvalues\r(:PCODPROD, :PDESCRICAO)"_s},
        {"um campo",
         u"PRODUTO"_s,
         {u"CODPROD"_s},
         {},
         u"insert into PRODUTO\r(CODPROD)\rvalues\r(:PCODPROD)"_s},
    };
    TQueryBdeDbExpress qry(banco.Conexao());
    for (const CasoTextoQueryBdeDbExpress &caso : casos) {
        SCOPED_TRACE(caso.nome);
        qry.CriaInsert(caso.tabela, caso.campos, u"P"_s);
        EXPECT_EQ(qry.Texto(), caso.esperado);
    }
}

TEST_F(QueryBdeDbExpressTest, CriaUpdateTextoExato)
{
    const CasoTextoQueryBdeDbExpress casos[] = {
        {"um campo e duas chaves",
         u"PRODUTO"_s,
         {u"DESCRICAO"_s},
         {u"CODEMPRESA"_s, u"CODPROD"_s},
         u"update PRODUTO\rset DESCRICAO = :PDESCRICAO\rwhere  CODEMPRESA = :PCODEMPRESA\rand CODPROD = :PCODPROD\r"_s},
        {"dois campos",
         u"PRODUTO"_s,
         {u"DESCRICAO"_s, u"PRECO"_s},
         {u"CODPROD"_s},
         u"update PRODUTO\rset DESCRICAO = :PDESCRICAO,\r    PRECO = :PPRECO\rwhere  CODPROD = :PCODPROD\r"_s},
        {"sem chaves",
         u"PRODUTO"_s,
         {u"DESCRICAO"_s},
         {},
         u"update PRODUTO\rset DESCRICAO = :PDESCRICAO\rwhere "_s},
    };
    TQueryBdeDbExpress qry(banco.Conexao());
    for (const CasoTextoQueryBdeDbExpress &caso : casos) {
        SCOPED_TRACE(caso.nome);
        qry.CriaUpdate(caso.tabela, caso.campos, caso.onde, u"P"_s);
        EXPECT_EQ(qry.Texto(), caso.esperado);
    }
}

TEST_F(QueryBdeDbExpressTest, TextosCriadosRodamNoBanco)
{
    banco.Executa(
        u"CREATE TABLE PRODUTO (CODEMPRESA CHAR(2), CODPROD VARCHAR(10), DESCRICAO VARCHAR(40))"_s);
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.CriaInsert(u"PRODUTO"_s, {u"CODEMPRESA"_s, u"CODPROD"_s, u"DESCRICAO"_s}, u"P"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(u"01"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(u"A1"_s);
    qry.ParamByName(u"PDESCRICAO"_s).AsString(u"Parafuso"_s);
    qry.ExecSql();
    qry.CriaUpdate(u"PRODUTO"_s, {u"DESCRICAO"_s}, {u"CODEMPRESA"_s, u"CODPROD"_s}, u"P"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(u"01"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(u"A1"_s);
    qry.ParamByName(u"PDESCRICAO"_s).AsString(u"Porca"_s);
    qry.ExecSql();
    EXPECT_EQ(qry.RowsAffected(), 1);
    qry.SQL(u"SELECT DESCRICAO FROM PRODUTO"_s);
    qry.Open();
    EXPECT_EQ(qry.FieldByName(u"DESCRICAO"_s).AsString(), u"Porca"_s);
}

TEST_F(QueryBdeDbExpressTest, NomesQueNaoSaoIdentificadoresSaoRecusados)
{
    TQueryBdeDbExpress qry(banco.Conexao());
    EXPECT_THROW(qry.CriaInsert(u"PRODUTO; DROP TABLE X"_s, {u"A"_s}, u"P"_s), EBase);
    EXPECT_THROW(qry.CriaUpdate(u"PRODUTO"_s, {u"A = 1 --"_s}, {u"B"_s}, u"P"_s), EBase);
}

TEST_F(QueryBdeDbExpressTest, ConsultasAoCatalogo)
{
    banco.Executa(u"CREATE TABLE PRODUTO (CODPROD VARCHAR(10), DESCRICAO VARCHAR(40))"_s);
    TQueryBdeDbExpress qry(banco.Conexao());
    EXPECT_TRUE(qry.TabelaExiste(u"produto"_s));
    EXPECT_FALSE(qry.TabelaExiste(u"PRODUTOS"_s));
    EXPECT_TRUE(qry.CampoExiste(u"produto"_s, u"descricao"_s));
    EXPECT_FALSE(qry.CampoExiste(u"PRODUTO"_s, u"PRECO"_s));
    EXPECT_TRUE(qry.CamposExistem(u"PRODUTO"_s, {u"CODPROD"_s, u"DESCRICAO"_s}));
    EXPECT_TRUE(qry.CamposExistem(u"PRODUTO"_s, {}));
    EXPECT_FALSE(qry.CamposExistem(u"PRODUTO"_s, {u"CODPROD"_s, u"PRECO"_s}));
    EXPECT_FALSE(qry.CamposExistem(u"NAO_HA"_s, {}));
}

TEST_F(QueryBdeDbExpressTest, OpenDeNovoRodaOComandoOutraVez)
{
    banco.Executa(u"CREATE TABLE T (N INTEGER)"_s);
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT COUNT(*) AS N FROM T"_s);
    qry.Open();
    EXPECT_EQ(qry.FieldByName(u"N"_s).AsInteger(), 0);
    banco.Executa(u"INSERT INTO T VALUES (1)"_s);
    qry.Open();
    EXPECT_EQ(qry.FieldByName(u"N"_s).AsInteger(), 1);
    EXPECT_FALSE(qry.FindField(u"OUTRO"_s).has_value());
    EXPECT_THROW(qry.FieldByName(u"OUTRO"_s), EBancoDados);
}

TEST_F(QueryBdeDbExpressTest, ErrosDeEntrada)
{
    EXPECT_EQ(
        mensagemDe([&] { TQueryBdeDbExpress semConexao(static_cast<TFbConexao *>(nullptr)); }),
        u"Objeto de conexão não informado"_s);
    EXPECT_EQ(
        mensagemDe([&] { TStoredProcBdeDbExpress semConexao(static_cast<TFbConexao *>(nullptr)); }),
        u"Objeto de conexão inválido"_s);
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT * FROM TABELA_QUE_NAO_EXISTE"_s);
    try {
        qry.Open();
        FAIL();
    } catch (const EBancoDados &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Tabela ou visão inexistente no banco de dados."_s))
            << e.what();
    }
}

TEST_F(QueryBdeDbExpressTest, ProcedimentoComParametrosDoCatalogo)
{
    banco.Executa(
        u"CREATE PROCEDURE DOBRO (VALOR INTEGER, NOME VARCHAR(20)) RETURNS (RESULTADO INTEGER, "
        "SAUDACAO VARCHAR(30)) AS BEGIN RESULTADO = :VALOR * 2; SAUDACAO = 'Olá ' || :NOME; END"_s);
    TStoredProcBdeDbExpress proc(banco.Conexao());
    proc.StoredProcName(u"dobro"_s);
    proc.ParamByName(u"valor"_s).AsInteger(21);
    proc.ParamByName(u"NOME"_s).AsString(u"José"_s);
    proc.ExecProc();
    EXPECT_EQ(proc.ParamByName(u"RESULTADO"_s).AsInteger(), 42);
    EXPECT_EQ(proc.ParamByName(u"SAUDACAO"_s).AsString(), u"Olá José"_s);
    EXPECT_THROW(proc.ParamByName(u"OUTRO"_s), EBase);

    TStoredProcBdeDbExpress inexistente(banco.Conexao());
    inexistente.StoredProcName(u"NAO_EXISTE"_s);
    EXPECT_EQ(mensagemDe([&] { inexistente.ExecProc(); }),
              u"O procedimento \"NAO_EXISTE\" não existe no banco de dados."_s);
}
