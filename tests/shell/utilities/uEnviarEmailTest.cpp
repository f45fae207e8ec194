#include "shell/utilities/uEnviarEmail.h"

#include "core/funcoes/funcoes.Senha.h"
#include "platform/IniFile.h"
#include "platform/SegredoGuardado.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TAutoridadeTeste.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TServidorSmtpTeste.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSslConfiguration>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TfEnviarEmailTest : public ::testing::Test
{
protected:
    void usaPorta(quint16 pPorta)
    {
        m_banco.Executa({u"DELETE FROM PARACAD"_s,
                         u"INSERT INTO PARACAD (PORTACOMUNICACAO) VALUES (%1)"_s.arg(pPorta)});
    }

    static void preenche(TfEnviarEmail &pTela, bool pTls)
    {
        pTela.edtNomeEmpresa->setText(u"Loja Exemplo"_s);
        pTela.edtDe->setText(u"loja@exemplo.com.br"_s);
        pTela.edtSMTP->setText(u"127.0.0.1"_s);
        pTela.cbxAutenticado->setChecked(pTls);
        pTela.chkAutenticaQuervalto->setChecked(false);
        pTela.chkCriptoSSL->setChecked(pTls);
        pTela.edtUsuario->setText(pTls ? u"loja"_s : QString());
        pTela.edtSenha->setText(pTls ? u"segredo-do-teste"_s : QString());
        pTela.edtPara->setText(u"cliente@exemplo.com.br"_s);
        pTela.edtAssunto->setText(u"Pedido 15"_s);
        pTela.mmMensagem->setPlainText(u"<p>Seu pedido.</p>"_s);
    }

    static void escreveConfiguracao(const QList<QPair<QString, QString>> &pValores)
    {
        TIniFile ini(TfEnviarEmail::ArquivoConfiguracao());
        for (const auto &[chave, valor] : pValores)
            ini.WriteString(u"Email"_s, chave, valor);
    }

    static QString le(const QString &pChave)
    {
        return TIniFile(TfEnviarEmail::ArquivoConfiguracao())
            .ReadString(u"Email"_s, pChave, u"?"_s);
    }

    TBancoDoLogin m_banco;
    TMensagensGravadas m_mensagens;
};

} // namespace

TEST_F(TfEnviarEmailTest, EnviaComAnexoAoServidorLocal)
{
    TServidorSmtpTeste servidor;
    usaPorta(servidor.porta());
    const QString anexo = TfEnviarEmail::ArquivoConfiguracao() + u".pdf"_s;
    QFile arquivo(anexo);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("%PDF-boleto");
    arquivo.close();

    TfEnviarEmail tela(m_banco.Conexao());
    preenche(tela, false);
    tela.lblAnexo->setText(anexo);
    EXPECT_TRUE(tela.FEnviaEmail(true));
    EXPECT_TRUE(tela.MPodeEnviar);
    EXPECT_EQ(tela.lblWait->text(), u"E-mail(s) enviado(s) com sucesso!"_s);

    const QList<TMensagemSmtpRecebida> recebidas = servidor.recebidas();
    ASSERT_EQ(recebidas.size(), 1);
    EXPECT_EQ(recebidas.first().para, QStringList{u"cliente@exemplo.com.br"_s});
    EXPECT_TRUE(recebidas.first().dados.contains("Subject: Pedido 15"));
    EXPECT_TRUE(recebidas.first().dados.contains("filename=\"ConfigMail.ini.pdf\""));
    EXPECT_TRUE(recebidas.first().dados.contains(QByteArray("%PDF-boleto").toBase64()));
    EXPECT_TRUE(m_mensagens.todas().isEmpty());
}

