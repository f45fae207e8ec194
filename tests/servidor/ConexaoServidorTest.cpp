// Workstations reach the database through a Firebird server by "host/porta:caminho": the settings
// the program reads, the server's refusal of a bad login and what the program makes of it.
#include "tests/servidor/ServidorDeTeste.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/log/Util.LogArquivo.h"
#include "core/util/Util.Criptografia.h"
#include "platform/PastaAplicacao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/LogDoPrograma.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
/// The application folder of one test, holding the connection settings "Caminho.ini".
class TPastaDoPrograma
{
public:
    TPastaDoPrograma() { PastaAplicacao::DefineCaminho(pasta.Caminho()); }
    ~TPastaDoPrograma() { PastaAplicacao::DefineCaminho(QString()); }
    void caminhoIni(const QString &pCaminho, const QString &pUsuario, const QString &pSenha) const
    {
        const auto &cripto = Util::Criptografia::TCriptografia::get();
        pasta.Escreve(u"Caminho.ini"_s, (u"[DATABASE]\r\nCaminho="_s + pCaminho + u"\r\nUsuario="_s
                                         + cripto.encriptaString(pUsuario, 32) + u"\r\nSenha="_s
                                         + cripto.encriptaString(pSenha, 32) + u"\r\n"_s)
                                            .toLatin1());
    }
    TPastaTemporaria pasta;
};

struct TAnexo
{
    QString protocolo;
    QString endereco;
    QString usuario;
};

TAnexo anexo(TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT TRIM(MON$REMOTE_PROTOCOL), TRIM(MON$REMOTE_ADDRESS), TRIM(MON$USER) "
            u"FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"_s);
    qry.Open();
    return {qry.Fields(0).AsString(), qry.Fields(1).AsString(), qry.Fields(2).AsString()};
}
} // namespace

// The settings name the server as "host/porta:caminho": the shared connection goes through the
// network layer, as a second workstation's does.
TEST(ServidorConexaoTest, CaminhoIniComHostEPortaConectaPeloServidor)
{
    TK_PULA_SEM_SERVIDOR();
    const TServidorDeTeste &servidor = *TServidorDeTeste::Disponivel();
    TBancoNoServidor banco(TBancoModelo::CaminhoModelo());
    TPastaDoPrograma programa;
    programa.caminhoIni(servidor.Conexao(banco.Arquivo()), u"SYSDBA"_s, servidor.SenhaSysdba);

    TConexao conexao;
    EXPECT_EQ(conexao.CaminhoBD(), servidor.Conexao(banco.Arquivo()));
    const TAnexo a = anexo(conexao.getConn());
    EXPECT_EQ(a.protocolo, u"TCPv4"_s);
    EXPECT_TRUE(a.endereco.startsWith(u"127.0.0.1"_s)) << a.endereco.toStdString();
    EXPECT_EQ(a.usuario, u"SYSDBA"_s);
    // A connection of its own on the same settings reaches the same database.
    const auto outra = conexao.CreateConnection();
    ASSERT_NE(outra, nullptr);
    EXPECT_EQ(anexo(*outra).protocolo, u"TCPv4"_s);
}

// A wrong password or an unknown user: the server refuses, the program says so in Portuguese, and
// the password tried reaches neither the message nor the log.
TEST(ServidorConexaoTest, LoginRecusadoComMensagemESemSenhaNoLog)
{
    TK_PULA_SEM_SERVIDOR();
    const TServidorDeTeste &servidor = *TServidorDeTeste::Disponivel();
    TBancoNoServidor banco(TBancoModelo::CaminhoModelo());
    const struct
    {
        const char *caso;
        QString usuario;
        QString senha;
    } casos[] = {
        {"senha errada do SYSDBA", u"SYSDBA"_s, u"Errada7391xq"_s},
        {"senha errada do posto", servidor.UsuarioPosto, u"Errada8402zw"_s},
        {"usuário que o servidor não tem", u"NINGUEM"_s, u"Qualquer5513kv"_s},
        {"senha de outro usuário", servidor.UsuarioPosto, servidor.SenhaSysdba},
    };
    TPastaDoPrograma programa;
    const QString pastaLog = QFileInfo(Util::LogArquivo::Log().NomeLog()).path();
    QDir().mkpath(pastaLog);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        const qint64 antes = tamanhoDoLog();
        TConexao conexao;
        const QString erro = mensagemDe([&] {
            conexao.CreateConnection(servidor.Conexao(banco.Arquivo()), caso.usuario, caso.senha);
        });
        EXPECT_TRUE(erro.startsWith(u"Ocorreu um erro ao ao tentar comunicar com o banco de dados.\r\n"
                                    u"Motivo: Usuário ou senha do banco de dados inválidos."_s))
            << erro.toStdString();
        EXPECT_FALSE(erro.contains(caso.senha));
        const QString log = logDesde(antes);
        EXPECT_TRUE(log.contains(u"Usuário ou senha do banco de dados inválidos."_s)) << log.toStdString();
        EXPECT_FALSE(log.contains(caso.senha)) << log.toStdString();

        // The same through the settings file and the test of the settings.
        programa.caminhoIni(servidor.Conexao(banco.Arquivo()), caso.usuario, caso.senha);
        TConexao peloArquivo;
        EXPECT_FALSE(peloArquivo.TestaConexao());
        EXPECT_FALSE(mensagemDe([&] { peloArquivo.getConn(); }).contains(caso.senha));
    }
}
