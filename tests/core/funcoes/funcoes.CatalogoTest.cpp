#include "core/funcoes/funcoes.Catalogo.h"

#include "core/data/TCondicao.h"
#include "platform/EBase.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasNucleo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CatalogoTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TFbConexao &conexao = banco.Conexao();

    void SetUp() override
    {
        CriaTabelasNucleo(banco, {u"CADUSUA"_s});
        banco.Executa({u"CREATE TABLE TIPOS (GRANDE SMALLINT, MOMENTO TIMESTAMP, NOME VARCHAR(10), "
                       "VALOR DOUBLE PRECISION)"_s,
                       u"INSERT INTO TIPOS (NOME) VALUES ('primeiro')"_s,
                       u"INSERT INTO TIPOS (NOME) VALUES ('d''Avila')"_s,
                       u"CREATE GENERATOR G_TESTE"_s, u"SET GENERATOR G_TESTE TO 41"_s,
                       u"CREATE PROCEDURE PTESTE AS BEGIN END"_s,
                       u"INSERT INTO CADUSUA (USUARIO, GERENTE) VALUES ('ANA', 'S')"_s,
                       u"INSERT INTO CADUSUA (USUARIO, GERENTE) VALUES ('BIA', 'N')"_s});
    }
};

TEST_F(CatalogoTest, ExistenciaPorNomeEmQualquerCaixa)
{
    struct Caso
    {
        const char *nome;
        bool (*consulta)(TFbConexao &);
        bool esperado;
    };
    const Caso casos[] = {
        {"tabela minuscula",
         [](TFbConexao &c) { return funcoes::VerificaTabelaExiste(c, u"tipos"_s); }, true},
        {"tabela inexistente",
         [](TFbConexao &c) { return funcoes::VerificaTabelaExiste(c, u"PARANFE"_s); }, false},
        {"tabela com aspa",
         [](TFbConexao &c) { return funcoes::VerificaTabelaExiste(c, u"TIPOS' OR '1'='1"_s); },
         false},
        {"campo",
         [](TFbConexao &c) { return funcoes::VerificaCampoExiste(c, u"Tipos"_s, u"grande"_s); },
         true},
        {"nome maior que o catalogo",
         [](TFbConexao &c) { return funcoes::VerificaTabelaExiste(c, QString(70, u'T')); }, false},
        // Firebird 3 keeps 31 characters: one more cannot be there and must not raise.
        {"tabela de 32 caracteres",
         [](TFbConexao &c) { return funcoes::VerificaTabelaExiste(c, QString(32, u'T')); }, false},
        {"campo de 32 caracteres",
         [](TFbConexao &c) {
             return funcoes::VerificaCampoExiste(c, u"TIPOS"_s, QString(32, u'C'));
         },
         false},
        {"procedure de 32 caracteres",
         [](TFbConexao &c) { return funcoes::ExisteProcedure(QString(32, u'P'), c); }, false},
        {"generator de 32 caracteres",
         [](TFbConexao &c) { return funcoes::ExisteGenerator(c, QString(32, u'G')); }, false},
        {"campo inexistente",
         [](TFbConexao &c) { return funcoes::VerificaCampoExiste(c, u"TIPOS"_s, u"X"_s); }, false},
        {"procedure", [](TFbConexao &c) { return funcoes::ExisteProcedure(u"pteste"_s, c); }, true},
        {"procedure com aspa",
         [](TFbConexao &c) { return funcoes::ExisteProcedure(u"P'TESTE"_s, c); }, false},
        {"generator", [](TFbConexao &c) { return funcoes::ExisteGenerator(c, u"g_teste"_s); },
         true},
        {"generator com aspa",
         [](TFbConexao &c) { return funcoes::ExisteGenerator(c, u"G_'TESTE"_s); }, false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.consulta(conexao), caso.esperado);
    }
}

TEST_F(CatalogoTest, GeneratorInexistenteAvisaUmaVezEDaZero)
{
    TMensagensGravadas mensagens;
    EXPECT_EQ(funcoes::ProximoValorGenerator(conexao, u"g_falta"_s), 0);
    EXPECT_EQ(
        mensagens.alertas(),
        QStringList{
            u"O generator \"G_FALTA\" usado nessa rotina não existe na base de dados.\r"
            "Executar a rotina de atualização de banco de dados pode resolver o problema. "_s});
    EXPECT_EQ(funcoes::ProximoValorGenerator(conexao, u"g_teste"_s), 42);
}

