#include "shell/utilities/UFaleComCRC.h"

#include "core/session/USessao.h"
#include "platform/IniFile.h"
#include "shell/utilities/uEnviarEmail.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TServidorSmtpTeste.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class TfrmFaleComCRCTest : public ::testing::Test
{
protected:
    void TearDown() override { TSessao::getInstancia().CodClienteKOV(QString()); }

    static void preenche(TfrmFaleComCRC &pTela)
    {
        pTela.edtNome->setText(u"Ana Souza"_s);
        pTela.edtEmail->setText(u"ana@exemplo.com.br"_s);
        pTela.edtTelefone->setText(u"(11)4002-8922"_s);
        pTela.grupoTipoContato->button(2)->setChecked(true);
        pTela.memMensagem->setPlainText(u"Entrega atrasada."_s);
    }

    void configuraEnvio(quint16 pPorta)
    {
        m_banco.Executa(
            {u"DELETE FROM PARACAD"_s,
             u"INSERT INTO PARACAD (PORTACOMUNICACAO) VALUES (%1)"_s.arg(pPorta),
             u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('EMAILCRC', 'S', "
             "'crc@exemplo.com.br')"_s});
        TIniFile ini(TfEnviarEmail::ArquivoConfiguracao());
        for (const auto &[chave, valor] : QList<QPair<QString, QString>>{
                 {u"NomeEmpresa"_s, u"Loja"_s},
                 {u"De"_s, u"loja@exemplo.com.br"_s},
                 {u"Servidor_smtp"_s, u"127.0.0.1"_s},
                 {u"Autenticado"_s, u"N"_s},
                 {u"Criptografia"_s, u"N"_s},
                 {u"SSL"_s, u"N"_s},
                 {u"AUTENTICAQUERVALTO"_s, u"N"_s}})
            ini.WriteString(u"Email"_s, chave, valor);
    }

    TBancoDoLogin m_banco;
    TMensagensGravadas m_mensagens;
};

} // namespace

TEST_F(TfrmFaleComCRCTest, MensagemEscapaOQueFoiDigitado)
{
    TSessao::getInstancia().CodClienteKOV(u"00042"_s);
    TfrmFaleComCRC tela(m_banco.Conexao());
    preenche(tela);
    tela.edtNome->setText(u"Ana <b>Souza</b>"_s);
    tela.memMensagem->setPlainText(u"Preço & prazo\n<script>x()</script>"_s);
    TSessao &sessao = TSessao::getInstancia();
    const QString empresa =
        sessao.VerificaFilialLogada() ? sessao.Filial().Nomeempresa.toHtmlEscaped() : QString();
    const QStringList linhas = tela.FMontaMensagem().split(u"\r\n"_s);
    EXPECT_EQ(linhas, (QStringList{
                          u"Código do cliente: 00042 <br/>"_s,
                          u"Empresa: "_s + empresa + u" <br/>"_s,
                          u"<br/>"_s,
                          u"Nome: Ana &lt;b&gt;Souza&lt;/b&gt; <br/>"_s,
                          u"E-mail: ana@exemplo.com.br <br/>"_s,
                          u"Telefone: (11)4002-8922 <br/>"_s,
                          u"<br/>"_s,
                          u"Tipo de contato: Reclamação <br/>"_s,
                          u"<br/>"_s,
                          u"Mensagem: <br/>"_s,
                          u"Preço &amp; prazo<br/>"_s,
                          u"&lt;script&gt;x()&lt;/script&gt;<br/>"_s,
                      }));
}

