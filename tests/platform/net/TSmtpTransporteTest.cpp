#include "platform/net/TSmtpTransporte.h"

#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TAutoridadeTeste.h"
#include "tests/support/TServidorSmtpTeste.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSslConfiguration>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TSmtpTransporteTest : public ::testing::Test
{
protected:
    TOpcoesServidorSmtp comTls() const
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(m_servidor.certificado);
        tls.setPrivateKey(m_servidor.chave);
        TOpcoesServidorSmtp opcoes;
        opcoes.tls = tls;
        return opcoes;
    }

    TConfiguracaoSmtp configuracao(quint16 pPorta, bool pConfiaNaAutoridade = true) const
    {
        TConfiguracaoSmtp configuracao;
        configuracao.host = u"127.0.0.1"_s;
        configuracao.porta = pPorta;
        configuracao.usuario = u"loja@exemplo.com.br"_s;
        configuracao.senha = u"s3nh@-do-teste"_s;
        configuracao.tempoLimiteMs = 5000;
        if (pConfiaNaAutoridade)
            configuracao.autoridadesExtras = {m_autoridade.certificado()};
        return configuracao;
    }

    static TMensagemSmtp mensagem()
    {
        TMensagemSmtp mensagem;
        mensagem.nomeRemetente = u"Loja Exemplo"_s;
        mensagem.emailRemetente = u"loja@exemplo.com.br"_s;
        mensagem.destinatarios = {u"cliente@exemplo.com.br"_s};
        mensagem.assunto = u"Nota fiscal"_s;
        mensagem.corpoHtml = u"<p>Segue a nota.</p>"_s;
        return mensagem;
    }

    TAutoridadeTeste m_autoridade;
    TCertificadoTeste m_servidor = m_autoridade.emiteServidor();
};

} // namespace

TEST_F(TSmtpTransporteTest, EnviaComAnexosDentroDoTlsComLogin)
{
    TServidorSmtpTeste servidor(comTls());
    TPastaTemporaria pasta;
    TMensagemSmtp envio = mensagem();
    envio.assunto = u"Nota fiscal de março"_s;
    envio.destinatarios << u"contador@exemplo.com.br"_s;
    envio.anexos = {{pasta.Escreve(u"nota.xml"_s, "<NFe>1</NFe>"), "application/xml"},
                    {pasta.Escreve(u"nota.pdf"_s, QByteArray("%PDF-1.4\0\x01", 10)),
                     "application/octet-stream"}};
    TSmtpTransporte(configuracao(servidor.porta())).Envia(envio);

    const QList<TMensagemSmtpRecebida> recebidas = servidor.recebidas();
    ASSERT_EQ(recebidas.size(), 1);
    const TMensagemSmtpRecebida &recebida = recebidas.first();
    EXPECT_TRUE(recebida.emTls);
    EXPECT_EQ(recebida.usuario, u"loja@exemplo.com.br"_s);
    EXPECT_EQ(recebida.senha, u"s3nh@-do-teste"_s);
    EXPECT_EQ(recebida.de, u"loja@exemplo.com.br"_s);
    EXPECT_EQ(recebida.para,
              (QStringList{u"cliente@exemplo.com.br"_s, u"contador@exemplo.com.br"_s}));
    // STARTTLS came before the login.
    const QStringList comandos = servidor.comandos();
    const qsizetype login = comandos.indexOf(QRegularExpression(u"AUTH .*"_s));
    ASSERT_GE(login, 0);
    EXPECT_LT(comandos.indexOf(u"STARTTLS"_s), login);
    const QByteArray dados = recebida.dados;
    EXPECT_TRUE(dados.contains("Subject: =?UTF-8?B?"
                               + u"Nota fiscal de março"_s.toUtf8().toBase64() + "?="));
    EXPECT_TRUE(dados.contains("text/html; charset=UTF-8"));
    EXPECT_TRUE(dados.contains("filename=\"nota.xml\""));
    EXPECT_TRUE(dados.contains("filename=\"nota.pdf\""));
    EXPECT_TRUE(dados.contains(QByteArray("<NFe>1</NFe>").toBase64()));
    EXPECT_TRUE(dados.contains(QByteArray("%PDF-1.4\0\x01", 10).toBase64()));
}