TEST_F(CatalogoTest, TipoDoCampo)
{
    struct Caso
    {
        const char *campo;
        const char *tipo;
    };
    const Caso casos[] = {{"GRANDE", "SMALLINT"}, {"MOMENTO", "TIMESTAMP"},
                          {"NOME", "VARCHAR"},    {"VALOR", "DOUBLE"},
                          {"FALTA", ""},          {"CAMPO_COM_TRINTA_E_DOIS_CARACTER", ""}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.campo);
        QString tipo = u"antes"_s;
        funcoes::RetornaTipoCampo(conexao, u"tipos"_s, QString::fromUtf8(caso.campo), tipo);
        EXPECT_EQ(tipo, QString::fromUtf8(caso.tipo));
    }
}

TEST_F(CatalogoTest, ValorDoCampoComCondicaoLigada)
{
    QString valor;
    funcoes::RetornaValorCampo(u"TIPOS"_s, u"NOME"_s, conexao, TCondicao(), valor);
    EXPECT_EQ(valor, u"primeiro"_s);
    funcoes::RetornaValorCampo(u"TIPOS"_s, u"NOME"_s, conexao,
                               TCondicao(u"NOME = :NOME"_s).Valor(u"NOME"_s, u"d'Avila"_s), valor);
    EXPECT_EQ(valor, u"d'Avila"_s);
    funcoes::RetornaValorCampo(u"TIPOS"_s, u"GRANDE"_s, conexao, TCondicao(u"1 = 0"_s), valor);
    EXPECT_EQ(valor, QString());
}

TEST_F(CatalogoTest, NomeForaDoCatalogoNaoChegaAoSQL)
{
    QString valor;
    EXPECT_EQ(mensagemDe([&] {
                  funcoes::RetornaValorCampo(u"TIPOS"_s, u"FALTA"_s, conexao, TCondicao(), valor);
              }),
              u"Campo FALTA não encontrado na tabela TIPOS."_s);
    EXPECT_THROW(funcoes::RetornaValorCampo(u"TIPOS"_s, u"NOME FROM TIPOS; --'"_s, conexao,
                                            TCondicao(), valor),
                 EBase);
}

TEST_F(CatalogoTest, Gerente)
{
    struct Caso
    {
        const char *usuario;
        bool gerente;
    };
    const Caso casos[] = {{"ANA", true},   {"BIA", false},     {"MESTRE", true},
                          {"ADMIN", true}, {"NINGUEM", false}, {"O'HARA", false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.usuario);
        EXPECT_EQ(funcoes::UsuarioGerente(conexao, QString::fromUtf8(caso.usuario)), caso.gerente);
    }
}

} // namespace

namespace {

class CatalogoConexaoPrincipalTest : public TBancoCompartilhadoTest
{
};

TEST_F(CatalogoConexaoPrincipalTest, NossoNumeroEContextoNaConexaoPrincipal)
{
    banco.Executa(
        {u"CREATE GENERATOR G_NOSSONUMERO"_s, u"SET GENERATOR G_NOSSONUMERO TO 99"_s,
         u"CREATE TABLE CONTEXTO (USUARIO VARCHAR(20), CODEMPRESA VARCHAR(2), TITULO VARCHAR(60))"_s,
         u"CREATE PROCEDURE PALTERA_CONTEXTO (PUSUARIO VARCHAR(20), PCODEMPRESA VARCHAR(2), "
         "PTITULO VARCHAR(60)) AS BEGIN INSERT INTO CONTEXTO VALUES (:PUSUARIO, :PCODEMPRESA, "
         ":PTITULO); END"_s});
    EXPECT_EQ(funcoes::ProximoNossoNumero(), 100);
    EXPECT_TRUE(funcoes::ExisteProcedure(u"paltera_contexto"_s, banco.Conexao()));
    funcoes::AlteraContexto(u"O'HARA"_s, u"01"_s, u"Tarnovelisk - Matriz"_s);
    EXPECT_EQ(conta(u"CONTEXTO"_s, u"USUARIO = 'O''HARA' AND TITULO = 'Tarnovelisk - Matriz'"_s),
              1);
}

} // namespace
