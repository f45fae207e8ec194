#include "platform/ui/TPreviewPaginas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPageSize>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

void roda(QWidget *pAlvo, int pPasso, Qt::KeyboardModifiers pTeclas = Qt::NoModifier)
{
    QWheelEvent evento(QPointF(5, 5), pAlvo->mapToGlobal(QPointF(5, 5)), QPoint(),
                       QPoint(0, pPasso), Qt::NoButton, pTeclas, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pAlvo, &evento);
}

void tecla(QWidget *pAlvo, int pTecla, Qt::KeyboardModifiers pTeclas = Qt::NoModifier)
{
    QKeyEvent evento(QEvent::KeyPress, pTecla, pTeclas);
    QApplication::sendEvent(pAlvo, &evento);
}

} // namespace

TEST(TPreviewPaginasTest, NavegaZoomRodaETeclasDaVisaoDePaginas)
{
    TPreviewPaginas visao;
    visao.resize(400, 300);
    visao.RodaDoPacote = true;
    visao.DefineZoomMinimo(0.25);
    QList<int> paginasVistas;
    visao.OnPaginaAlterada = [&](int pPagina) { paginasVistas << pPagina; };
    visao.DefinePaginas(5,
                        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                        [](QPainter &pPintor, int pPagina, int) {
                            pPintor.drawText(QPointF(10, 20), QString::number(pPagina));
                        });
    visao.show();
    visao.MostraPagina(9);
    EXPECT_EQ(visao.PaginaAtual(), 5);
    tecla(&visao, Qt::Key_Home);
    EXPECT_EQ(visao.PaginaAtual(), 1);
    tecla(&visao, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(visao.PaginaAtual(), 2);
    tecla(&visao, Qt::Key_End);
    EXPECT_EQ(paginasVistas, (QList<int>{1, 5, 1, 2, 5}));

    // The wheel scrolls by 20 pixels; with Ctrl it zooms by 0.1, never below 0.3.
    visao.DefineZoom(1.0);
    roda(visao.viewport(), -120);
    EXPECT_EQ(visao.verticalScrollBar()->value(), 20);
    tecla(&visao, Qt::Key_Down);
    EXPECT_EQ(visao.verticalScrollBar()->value(), 28);
    roda(visao.viewport(), 120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(visao.Zoom(), 1.1);
    visao.DefineZoom(0.35);
    roda(visao.viewport(), -120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(visao.Zoom(), 0.3);
    visao.DefineZoom(0.1);
    EXPECT_DOUBLE_EQ(visao.Zoom(), 0.25);

    // Page width: the page fills the view's width.
    visao.DefineModoZoom(TPreviewPaginas::TModoZoom::LarguraPagina);
    const double largura = visao.Zoom() * QPageSize(QPageSize::A4).sizePixels(96).width();
    EXPECT_NEAR(largura, visao.viewport()->width() - 8, 2);
}
