#include "core/util/UClassFuncoes.BancoDados.h"

#include "platform/EBase.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasNucleo.h"
#include "tests/support/TabelasTelas.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace UClass = UClassFuncoes::TFuncoes;

namespace {

class TFuncoesBancoDadosTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
};

TEST_F(TFuncoesBancoDadosTest, DataDoServidor)
{
    EXPECT_EQ(UClass::DataCorrenteSrvDados(banco.Conexao()),
              QDate::currentDate().toString(u"dd/MM/yyyy"_s));
}

TEST_F(TFuncoesBancoDadosTest, DataDoServidorSemConexaoLevantaComOPasso)
{
    TFbConexao fechada; // never attached
    const QString mensagem = mensagemDe([&] { UClass::DataCorrenteSrvDados(fechada); });
    EXPECT_TRUE(mensagem.startsWith(u"Não foi possível buscar a data do servidor de Dados.\r"_s))
        << mensagem.toStdString();
}

TEST_F(TFuncoesBancoDadosTest, ProximoDiaUtil)
{
    CriaTabelasTelas(banco, {u"FERIADOS"_s});
    // 2024: 15/11 (Friday) and 18/11 (Monday) are holidays in the table.
    banco.Executa({u"INSERT INTO FERIADOS (DATA) VALUES ('15/11')"_s,
                   u"INSERT INTO FERIADOS (DATA) VALUES ('18/11')"_s});
    struct Caso { const char *nome; QDate data; QDate esperado; };
    const Caso casos[] = {
        {"dia util", QDate(2024, 11, 13), QDate(2024, 11, 13)},
        {"sabado", QDate(2024, 11, 9), QDate(2024, 11, 11)},
        {"sexta feriado e segunda feriado", QDate(2024, 11, 15), QDate(2024, 11, 19)},
        {"feriado em outro ano", QDate(2030, 11, 15), QDate(2030, 11, 19)},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(UClass::RetornaDataUtil(caso.data, banco.Conexao()), caso.esperado);
    }
}

TEST_F(TFuncoesBancoDadosTest, TodoDiaFeriadoNaoPrendeOLaco)
{
    CriaTabelasTelas(banco, {u"FERIADOS"_s});
    banco.Executa(u"INSERT INTO FERIADOS (DATA) SELECT LPAD(EXTRACT(DAY FROM D), 2, '0') || '/' || "
                  "LPAD(EXTRACT(MONTH FROM D), 2, '0') FROM (SELECT CAST('2024-01-01' AS DATE) + "
                  "R.N AS D FROM (SELECT ROW_NUMBER() OVER () - 1 AS N FROM RDB$FIELDS F1, "
                  "RDB$FIELDS F2 ROWS 366) R)"_s);
    EXPECT_THROW(UClass::RetornaDataUtil(QDate(2024, 3, 1), banco.Conexao()), EBase);
}

TEST_F(TFuncoesBancoDadosTest, NivelDeAcessoDoUsuario)
{
    CriaTabelasNucleo(banco, {u"ACESSOS"_s});
    banco.Executa({u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES ('ANA', 'TRV', 'FCADPROD', '2')"_s,
                   u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES ('BIA', 'TRV', 'FCADPROD', 'X')"_s,
                   u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES ('ANA', 'TRV', 'FCADCLI', '4')"_s});
    struct Caso { const char *usuario; const char *opcao; int nivel; };
    const Caso casos[] = {{"ANA", "FCADPROD", 2}, {"ANA", "FCADCLI", 1}, {"ANA", "FCADPED", 0}, {"ana", "FCADPROD", 0},
                          {"BIA", "FCADPROD", 0}, {"ADMIN", "QUALQUER", 3}, {"MESTRE", "", 3}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.usuario) + " " + caso.opcao);
        EXPECT_EQ(UClass::RetornaNivelAcesso(banco.Conexao(), QString::fromUtf8(caso.usuario),
                                             QString::fromUtf8(caso.opcao)),
                  caso.nivel);
    }
}

TEST_F(TFuncoesBancoDadosTest, AdminNaoLeATabela)
{
    // No ACESSOS table at all: only the administrators get an answer.
    EXPECT_EQ(UClass::RetornaNivelAcesso(banco.Conexao(), u"ADMIN"_s, u"X"_s), 3);
    EXPECT_ANY_THROW(UClass::RetornaNivelAcesso(banco.Conexao(), u"ANA"_s, u"X"_s));
}

} // namespace
