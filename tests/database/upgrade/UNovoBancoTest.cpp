#include "database/upgrade/UNovoBanco.h"

#include "core/funcoes/funcoes.Senha.h"
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "database/upgrade/historic/UAtualizaBaseDados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
/// Both upgraders, as the upgrade screen runs them; the failures they report.
QStringList atualiza(TFbConexao &pConexao)
{
    QStringList erros;
    const TCallBackErro erro = [&erros](const QString &pFuncao, const QString &pErro) {
        erros << pFuncao + u": "_s + pErro;
    };
    AtualizaBaseDados(pConexao, false, {}, erro);
    TAtualizacaoBaseDados::ProcessaAtualizacao(pConexao, {}, erro, false, QString());
    return erros;
}
} // namespace

TEST(TNovoBancoTest, NovoBancoAtualizadoSemErrosEComOsDominios)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    TBancoModelo banco;
    // Steps not built yet record nothing: the baseline is the one key, and no key twice.
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT SCRIPT FROM SCRIPTS"_s),
              QStringList{u"ATUALIZANDO BANCO 9.03A"_s});
    const QStringList dominios =
        linhasDe(banco.Conexao(), u"SELECT RDB$FIELD_NAME FROM RDB$FIELDS"_s);
    // A sample of the domains every column is declared by, and those the runner adds.
    for (const QString &dominio :
         {u"INTEIRO"_s, u"NUMERICO"_s, u"DATA"_s, u"BLOB50"_s, u"BLOBBINARIO"_s, u"GRADE"_s,
          u"CHAR1"_s, u"VARCHAR1600"_s, u"VARCHAR300"_s, u"WIN1252"_s}) {
        SCOPED_TRACE(dominio.toStdString());
        EXPECT_TRUE(dominios.contains(dominio));
    }
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST(TNovoBancoTest, SenhaDoAdminVemDaConfiguracao)
{
    TBancoModelo banco;
    const QString esperada = funcoes::CodificaSenha(TNovoBanco::SenhaAdminPadrao(), 8);
    const QString sql = u"SELECT SENHA FROM CADUSUA WHERE USUARIO = 'ADMIN'"_s;
    EXPECT_EQ(linhasDe(banco.Conexao(), sql), QStringList{esperada});
    EXPECT_EQ(esperada.size(), 24); // the stored form: three digits per character
    ASSERT_EQ(atualiza(banco.Conexao()), QStringList());
    EXPECT_EQ(linhasDe(banco.Conexao(), sql), QStringList{esperada});
}

TEST(TNovoBancoTest, SenhaDoAdminDaCompilacao)
{
    // The build setting TK_SENHA_ADMIN_PADRAO, used when the environment names none.
    const QByteArray anterior = qgetenv("TARNOVELISK_SENHA_ADMIN");
    const bool definida = qEnvironmentVariableIsSet("TARNOVELISK_SENHA_ADMIN");
    qunsetenv("TARNOVELISK_SENHA_ADMIN");
    const QString padrao = TNovoBanco::SenhaAdminPadrao();
    if (definida)
        qputenv("TARNOVELISK_SENHA_ADMIN", anterior);
    EXPECT_EQ(padrao, u"ADMIN"_s);
}

TEST(TNovoBancoTest, SegundaAtualizacaoNaoMudaNada)
{
    TBancoModelo banco;
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    ASSERT_EQ(atualiza(banco.Conexao()), QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT SCRIPT FROM SCRIPTS"_s),
              QStringList{u"ATUALIZANDO BANCO 9.03A"_s});
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = 'ATUALIZANDO_BD'"_s),
              QStringList{u"0"_s});
}
