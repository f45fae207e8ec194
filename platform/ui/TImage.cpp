#include "platform/ui/TImage.h"

#include <QPainter>

TImage::TImage(QWidget *pParent)
    : QWidget(pParent)
{}

void TImage::setPicture(const QImage &pImagem)
{
    m_imagem = pImagem;
    update();
}

void TImage::setStretch(bool pEsticada)
{
    m_esticada = pEsticada;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_imagem.isNull())
        return;
    QPainter pintor(this);
    if (m_esticada)
        pintor.drawImage(rect(), m_imagem);
    else
        pintor.drawImage(QPoint(0, 0), m_imagem);
}
