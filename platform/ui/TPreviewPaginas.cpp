#include "platform/ui/TPreviewPaginas.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int kResolucaoTela = 96;
}

TPreviewPaginas::TPreviewPaginas(QWidget *pParent)
    : QScrollArea(pParent)
    , m_imagem(new QLabel)
{
    m_imagem->setAlignment(Qt::AlignCenter);
    m_imagem->setBackgroundRole(QPalette::Dark);
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidget(m_imagem);
    setFocusPolicy(Qt::StrongFocus);
}

void TPreviewPaginas::DefinePaginas(int pTotal, const QPageLayout &pLayout, TPintaPagina pPinta)
{
    m_total = std::max(0, pTotal);
    m_layout = pLayout;
    m_pinta = std::move(pPinta);
    m_pagina = 1;
    if (m_modo != TModoZoom::Fator)
        m_zoom = std::max(m_zoomMinimo, zoomDoModo());
    desenha();
    if (OnPaginaAlterada)
        OnPaginaAlterada(m_pagina);
    if (OnZoomAlterado)
        OnZoomAlterado();
}

void TPreviewPaginas::MostraPagina(int pPagina)
{
    const int pagina = std::clamp(pPagina, 1, std::max(1, m_total));
    if (pagina == m_pagina)
        return;
    m_pagina = pagina;
    desenha();
    verticalScrollBar()->setValue(0);
    if (OnPaginaAlterada)
        OnPaginaAlterada(m_pagina);
}

void TPreviewPaginas::DefineZoom(double pZoom)
{
    m_modo = TModoZoom::Fator;
    m_zoom = std::max(m_zoomMinimo, pZoom);
    desenha();
    if (OnZoomAlterado)
        OnZoomAlterado();
}

void TPreviewPaginas::DefineModoZoom(TModoZoom pModo)
{
    m_modo = pModo;
    if (pModo != TModoZoom::Fator)
        m_zoom = std::max(m_zoomMinimo, zoomDoModo());
    desenha();
    if (OnZoomAlterado)
        OnZoomAlterado();
}

double TPreviewPaginas::zoomDoModo() const
{
    const QSizeF pagina = m_layout.fullRect(QPageLayout::Inch).size() * kResolucaoTela;
    if (pagina.isEmpty())
        return m_zoom;
    // A margin of a few pixels keeps the scroll bar of the other direction away.
    const QSize area = viewport()->size() - QSize(8, 8);
    const double largura = area.width() / pagina.width();
    if (m_modo == TModoZoom::LarguraPagina)
        return largura;
    return std::min(largura, area.height() / pagina.height());
}

void TPreviewPaginas::desenha()
{
    if (m_total == 0 || !m_pinta) {
        m_imagem->clear();
        m_imagem->resize(0, 0);
        return;
    }
    const int resolucao = std::max(1, int(kResolucaoTela * m_zoom));
    const QRect inteira = m_layout.fullRectPixels(resolucao);
    QImage imagem(inteira.size(), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.translate(m_layout.paintRectPixels(resolucao).topLeft());
    m_pinta(pintor, m_pagina, resolucao);
    pintor.end();
    m_imagem->setPixmap(QPixmap::fromImage(imagem));
    m_imagem->resize(imagem.size());
}

void TPreviewPaginas::resizeEvent(QResizeEvent *pEvento)
{
    QScrollArea::resizeEvent(pEvento);
    if (m_modo != TModoZoom::Fator) {
        m_zoom = std::max(m_zoomMinimo, zoomDoModo());
        desenha();
        if (OnZoomAlterado)
            OnZoomAlterado();
    }
}

void TPreviewPaginas::wheelEvent(QWheelEvent *pEvento)
{
    if (!RodaDoPacote) {
        QScrollArea::wheelEvent(pEvento);
        return;
    }
    const bool frente = pEvento->angleDelta().y() > 0;
    if (pEvento->modifiers() & Qt::ControlModifier)
        DefineZoom(std::max(0.3, m_zoom + (frente ? 0.1 : -0.1)));
    else
        verticalScrollBar()->setValue(verticalScrollBar()->value() + (frente ? -20 : 20));
    pEvento->accept();
}

void TPreviewPaginas::keyPressEvent(QKeyEvent *pEvento)
{
    QScrollBar *vertical = verticalScrollBar();
    QScrollBar *horizontal = horizontalScrollBar();
    const bool ctrl = pEvento->modifiers() & Qt::ControlModifier;
    switch (pEvento->key()) {
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - 8);
        break;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + 8);
        break;
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - 8);
        break;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + 8);
        break;
    case Qt::Key_PageUp:
        if (ctrl)
            Anterior();
        else
            vertical->setValue(vertical->value() - 300);
        break;
    case Qt::Key_PageDown:
        if (ctrl)
            Proxima();
        else
            vertical->setValue(vertical->value() + 300);
        break;
    case Qt::Key_Home:
        Primeira();
        break;
    case Qt::Key_End:
        Ultima();
        break;
    default:
        QScrollArea::keyPressEvent(pEvento);
        return;
    }
    pEvento->accept();
}

void TPreviewPaginas::mouseDoubleClickEvent(QMouseEvent *pEvento)
{
    if (OnDuploClique)
        OnDuploClique();
    QScrollArea::mouseDoubleClickEvent(pEvento);
}
