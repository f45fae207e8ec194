#pragma once
// Picture control in place of the VCL one: shows an image at its own size from the top left, or
// stretched to the whole control.
#include <QImage>
#include <QWidget>

class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *pParent = nullptr);

    const QImage &Picture() const { return m_imagem; }
    void setPicture(const QImage &pImagem);
    bool Stretch() const { return m_esticada; }
    void setStretch(bool pEsticada);

protected:
    void paintEvent(QPaintEvent *pEvento) override;

private:
    QImage m_imagem;
    bool m_esticada = false;
};
