#include "core/data/ClassTratamentoOffline.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasNucleo.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class TTratamentoOfflineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaTabelasNucleo(banco, {u"PARAWEB"_s, u"FILIAIS"_s, u"IGFMAQUINA"_s});
    }
    void paraweb(const QString &pClienteServidor, const QString &pWebService = u"N"_s,
                 const QString &pLocal = {})
    {
        banco.Executa(
            {u"DELETE FROM PARAWEB"_s,
             u"INSERT INTO PARAWEB (CLIENTESERVIDOR, UTILIZAINTEGWEBSERVICE, INTEGPAGAR, "
             u"INTEGRECEBER, "
             "CODEMPRESALOCAL, CADASTROFILIAISCENTRALIZADOR) VALUES ('%1', '%2', 'S', 'N', '%3', 1)"_s
                 .arg(pClienteServidor, pWebService, pLocal)});
    }

    TBancoDeTeste banco;
    TTratamentoOffline offline{banco.Conexao(), true};
};
} // namespace

TEST_F(TTratamentoOfflineTest, ServidorOuCliente)
{
    struct Caso
    {
        const char *clienteServidor;
        const char *webService;
        bool login;
        bool offline;
        bool servidor;
    };
    const Caso casos[] = {
        {"SERVIDOR", "N", true, true, true}, {"servidor", "N", true, true, false},
        {"CLIENTE", "N", true, true, false}, {"CLIENTE", "S", true, false, false},
        {"", "N", false, true, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.clienteServidor);
        paraweb(QString::fromLatin1(caso.clienteServidor), QString::fromLatin1(caso.webService));
        EXPECT_EQ(offline.FClienteUsaOfflineLogin(), caso.login);
        EXPECT_EQ(offline.FClienteUsaOffline(), caso.offline);
        EXPECT_EQ(offline.FFilialServidor(), caso.servidor);
    }
    EXPECT_TRUE(offline.FLiquidacaoPagarConfigurada());
    EXPECT_FALSE(offline.FLiquidacaoReceberConfigurada());
    EXPECT_TRUE(offline.CadatraTodasFiliaisCentralizador());
}

TEST_F(TTratamentoOfflineTest, BancoAntigoSemColunasNovas)
{
    banco.Executa({u"ALTER TABLE PARAWEB DROP UTILIZAINTEGWEBSERVICE"_s,
                   u"ALTER TABLE PARAWEB DROP CADASTROFILIAISCENTRALIZADOR"_s,
                   u"INSERT INTO PARAWEB (CLIENTESERVIDOR) VALUES ('CLIENTE')"_s});
    EXPECT_TRUE(offline.FClienteUsaOffline());
    EXPECT_FALSE(offline.CadatraTodasFiliaisCentralizador());
    EXPECT_FALSE(
        TTratamentoOffline::FBuscaParaWebBoolean(banco.Conexao(), u"UTILIZAINTEGWEBSERVICE"_s));
    banco.Executa(u"DROP TABLE PARAWEB"_s);
    EXPECT_FALSE(offline.FClienteUsaOffline());
    EXPECT_FALSE(offline.FClienteUsaOfflineLogin());
    EXPECT_NE(mensagemDe([&] { offline.FFilialServidor(); }), u"(nada levantado)"_s);
}

TEST_F(TTratamentoOfflineTest, FiliaisPermitidas)
{
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('03')"_s,
                   u"INSERT INTO IGFMAQUINA VALUES ('03')"_s});
    paraweb(u"SERVIDOR"_s);
    EXPECT_EQ(offline.FRetornaFiliaisPermitidas(), u"'01','02'"_s);
    EXPECT_TRUE(offline.FFilialClienteIntegracaoOffLine(u"03"_s));
    EXPECT_FALSE(offline.FFilialClienteIntegracaoOffLine(u"01"_s));
    paraweb(u"CLIENTE"_s, u"N"_s, u"02"_s);
    EXPECT_EQ(offline.FRetornaFiliaisPermitidas(), u"'02'"_s);
    paraweb(u"CLIENTE"_s);
    EXPECT_EQ(offline.FRetornaFiliaisPermitidas(), u"''"_s);
    banco.Executa(u"DELETE FROM FILIAIS"_s);
    paraweb(u"SERVIDOR"_s);
    EXPECT_EQ(offline.FRetornaFiliaisPermitidas(), QString());
}

TEST_F(TTratamentoOfflineTest, GatilhosDaIntegracaoDeReceber)
{
    EXPECT_FALSE(offline.FExisteIntegracaoReceberConfigurada());
    banco.Executa({u"CREATE TABLE DOCUREC (ID INTEGER)"_s,
                   u"CREATE TRIGGER docurec_alt FOR DOCUREC AFTER UPDATE AS BEGIN END"_s});
    EXPECT_TRUE(offline.FExisteIntegracaoReceberConfigurada());
}

TEST_F(TTratamentoOfflineTest, UsuarioApenasConsulta)
{
    EXPECT_FALSE(TTratamentoOffline::FGetUsuarioApenasConsulta());
    TTratamentoOffline::PSetUsuarioApenasConsulta(true);
    EXPECT_TRUE(TTratamentoOffline(banco.Conexao(), false).FGetUsuarioApenasConsulta());
    TTratamentoOffline::PSetUsuarioApenasConsulta(false);
}

TEST(ClassTratamentoOfflineTest, MD5ComoPublicado)
{
    // RFC 1321, appendix A.5.
    EXPECT_EQ(ClassTratamentoOffline::MD5Texto(QString()), u"D41D8CD98F00B204E9800998ECF8427E"_s);
    EXPECT_EQ(ClassTratamentoOffline::MD5Texto(u"abc"_s), u"900150983CD24FB0D6963F7D28E17F72"_s);
    EXPECT_EQ(ClassTratamentoOffline::MD5Texto(u"message digest"_s),
              u"F96B697D7CB7938D525A2F31AAF161D0"_s);
    TPastaTemporaria pasta;
    const QString arquivo = pasta.Caminho() + u"/a.txt"_s;
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    EXPECT_EQ(ClassTratamentoOffline::MD5Arquivo(arquivo), u"900150983CD24FB0D6963F7D28E17F72"_s);
    EXPECT_NE(
        mensagemDe([&] { ClassTratamentoOffline::MD5Arquivo(pasta.Caminho() + u"/falta.txt"_s); }),
        u"(nada levantado)"_s);
}