TEST_F(TfEnviarEmailTest, ServidorSemCertificadoConfiavelNaoRecebeOLogin)
{
    TAutoridadeTeste autoridade;
    const TCertificadoTeste certificado = autoridade.emiteServidor();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificado.certificado);
    tls.setPrivateKey(certificado.chave);
    TOpcoesServidorSmtp opcoes;
    opcoes.tls = tls;
    TServidorSmtpTeste servidor(opcoes);
    usaPorta(servidor.porta());

    TfEnviarEmail tela(m_banco.Conexao());
    preenche(tela, true);
    EXPECT_FALSE(tela.FEnviaEmail(false));
    ASSERT_EQ(m_mensagens.alertas().size(), 1);
    EXPECT_TRUE(m_mensagens.alertas().first().startsWith(
        u"Não foi possível conectar ao servidor de e-mail.\rReveja suas configurações.\r\n"
        "Motivo:"_s));
    EXPECT_FALSE(m_mensagens.alertas().first().contains(u"segredo-do-teste"_s));
    EXPECT_FALSE(tela.MPodeEnviar);
    EXPECT_THROW(tela.FEnviaEmail(true), EBase);
    EXPECT_TRUE(servidor.recebidas().isEmpty());
    EXPECT_FALSE(servidor.comandos().join(u' ').contains(u"AUTH"_s));
}

TEST_F(TfEnviarEmailTest, LoginSemCriptografiaEhFalhaNaoEnvio)
{
    TServidorSmtpTeste servidor;
    usaPorta(servidor.porta());
    TfEnviarEmail tela(m_banco.Conexao());
    preenche(tela, true);
    tela.chkCriptoSSL->setChecked(false);
    EXPECT_FALSE(tela.FEnviaEmail(false));
    ASSERT_EQ(m_mensagens.alertas().size(), 1);
    EXPECT_TRUE(m_mensagens.alertas().first().startsWith(
        u"Não foi possível conectar ao servidor de e-mail."_s));
    EXPECT_TRUE(servidor.comandos().isEmpty());
}

TEST_F(TfEnviarEmailTest, DestinatarioEAssuntoVaziosNaoEnviam)
{
    TServidorSmtpTeste servidor;
    usaPorta(servidor.porta());
    TfEnviarEmail tela(m_banco.Conexao());
    preenche(tela, false);
    tela.edtPara->clear();
    EXPECT_FALSE(tela.FEnviaEmail(true));
    preenche(tela, false);
    tela.edtAssunto->setText(u"  "_s);
    EXPECT_FALSE(tela.FEnviaEmail(true));
    EXPECT_EQ(m_mensagens.alertas(), (QStringList{u"E-mail de destino não pode ficar em branco."_s,
                                                 u"Assunto não pode ficar em branco."_s}));
    EXPECT_TRUE(servidor.comandos().isEmpty());
}

TEST_F(TfEnviarEmailTest, LoginEmClaroEhGravadoProtegidoNaPrimeiraLeitura)
{
    escreveConfiguracao({{u"NomeEmpresa"_s, u"Loja"_s},
                         {u"De"_s, u"loja@exemplo.com.br"_s},
                         {u"Servidor_smtp"_s, u"smtp.exemplo.com.br"_s},
                         {u"Autenticado"_s, u"S"_s},
                         {u"Criptografia"_s, u"N"_s},
                         {u"Usuario"_s, u"loja"_s},
                         {u"Senha"_s, u"segredo"_s}});
    {
        TfEnviarEmail tela(m_banco.Conexao());
        EXPECT_EQ(tela.edtUsuario->text(), u"loja"_s);
        EXPECT_EQ(tela.edtSenha->text(), u"segredo"_s);
    }
    EXPECT_EQ(le(u"Criptografia"_s), u"S"_s);
    EXPECT_EQ(le(u"Usuario"_s), funcoes::CodificaSenha(u"loja"_s, 4));
    EXPECT_TRUE(SegredoGuardado::EstaCifrado(le(u"Senha"_s)));
    EXPECT_FALSE(le(u"Senha"_s).contains(u"segredo"_s));
    // Read back from the protected form.
    TfEnviarEmail tela(m_banco.Conexao());
    EXPECT_EQ(tela.edtUsuario->text(), u"loja"_s);
    EXPECT_EQ(tela.edtSenha->text(), u"segredo"_s);

    // Without a login the re-write leaves both empty.
    escreveConfiguracao({{u"Autenticado"_s, u"N"_s}, {u"Criptografia"_s, u"N"_s},
                         {u"Usuario"_s, u"loja"_s}, {u"Senha"_s, u"segredo"_s}});
    TfEnviarEmail semLogin(m_banco.Conexao());
    EXPECT_EQ(le(u"Usuario"_s), QString());
    EXPECT_EQ(le(u"Senha"_s), QString());
}

