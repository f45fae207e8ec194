#pragma once
// A report drawn in centimetres on A4 pages, in place of the report engine of the label printers:
// the printing code moves a pen, writes text left, centred or right-aligned and places bar codes;
// every page is kept as a list of drawing operations, which the preview and the printer paint and
// the tests read.
#include <QList>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

/// One drawn thing, in centimetres from the page's printable area (inside the margins).
struct TOperacaoDesenho
{
    enum class TTipo { Texto, CodigoBarras };
    enum class TAlinhamento { Esquerda, Centro, Direita };

    TTipo Tipo = TTipo::Texto;
    double X = 0; // left edge, centre or right edge, after the alignment
    double Y = 0; // top of the text line or of the bars
    QString Texto;
    TAlinhamento Alinhamento = TAlinhamento::Esquerda;
    QString Fonte;
    int Tamanho = 10; // points
    bool Negrito = false;
    bool Italico = false;
    int Modelo = 0;          // bar code: 0 EAN, 1 Code 128
    double AlturaBarras = 0; // cm
    double LarguraBarra = 0; // cm of the narrowest bar
};

class TRelatorioDesenhado
{
public:
    using TPagina = QList<TOperacaoDesenho>;

    double Margem = 1; // cm on the four sides
    int Copias = 1;
    QString Titulo;

    /// Starts over with one empty page and the pen at the top left.
    void Inicia();
    void FonteAtual(const QString &pNome, int pTamanho);
    void Negrito(bool pSim) { m_negrito = pSim; }
    void Italico(bool pSim) { m_italico = pSim; }
    /// Moves the pen: pY is the top of the next text line.
    void GotoXY(double pX, double pY);
    /// The pen goes one line of the current font down, back to its last X.
    void NovaLinha();
    void EscreveEsquerda(double pX, const QString &pTexto);
    void EscreveCentro(double pX, const QString &pTexto);
    void EscreveDireita(double pX, const QString &pTexto);
    void CodigoBarras(int pModelo, double pX, double pY, double pAltura, double pLarguraBarra,
                      const QString &pTexto);
    void NovaPagina();

    const QList<TPagina> &Paginas() const { return m_paginas; }
    double PosY() const { return m_y; }
    /// Height of one text line of the current font, in cm.
    double AlturaLinha() const;

    QPageLayout Layout() const;
    /// Draws page pIndice (0-based) on a surface of pResolucao pixels per inch.
    void PintaPagina(QPainter &pPintor, int pIndice, int pResolucao) const;

    /// Shows the pages in a maximized preview from which they can be printed. Tests replace it.
    static void Mostra(const TRelatorioDesenhado &pRelatorio, QWidget *pPai);
    using TExibicao = std::function<void(const TRelatorioDesenhado &, QWidget *)>;
    /// Replaces the preview (empty restores it); returns the one it replaced.
    static TExibicao DefineExibicao(TExibicao pExibicao);

private:
    void escreve(double pX, const QString &pTexto, TOperacaoDesenho::TAlinhamento pAlinhamento);

    QList<TPagina> m_paginas;
    QString m_fonte = QStringLiteral("Monospaced");
    int m_tamanho = 10;
    bool m_negrito = false;
    bool m_italico = false;
    double m_x = 0;
    double m_y = 0; // top of the current line
};
