#include "security/login/TempoOcioso.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void esperaMs(int pMs)
{
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < pMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

QMouseEvent botao(QEvent::Type pTipo, Qt::MouseButton pBotao)
{
    const QPointF ponto(5, 5);
    return QMouseEvent(pTipo, ponto, ponto, pBotao, pBotao, Qt::NoModifier);
}

} // namespace

TEST(TTempoOciosoTest, SoTeclasMovimentoBotaoEsquerdoOuDireitoERodaContamComoUso)
{
    const QPointF ponto(5, 5);
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QKeyEvent soltaTecla(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QMouseEvent movimento(QEvent::MouseMove, ponto, ponto, Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
    QMouseEvent esquerdo = botao(QEvent::MouseButtonPress, Qt::LeftButton);
    QMouseEvent direito = botao(QEvent::MouseButtonPress, Qt::RightButton);
    QMouseEvent meio = botao(QEvent::MouseButtonPress, Qt::MiddleButton);
    QMouseEvent solta = botao(QEvent::MouseButtonRelease, Qt::LeftButton);
    QMouseEvent duplo = botao(QEvent::MouseButtonDblClick, Qt::LeftButton);
    QWheelEvent roda(ponto, ponto, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QEvent pintura(QEvent::Paint);
    const struct
    {
        const char *nome;
        const QEvent &evento;
        bool conta;
    } casos[] = {
        {"tecla", tecla, true},           {"tecla solta", soltaTecla, true},
        {"movimento", movimento, true},   {"botão esquerdo", esquerdo, true},
        {"botão direito", direito, true}, {"roda", roda, true},
        {"botão do meio", meio, false},   {"botão solto", solta, false},
        {"clique duplo", duplo, false},   {"pintura", pintura, false},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TTempoOcioso::EhEntrada(caso.evento), caso.conta) << caso.nome;
}

TEST(TTempoOciosoTest, UsoReiniciaAContagemEOEventoSeRepeteACadaPeriodo)
{
    QWidget alvo;
    TTempoOcioso vigia;
    int eventos = 0;
    vigia.OnOcioso([&](QObject *pRemetente) {
        EXPECT_EQ(pRemetente, &vigia);
        ++eventos;
    });
    vigia.TempoOcioso(400);
    vigia.Active(true);
    // A key every 100 ms keeps it from firing, and so do releases never alone.
    for (int i = 0; i < 8; ++i) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(&alvo, &tecla);
        esperaMs(100);
    }
    EXPECT_EQ(eventos, 0);
    // Releases and the middle button are no use: the period runs out.
    for (int i = 0; i < 6; ++i) {
        QMouseEvent meio = botao(QEvent::MouseButtonPress, Qt::MiddleButton);
        QApplication::sendEvent(&alvo, &meio);
        QMouseEvent solta = botao(QEvent::MouseButtonRelease, Qt::LeftButton);
        QApplication::sendEvent(&alvo, &solta);
        esperaMs(100);
    }
    EXPECT_EQ(eventos, 1);
    esperaMs(450);
    EXPECT_EQ(eventos, 2);
    vigia.Active(false);
    esperaMs(500);
    EXPECT_EQ(eventos, 2);
}

TEST(TTempoOciosoTest, PeriodoSoMudaOQueJaContava)
{
    TTempoOcioso vigia;
    EXPECT_TRUE(vigia.Active());
    EXPECT_EQ(vigia.TempoOcioso(), 1000);
    vigia.Active(false);
    vigia.TempoOcioso(5000);
    EXPECT_FALSE(vigia.Active());
    EXPECT_FALSE(vigia.Contando());
    // Without a period nothing ever fires.
    vigia.TempoOcioso(0);
    vigia.Active(true);
    EXPECT_FALSE(vigia.Contando());
    vigia.TempoOcioso(60000);
    EXPECT_TRUE(vigia.Contando());
}
