#include "core/data/TFuncoesBD.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class TFuncoesBDTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;

    void SetUp() override
    {
        banco.Executa(
            {u"CREATE TABLE PRODUTO (CODEMPRESA VARCHAR(3) NOT NULL, CODPROD VARCHAR(10) NOT NULL, "
             "DESCRICAO VARCHAR(40), PRECO DOUBLE PRECISION, CADASTRO DATE, "
             "CONSTRAINT PK_PRODUTO PRIMARY KEY (CODEMPRESA, CODPROD))"_s,
             u"CREATE TABLE LIVRE (A INTEGER, B VARCHAR(5))"_s,
             u"INSERT INTO PRODUTO VALUES ('01', 'P1', 'Parafuso', 2.5, '2024-03-10')"_s,
             u"INSERT INTO PRODUTO VALUES ('01', 'P2', 'Porca', NULL, NULL)"_s,
             u"CREATE GENERATOR G_TESTE"_s, u"SET GENERATOR G_TESTE TO 5"_s});
    }
};
} // namespace

TEST(TResultTest, Conversoes)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    struct Caso
    {
        const char *nome;
        QVariant valor;
        QString texto;
        int inteiro;
        double real;
        bool booleano;
    };
    const Caso casos[] = {
        {"nulo", QVariant(), QString(), 0, 0.0, false},
        {"S maiúsculo", u"S"_s, u"S"_s, 0, 0.0, true},
        {"s minúsculo", u"s"_s, u"s"_s, 0, 0.0, false},
        {"N", u"N"_s, u"N"_s, 0, 0.0, false},
        {"um", 1, u"1"_s, 1, 1.0, true},
        {"real", 2.5, u"2,5"_s, 0, 2.5, false},
        {"texto numérico", u"42"_s, u"42"_s, 42, 42.0, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const TResult r(caso.valor);
        EXPECT_EQ(r.AsString(), caso.texto);
        EXPECT_EQ(r.AsInteger(), caso.inteiro);
        EXPECT_DOUBLE_EQ(r.AsFloat(), caso.real);
        EXPECT_EQ(r.AsBoolean(), caso.booleano);
    }
    // A date keeps its value instead of reading as the number 0.
    EXPECT_EQ(TResult(QDateTime(QDate(2024, 3, 10), QTime(0, 0))).AsDate(), QDate(2024, 3, 10));
    QLocale::setDefault(QLocale::c());
}

TEST_F(TFuncoesBDTest, ValorDeUmaColuna)
{
    TFbConexao &c = banco.Conexao();
    EXPECT_EQ(TFuncoesBD::RetornaValorTabela(c, u"PRODUTO"_s, u"CODPROD"_s, {}, {}, {}).AsString(),
              u"P1"_s);
    EXPECT_EQ(TFuncoesBD::RetornaValorTabela(c, u"PRODUTO"_s, u"DESCRICAO"_s,
                                             {u"CODEMPRESA"_s, u"CODPROD"_s}, {u"01"_s, u"P2"_s},
                                             {u'S', u'S'})
                  .AsString(),
              u"Porca"_s);
    EXPECT_EQ(TFuncoesBD::RetornaValorTabela(c, u"PRODUTO"_s, u"CADASTRO"_s, {u"CODPROD"_s},
                                             {u"P1"_s}, {u'S'})
                  .AsDate(),
              QDate(2024, 3, 10));
    EXPECT_EQ(mensagemDe([&] {
                  TFuncoesBD::RetornaValorTabela(c, u"PRODUTO"_s, u"CODPROD"_s, {u"A"_s, u"B"_s},
                                                 {1, 2}, {u'I'});
              }),
              u"Quantidade de parâmetros, valores e tipos devem ser iguais."_s);
    // An unknown type leaves the parameter NULL: nothing matches.
    EXPECT_FALSE(TFuncoesBD::ExisteRegistro(c, u"PRODUTO"_s, {u"CODPROD"_s}, {u"P1"_s}, {u'X'}));
    EXPECT_TRUE(TFuncoesBD::ExisteRegistro(c, u"PRODUTO"_s, {u"CODPROD"_s}, {u"P1"_s}, {u'S'}));
    EXPECT_EQ(mensagemDe([&] { TFuncoesBD::ExisteRegistro(c, u"PRODUTO"_s, {}, {}, {}); }),
              u"Deve ser informado no mínimo um parâmetro."_s);
    EXPECT_EQ(TFuncoesBD::RetornaValorTabela(c, u"PRODUTO"_s, u"codprod"_s, {}, {}, {}).AsString(),
              u"P1"_s);
    EXPECT_TRUE(mensagemDe([&] {
                    TFuncoesBD::RetornaValorTabela(
                        c, u"PRODUTO"_s, u"CODPROD FROM PRODUTO UNION SELECT SENHA"_s, {}, {}, {});
                }).startsWith(u"Nome inválido para o banco de dados"_s));
}

