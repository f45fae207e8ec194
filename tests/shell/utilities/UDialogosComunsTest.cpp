#include "shell/utilities/UDialogosComuns.h"

#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TfrmModalMensagemGenericaTest, DoisBotoesCentradosESegundoDaUm)
{
    QList<QPushButton *> visiveis;
    int largura = 0;
    aoAbrirModal([&](QDialog &pDialogo) {
        auto &dialogo = static_cast<TfrmModalMensagemGenerica &>(pDialogo);
        EXPECT_EQ(dialogo.windowTitle(), u"Confirmação"_s);
        for (QPushButton *botao : dialogo.btnPersonalizado)
            if (!botao->isHidden())
                visiveis << botao;
        largura = dialogo.pnlPerguntas->width();
        ASSERT_EQ(visiveis.size(), 2);
        // Two buttons of 99 pixels, 10 apart, centred in the panel.
        EXPECT_EQ(visiveis.at(0)->x(), (largura - 198 - 10) / 2);
        EXPECT_EQ(visiveis.at(1)->x(), visiveis.at(0)->x() + 99 + 10);
        visiveis.at(1)->click();
    });
    EXPECT_EQ(TfrmModalMensagemGenerica::Pergunta(u"Gravar?"_s, {u"Sim"_s, u"Não"_s, u""_s}), 1);
    EXPECT_EQ(visiveis.at(0)->text(), u"Sim"_s);
}

TEST(TfrmModalMensagemGenericaTest, EscapeDaQuatro)
{
    aoAbrirModal([](QDialog &pDialogo) { teclaEm(&pDialogo, Qt::Key_Escape); });
    EXPECT_EQ(TfrmModalMensagemGenerica::Pergunta(u"Gravar?"_s, {u"Sim"_s, u"Não"_s}), 4);
}

TEST(TFLeInteiroTest, SoAceitaInteiro)
{
    TMensagensGravadas mensagens;
    aoAbrirModal([&](QDialog &pDialogo) {
        auto &dialogo = static_cast<TFLeInteiro &>(pDialogo);
        EXPECT_EQ(dialogo.windowTitle(), u"Quantidade"_s);
        dialogo.EdtValor->setText(u"12a"_s);
        dialogo.BtOk->click();
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_TRUE(dialogo.EdtValor->text().isEmpty());
        dialogo.EdtValor->setText(u"-5"_s);
        dialogo.BtOk->click();
    });
    EXPECT_EQ(TFLeInteiro::fRetornaInteiro(u"Quantidade"_s, u"Informe"_s, u"1"_s, -1), -5);
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Informe um valor inteiro !"_s});
}

TEST(TFLeInteiroTest, CancelarDaONulo)
{
    aoAbrirModal([](QDialog &pDialogo) {
        static_cast<TFLeInteiro &>(pDialogo).BtCancelar->click();
    });
    EXPECT_EQ(TFLeInteiro::fRetornaInteiro(u"Quantidade"_s, u"Informe"_s, u"7"_s, -1), -1);
    aoAbrirModal([](QDialog &pDialogo) { teclaEm(&pDialogo, Qt::Key_Escape); });
    EXPECT_EQ(TFLeInteiro::fRetornaInteiro(u"Quantidade"_s, u"Informe"_s, u"7"_s, -1), -1);
}