TEST_F(TfrmFaleComCRCTest, EnviarConfereOsCamposNaOrdem)
{
    struct Caso
    {
        const char *nome;
        std::function<void(TfrmFaleComCRC &)> altera;
        const char *alerta;
    };
    const Caso casos[] = {
        {"sem nome", [](TfrmFaleComCRC &t) { t.edtNome->clear(); }, "Informe o campo nome."},
        {"nome curto", [](TfrmFaleComCRC &t) { t.edtNome->setText(u"Jo"_s); },
         "Informe o nome completo."},
        {"sem contato",
         [](TfrmFaleComCRC &t) {
             t.edtEmail->clear();
             t.edtTelefone->clear();
         },
         "Informe pelo menos um dos campos \"Email\" ou \"Telefone\"."},
        {"e-mail inválido", [](TfrmFaleComCRC &t) { t.edtEmail->setText(u"ana@"_s); },
         "E-mail inválido."},
        {"telefone curto", [](TfrmFaleComCRC &t) { t.edtTelefone->setText(u"4002-892"_s); },
         "Informe um número de telefone válido."},
        {"sem tipo",
         [](TfrmFaleComCRC &t) {
             t.grupoTipoContato->setExclusive(false);
             t.grupoTipoContato->checkedButton()->setChecked(false);
         },
         "Informe o tipo do contato desejado."},
        {"mensagem em branco", [](TfrmFaleComCRC &t) { t.memMensagem->setPlainText(u"  "_s); },
         "Informe a mensagem desejada."},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        m_mensagens.limpa();
        TfrmFaleComCRC tela(m_banco.Conexao());
        preenche(tela);
        caso.altera(tela);
        tela.btnEnviar->click();
        EXPECT_EQ(m_mensagens.alertas(), QStringList{QString::fromUtf8(caso.alerta)});
    }
}

TEST_F(TfrmFaleComCRCTest, ContadorDosCaracteresQueRestam)
{
    TfrmFaleComCRC tela(m_banco.Conexao());
    EXPECT_EQ(tela.lblRestam->text(), u"Restam [500/500] caracteres   "_s);
    tela.memMensagem->setPlainText(u"Olá!"_s);
    EXPECT_EQ(tela.lblRestam->text(), u"Restam [496/500] caracteres   "_s);
    tela.memMensagem->setPlainText(QString(520, u'x'));
    EXPECT_EQ(tela.memMensagem->toPlainText().size(), 500);
    EXPECT_EQ(tela.lblRestam->text(), u"Restam [0/500] caracteres   "_s);
}

TEST_F(TfrmFaleComCRCTest, EnviaAoCRCELimpa)
{
    TServidorSmtpTeste servidor;
    configuraEnvio(servidor.porta());
    TfrmFaleComCRC tela(m_banco.Conexao());
    preenche(tela);
    tela.btnEnviar->click();
    EXPECT_EQ(m_mensagens.informacoes(),
              QStringList{u"E-mail enviado com sucesso.\nObrigado pelo contato."_s});
    const QList<TMensagemSmtpRecebida> recebidas = servidor.recebidas();
    ASSERT_EQ(recebidas.size(), 1);
    EXPECT_EQ(recebidas.first().para, QStringList{u"crc@exemplo.com.br"_s});
    EXPECT_TRUE(recebidas.first().dados.contains("Subject: Contato de cliente com o CRC via "
                                                 "Pelvora"));
    EXPECT_TRUE(tela.edtNome->text().isEmpty());
    EXPECT_EQ(tela.grupoTipoContato->checkedId(), -1);
    EXPECT_TRUE(tela.isEnabled());
}

TEST_F(TfrmFaleComCRCTest, RecusaDoServidorEhFalhaEGuardaOsCampos)
{
    TOpcoesServidorSmtp opcoes;
    opcoes.destinatarioRecusado = u"crc@exemplo.com.br"_s;
    TServidorSmtpTeste servidor(opcoes);
    configuraEnvio(servidor.porta());
    TfrmFaleComCRC tela(m_banco.Conexao());
    preenche(tela);
    tela.btnEnviar->click();
    ASSERT_EQ(m_mensagens.erros().size(), 1);
    EXPECT_TRUE(m_mensagens.erros().first().startsWith(
        u"Falha ao enviar e-mail ao CRC.\nVerifique as configurações do e-mail.Não foi "
        "possível enviar o e-mail ao destinatário."_s));
    EXPECT_TRUE(m_mensagens.informacoes().isEmpty());
    EXPECT_EQ(tela.edtNome->text(), u"Ana Souza"_s);
    EXPECT_TRUE(tela.isEnabled());
}