TEST_F(TFuncoesBDTest, GeradorTabelaCampoEScript)
{
    TFbConexao &c = banco.Conexao();
    EXPECT_EQ(TFuncoesBD::RetornaValorGenerator(c, u"G_TESTE"_s, true), 5);
    EXPECT_EQ(TFuncoesBD::RetornaValorGenerator(c, u"G_TESTE"_s, true), 5);
    EXPECT_EQ(TFuncoesBD::RetornaValorGenerator(c, u"G_TESTE"_s, false), 6);
    EXPECT_EQ(mensagemDe([&] { TFuncoesBD::RetornaValorGenerator(c, QString(), false); }),
              u"Informe o nome do Genarator."_s);
    EXPECT_TRUE(TFuncoesBD::ExisteTabela(c, u"produto"_s));
    EXPECT_FALSE(TFuncoesBD::ExisteTabela(c, u"produtos"_s));
    EXPECT_TRUE(TFuncoesBD::ExisteCampo(c, u"produto"_s, u"preco"_s));
    EXPECT_FALSE(TFuncoesBD::ExisteCampo(c, u"produto"_s, u"custo"_s));
    EXPECT_TRUE(TFuncoesBD::ExecutaScript(c, u"   "_s));
    EXPECT_TRUE(TFuncoesBD::ExecutaScript(c, u"DELETE FROM LIVRE"_s));
}

TEST_F(TFuncoesBDTest, ComandosGenericosDaTabela)
{
    TFbConexao &c = banco.Conexao();
    EXPECT_EQ(TFuncoesBD::getSqlInsert(c, u"produto"_s),
              u" INSERT INTO PRODUTO (CODEMPRESA,CODPROD,DESCRICAO,PRECO,CADASTRO) VALUES "
              u"(:CODEMPRESA, :CODPROD, "
              ":DESCRICAO, :PRECO, :CADASTRO)"_s);
    EXPECT_EQ(
        TFuncoesBD::getSqlUpdate(c, u"produto"_s),
        u" UPDATE PRODUTO SET  CODEMPRESA = :CODEMPRESA ,  CODPROD = :CODPROD ,  DESCRICAO = "
        u":DESCRICAO ,  "
        "PRECO = :PRECO ,  CADASTRO = :CADASTRO  WHERE CODEMPRESA = :CODEMPRESA  AND CODPROD = :CODPROD "_s);
    EXPECT_EQ(TFuncoesBD::getSqlUpdate(c, u"LIVRE"_s), u" UPDATE LIVRE SET  A = :A ,  B = :B  "_s);
    EXPECT_EQ(TFuncoesBD::getSqlInsert(c, u"NAO_HA"_s), QString());
    EXPECT_FALSE(TFuncoesBD::getConstraint(c, u"  "_s, TpConstraint::tpPrimaryKey).has_value());
}

TEST_F(TFuncoesBDTest, UsuariosConectadosNaoEncerramATransacaoDoChamador)
{
    TFbConexao &c = banco.Conexao();
    c.IniciaTransacao();
    const QStringList usuarios = TFuncoesBD::getUsuariosConectados(c, TCondicao());
    ASSERT_FALSE(usuarios.isEmpty());
    EXPECT_TRUE(usuarios.first().startsWith(u"Maquina: "_s)) << usuarios.first().toStdString();
    EXPECT_TRUE(c.Aberta());
    EXPECT_TRUE(c.EmTransacao());
    c.CancelaTransacao();
}

TEST_F(TFuncoesBDTest, VersoesDoFirebird)
{
    EXPECT_TRUE(
        TFuncoesBD::VerificaVersaoFirebird(banco.Conexao())); // the Firebird 3 of this build
    const QString local =
        u"O Firebird instalado neste computador, é incompatível com a versão do banco de dados!\r"
        "Solicitamos que entre em contato com o suporte para adequação do sistema."_s;
    const QString servidor =
        u"O Firebird instalado no servidor, é incompatível com a versão do banco de dados!\r"
        "Solicitamos que entre em contato com o suporte para adequação do sistema."_s;
    const QString antigo =
        u"A versão instalada do Firebird é incompatível com o sistema.\r\nEntre em contato com o "
        "Suporte Técnico."_s;
    struct Caso
    {
        const char *nome;
        QString ods, local, servidor, esperado;
    };
    const Caso casos[] = {
        {"ODS 11.2 e servidor local 2.1 vem primeiro", u"11.2"_s, u"2.1.7.1"_s, u"2.1.7"_s, local},
        {"ODS 11.2 e motor 2.1", u"11.2"_s, QString(), u"2.1.7"_s, servidor},
        {"ODS 11.1 e servidor local 2.5", u"11.1"_s, u"2.5.9.0"_s, u"3.0.10"_s, local},
        {"ODS 11.1 e motor 2.5", u"11.1"_s, QString(), u"2.5.9"_s, servidor},
        {"motor anterior ao 3", u"12.0"_s, QString(), u"2.5.9"_s, antigo},
        {"Firebird 3 serve", u"12.0"_s, QString(), u"3.0.11"_s, u"(nada levantado)"_s},
        {"Firebird 4 serve", u"13.0"_s, QString(), u"4.0.2"_s, u"(nada levantado)"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(
            mensagemDe([&] { TFuncoesBD::verificaVersoes(caso.ods, caso.local, caso.servidor); }),
            caso.esperado);
    }
    // The library the program runs on is the engine that answers.
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') AS V FROM RDB$DATABASE"_s);
    qry.Open();
    const QString motor = qry.FieldByName(u"V"_s).AsString().trimmed();
    ASSERT_FALSE(motor.isEmpty());
    EXPECT_TRUE(TFuncoesBD::RetornaVersaoFB().startsWith(motor + u'.'))
        << TFuncoesBD::RetornaVersaoFB().toStdString() << " / " << motor.toStdString();
}
