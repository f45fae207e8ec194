#pragma once
// A page view for reports: one page at a time drawn at a zoom, with page navigation, zoom modes,
// wheel and key scrolling. The report previews draw their pages through it.
#include <QPageLayout>
#include <QScrollArea>

#include <functional>

class QLabel;

class TPreviewPaginas : public QScrollArea
{
public:
    enum class TModoZoom { Fator, LarguraPagina, PaginaInteira };
    /// Draws page pPagina (1-based) on a surface of pResolucao pixels per inch, inside the
    /// printable area of the page.
    using TPintaPagina = std::function<void(QPainter &pPintor, int pPagina, int pResolucao)>;

    explicit TPreviewPaginas(QWidget *pParent = nullptr);

    void DefinePaginas(int pTotal, const QPageLayout &pLayout, TPintaPagina pPinta);
    int TotalPaginas() const { return m_total; }
    int PaginaAtual() const { return m_pagina; }
    /// Shows the page, clamped to 1 and the page count.
    void MostraPagina(int pPagina);
    void Primeira() { MostraPagina(1); }
    void Anterior() { MostraPagina(m_pagina - 1); }
    void Proxima() { MostraPagina(m_pagina + 1); }
    void Ultima() { MostraPagina(m_total); }

    double Zoom() const { return m_zoom; }
    TModoZoom ModoZoom() const { return m_modo; }
    void DefineZoom(double pZoom);
    void DefineModoZoom(TModoZoom pModo);
    void DefineZoomMinimo(double pMinimo) { m_zoomMinimo = pMinimo; }

    std::function<void(int)> OnPaginaAlterada;
    std::function<void()> OnZoomAlterado;
    std::function<void()> OnDuploClique;
    /// The wheel over the page scrolls by 20 pixels; with Ctrl it changes the zoom by 0.1.
    bool RodaDoPacote = false;

protected:
    void resizeEvent(QResizeEvent *pEvento) override;
    void wheelEvent(QWheelEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvento) override;

private:
    void desenha();
    double zoomDoModo() const;

    QLabel *m_imagem;
    QPageLayout m_layout;
    TPintaPagina m_pinta;
    int m_total = 0;
    int m_pagina = 1;
    double m_zoom = 1.0;
    double m_zoomMinimo = 0.01;
    TModoZoom m_modo = TModoZoom::Fator;
};
