#pragma once
// Font styles as the VCL names them, and VCL colour values (blue-green-red order).
#include <QColor>
#include <QFlags>
#include <QString>

class QFont;

enum class TFontStyle {
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8,
};
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

/// Reads a set written as "[fsBold,fsItalic]": texts of one character or less give the empty
/// set, names that are no font style are skipped.
TFontStyles estilosDeTexto(const QString &pTexto);
void aplicaEstilos(QFont &pFonte, TFontStyles pEstilos);

/// A VCL colour value ($BBGGRR) as a QColor.
inline QColor corVcl(unsigned pValor)
{
    return QColor::fromRgb(int(pValor & 0xFF), int((pValor >> 8) & 0xFF),
                           int((pValor >> 16) & 0xFF));
}