TEST_F(TSmtpTransporteTest, FalhasDizemAEtapa)
{
    struct Caso
    {
        const char *nome;
        TOpcoesServidorSmtp opcoes;
        bool tls;
        bool confia;
        ESmtp::Etapa etapa;
    };
    TOpcoesServidorSmtp recusaLogin = comTls();
    recusaLogin.recusaLogin = true;
    TOpcoesServidorSmtp recusaDestino = comTls();
    recusaDestino.destinatarioRecusado = u"cliente@exemplo.com.br"_s;
    const Caso casos[] = {
        {"certificado de autoridade desconhecida", comTls(), true, false, ESmtp::Etapa::Conexao},
        {"servidor sem STARTTLS", {}, true, true, ESmtp::Etapa::Conexao},
        {"login recusado", recusaLogin, true, true, ESmtp::Etapa::Conexao},
        {"destinatário recusado", recusaDestino, true, true, ESmtp::Etapa::Envio},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TServidorSmtpTeste servidor(caso.opcoes);
        TConfiguracaoSmtp config = configuracao(servidor.porta(), caso.confia);
        config.tls = caso.tls;
        try {
            TSmtpTransporte(config).Envia(mensagem());
            ADD_FAILURE() << "enviou";
        } catch (const ESmtp &e) {
            EXPECT_EQ(e.etapa(), caso.etapa) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(u"s3nh@"_s));
        }
        EXPECT_TRUE(servidor.recebidas().isEmpty());
        if (caso.etapa == ESmtp::Etapa::Conexao && !caso.opcoes.recusaLogin) {
            EXPECT_FALSE(servidor.comandos().join(u' ').contains(u"AUTH"_s));
        }
    }
}

TEST_F(TSmtpTransporteTest, LoginSemTlsRecusadoAntesDeConectar)
{
    TServidorSmtpTeste servidor;
    TConfiguracaoSmtp config = configuracao(servidor.porta());
    config.tls = false;
    EXPECT_THROW(TSmtpTransporte(config).Envia(mensagem()), ESmtp);
    EXPECT_TRUE(servidor.comandos().isEmpty());
    // Without a login a plain session is allowed.
    config.usuario.clear();
    config.senha.clear();
    TSmtpTransporte(config).Envia(mensagem());
    ASSERT_EQ(servidor.recebidas().size(), 1);
    EXPECT_FALSE(servidor.recebidas().first().emTls);
}

TEST_F(TSmtpTransporteTest, ServidorMudoEsgotaOTempo)
{
    TOpcoesServidorSmtp opcoes;
    opcoes.mudo = true;
    TServidorSmtpTeste servidor(opcoes);
    TConfiguracaoSmtp config = configuracao(servidor.porta());
    config.tempoLimiteMs = 700;
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_THROW(TSmtpTransporte(config).Envia(mensagem()), ESmtp);
    EXPECT_LT(relogio.elapsed(), 5000);
}

TEST_F(TSmtpTransporteTest, CabecalhosNaoRecebemQuebrasDeLinha)
{
    TServidorSmtpTeste servidor(comTls());
    TMensagemSmtp envio = mensagem();
    envio.assunto = u"Oi\r\nBcc: intruso@exemplo.com"_s;
    TSmtpTransporte(configuracao(servidor.porta())).Envia(envio);
    ASSERT_EQ(servidor.recebidas().size(), 1);
    EXPECT_FALSE(servidor.recebidas().first().dados.contains("\r\nBcc:"));
    EXPECT_EQ(servidor.recebidas().first().para, QStringList{u"cliente@exemplo.com.br"_s});
}

TEST(TSmtpTransportePortaTest, SemPortaUsaAPadraoDoProtocolo)
{
    TConfiguracaoSmtp config;
    config.tls = true;
    EXPECT_EQ(TSmtpTransporte(config).porta(), 587);
    config.tls = false;
    EXPECT_EQ(TSmtpTransporte(config).porta(), 25);
    config.porta = 2525;
    EXPECT_EQ(TSmtpTransporte(config).porta(), 2525);
}
