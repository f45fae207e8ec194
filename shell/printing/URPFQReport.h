#pragma once
// The page report of Windows-style printing: the text report's lines laid out on A4 pages in a
// fixed-pitch font, one block of NumLinhas lines a page, for the preview and the system printer.
#include "platform/ui/TFontStyles.h"

#include <QFont>
#include <QPageLayout>
#include <QSizeF>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;

/// Pages of text lines and the font and page they are drawn with; the preview's page views and
/// its exports all draw through it.
class TPaginasTexto
{
public:
    QList<QStringList> Paginas;
    int TamFonte = 8; // points
    QString NomeFonte = QStringLiteral("Courier New");
    TFontStyles EstiloFonte;
    bool Paisagem = false;

    /// A4 with 10 mm at the top and on the left, as the report forms of the program have it.
    QPageLayout Layout() const;
    /// The font in pixels of a surface of the given resolution.
    QFont Fonte(int pResolucao) const;
    /// Draws page pIndice (0-based) inside the printable area of a surface of the resolution.
    void PintaPagina(QPainter &pPintor, int pIndice, int pResolucao) const;
    /// Every page on the device, one after the other; false when the device cannot be painted.
    bool Imprime(QPagedPaintDevice &pDispositivo) const;
    /// The usable area of the page in screen pixels (96 per inch), truncated.
    QSize AreaUtilPixels() const;
};

class TRPFQReport
{
public:
    QString Dados; // the whole report, lines separated by CR LF
    int NumLinhas = 60;
    int NumColunas = 80;
    int TamFonte = 8;
    bool Paisagem = false;

    void QuickRepBeforePrint();
    /// Places the next page's lines; false when the report has no more lines.
    bool QuickRepNeedData(QStringList &pLinhasPagina);
    void QuickRepAfterPrint() { MLinhas.clear(); }

    /// Lays the report out: one page a block, one empty page for an empty report.
    TPaginasTexto Prepara();

private:
    QStringList MLinhas;
    int MLinhaAtu = 0;
};