TEST_F(TfEnviarEmailTest, SenhaAntigaCodificadaAindaELida)
{
    escreveConfiguracao({{u"Autenticado"_s, u"S"_s}, {u"Criptografia"_s, u"S"_s},
                         {u"Usuario"_s, funcoes::CodificaSenha(u"loja"_s, 4)},
                         {u"Senha"_s, funcoes::CodificaSenha(u"segredo"_s, 7)}});
    TfEnviarEmail tela(m_banco.Conexao());
    EXPECT_EQ(tela.edtUsuario->text(), u"loja"_s);
    EXPECT_EQ(tela.edtSenha->text(), u"segredo"_s);
}

TEST_F(TfEnviarEmailTest, SalvarTudoEmBrancoApagaOArquivo)
{
    escreveConfiguracao({{u"NomeEmpresa"_s, u"Loja"_s}});
    TfEnviarEmail tela(m_banco.Conexao());
    for (QLineEdit *campo :
         {tela.edtNomeEmpresa, tela.edtDe, tela.edtSMTP, tela.edtUsuario, tela.edtSenha})
        campo->setText(u"  "_s);
    tela.btnSalvar->click();
    EXPECT_FALSE(QFile::exists(TfEnviarEmail::ArquivoConfiguracao()));
    EXPECT_EQ(m_mensagens.informacoes(), QStringList{u"Configurações salvas com sucesso."_s});
}

TEST_F(TfEnviarEmailTest, SalvarConfereOsCamposNaOrdem)
{
    struct Caso
    {
        const char *nome;
        const char *de;
        const char *servidor;
        const char *usuario;
        const char *alerta;
    };
    const Caso casos[] = {
        {"e-mail inválido", "loja@com", "smtp", "u", "E-mail de envio inválido."},
        {"servidor curto", "loja@exemplo.com.br", "smt", "u",
         "Servidor SMTP Inválido. É necessário um para enviar e-mails."},
        {"sem usuário", "loja@exemplo.com.br", "smtp", "", "Usuário não pode ficar em branco."},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        m_mensagens.limpa();
        TfEnviarEmail tela(m_banco.Conexao());
        tela.edtNomeEmpresa->setText(u"Loja"_s);
        tela.edtDe->setText(QString::fromUtf8(caso.de));
        tela.edtSMTP->setText(QString::fromUtf8(caso.servidor));
        tela.cbxAutenticado->setChecked(true);
        tela.edtUsuario->setText(QString::fromUtf8(caso.usuario));
        tela.edtSenha->setText(u"x"_s);
        tela.btnSalvar->click();
        EXPECT_EQ(m_mensagens.alertas(), QStringList{QString::fromUtf8(caso.alerta)});
        EXPECT_FALSE(QFile::exists(TfEnviarEmail::ArquivoConfiguracao()));
    }
}

TEST(EmailValidoTest, RegrasDoEndereco)
{
    struct Caso
    {
        const char *email;
        bool valido;
    };
    const Caso casos[] = {
        {"", true},
        {"Joao.Silva@Exemplo.com.br", true},
        {"loja@com", false},
        {"loja@combr.net", false},
        {"loja@.exemplo.com", false},
        {"loja@-exemplo.com", false},
        {"loja..x@exemplo.com", false},
        {"_loja@exemplo.com", false},
        {"loja@exemplo.com.", false},
        {"loja,x@exemplo.com", false},
        {"loja@x@exemplo.com", false},
        {"lojaç@exemplo.com", false},
        {"semarroba.com", false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.email);
        EXPECT_EQ(EmailValido(QString::fromUtf8(caso.email)), caso.valido);
    }
}
