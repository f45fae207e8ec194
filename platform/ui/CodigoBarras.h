#pragma once
// Bar codes drawn by the label printers and the identification cards, encoded by zint.
#include <QList>
#include <QPair>
#include <QString>

class QPainter;
class QRectF;

namespace CodigoBarras {

enum class TSimbologia { EAN, Code128, Code128B };

struct TBarras
{
    /// The dark bars as (first module, module count).
    QList<QPair<int, int>> Barras;
    int Modulos = 0; // width of the symbol in modules
    QString Erro;    // why the text could not be encoded; empty when it was
};

TBarras Codifica(TSimbologia pSimbologia, const QString &pTexto);

/// Fills the rectangle with the bars, stretched to its width.
void Desenha(QPainter &pPintor, const QRectF &pArea, const TBarras &pBarras);

} // namespace CodigoBarras
