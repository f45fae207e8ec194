#include "core/ui/uMessageUtil.h"

#include "core/ui/TCaixaMensagensQt.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

struct CasoCaixa
{
    const char *nome;
    bool (*operacao)(const QString &, QWidget *);
    TTipoCaixa tipo;
    const char *titulo;
};

const CasoCaixa casosCaixa[] = {
    {"alerta", &TMessageUtil::Alerta, TTipoCaixa::Alerta, "Atenção"},
    {"erro", &TMessageUtil::Erro, TTipoCaixa::Erro, "Erro"},
    {"informacao", &TMessageUtil::Informacao, TTipoCaixa::Informacao, "Informação"},
    {"pergunta", &TMessageUtil::Pergunta, TTipoCaixa::Pergunta, "Confirmação"},
};

// Answers the modal box that is about to open by clicking the button with the given text, or
// by closing it when the text is empty.
void respondeCaixaQt(const QString &pBotao)
{
    QTimer::singleShot(0, [pBotao] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        if (pBotao.isEmpty()) {
            caixa->reject();
            return;
        }
        for (QAbstractButton *botao : caixa->buttons())
            if (botao->text() == pBotao)
                return botao->click();
        ADD_FAILURE() << "sem o botão " << pBotao.toStdString();
        caixa->reject();
    });
}

} // namespace

TEST(TMessageUtilTest, CadaTipoTemSeuTituloEResposta)
{
    for (const auto &caso : casosCaixa) {
        SCOPED_TRACE(caso.nome);
        TMensagensGravadas mensagens;
        if (caso.tipo == TTipoCaixa::Pergunta)
            mensagens.respondePerguntas({true, false});
        EXPECT_TRUE(caso.operacao(u"Texto\rda mensagem"_s, nullptr));
        // Only a question can answer false.
        EXPECT_EQ(caso.operacao(u"outra"_s, nullptr), caso.tipo != TTipoCaixa::Pergunta);
        ASSERT_EQ(mensagens.todas().size(), 2);
        EXPECT_EQ(mensagens.todas()[0].tipo, caso.tipo);
        EXPECT_EQ(mensagens.todas()[0].titulo, QString::fromUtf8(caso.titulo));
        EXPECT_EQ(mensagens.todas()[0].texto, u"Texto\rda mensagem"_s);
    }
}

TEST(TMessageUtilTest, FocoVaiParaOComponenteDepoisDaCaixa)
{
    TMensagensGravadas mensagens;
    QWidget tela;
    auto *layout = new QVBoxLayout(&tela);
    auto *primeiro = new QLineEdit(&tela);
    auto *segundo = new QLineEdit(&tela);
    layout->addWidget(primeiro);
    layout->addWidget(segundo);
    tela.show();
    QApplication::setActiveWindow(&tela);
    primeiro->setFocus();

    bool focoDuranteACaixa = true;
    mensagens.aoMostrar([&](const TMensagemGravada &) { focoDuranteACaixa = segundo->hasFocus(); });
    TMessageUtil::Alerta(u"Campo obrigatório"_s, segundo);
    EXPECT_FALSE(focoDuranteACaixa);
    EXPECT_TRUE(segundo->hasFocus());

    segundo->setEnabled(false); // a control that cannot take the focus is left alone
    primeiro->setFocus();
    TMessageUtil::Alerta(u"outra"_s, segundo);
    EXPECT_TRUE(primeiro->hasFocus());
}

TEST(TMessageUtilTest, CaixaQtDaPerguntaRespondeSimSoPeloBotaoSim)
{
    struct Caso
    {
        const char *nome;
        QString botao;
        bool esperado;
    };
    const Caso casos[] = {
        {"sim", u"&Sim"_s, true},
        {"nao", u"&Não"_s, false},
        {"fechada sem escolher", QString(), false},
    };
    TCaixaMensagensQt caixa;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        respondeCaixaQt(caso.botao);
        EXPECT_EQ(caixa.Mostra(TTipoCaixa::Pergunta, u"Confirmação"_s, u"Continuar?"_s),
                  caso.esperado);
    }
}

TEST(TMessageUtilTest, CaixaQtDeAlertaTemSoOBotaoOK)
{
    TCaixaMensagensQt caixa;
    QStringList botoes;
    QString titulo;
    QTimer::singleShot(0, [&] {
        auto *aberta = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(aberta, nullptr);
        titulo = aberta->windowTitle();
        for (QAbstractButton *botao : aberta->buttons())
            botoes.append(botao->text());
        aberta->defaultButton()->click();
    });
    EXPECT_TRUE(caixa.Mostra(TTipoCaixa::Alerta, u"Atenção"_s, u"Cuidado"_s));
    EXPECT_EQ(titulo, u"Atenção"_s);
    EXPECT_EQ(botoes, QStringList{u"OK"_s});
}

TEST(TMessageUtilTest, CaixaQtPedidaPorOutraThreadAbreNaThreadDaTela)
{
    TCaixaMensagensQt caixa;
    std::atomic<bool> terminou = false;
    bool resposta = false;
    QTimer fechador;
    bool abriuNaThreadDaTela = false;
    QObject::connect(&fechador, &QTimer::timeout, [&] {
        auto *aberta = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!aberta)
            return;
        abriuNaThreadDaTela = aberta->thread() == QApplication::instance()->thread();
        for (QAbstractButton *botao : aberta->buttons())
            if (botao->text() == u"&Sim"_s)
                botao->click();
    });
    fechador.start(10);
    std::thread trabalhador([&] {
        resposta = caixa.Mostra(TTipoCaixa::Pergunta, u"Confirmação"_s, u"Continuar?"_s);
        terminou = true;
    });
    const QDeadlineTimer prazo(5000);
    while (!terminou && !prazo.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    trabalhador.join();
    EXPECT_TRUE(resposta);
    EXPECT_TRUE(abriuNaThreadDaTela);
}
