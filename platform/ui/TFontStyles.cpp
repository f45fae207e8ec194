#include "platform/ui/TFontStyles.h"

#include <QFont>
#include <QStringList>

using namespace Qt::StringLiterals;

TFontStyles estilosDeTexto(const QString &pTexto)
{
    TFontStyles estilos;
    if (pTexto.size() <= 1)
        return estilos;
    QString lista = pTexto;
    if (lista.startsWith(u'['))
        lista.remove(0, 1);
    if (lista.endsWith(u']'))
        lista.chop(1);
    for (const QString &nome : lista.split(u',')) {
        const QString membro = nome.trimmed();
        if (membro.compare(u"fsBold"_s, Qt::CaseInsensitive) == 0)
            estilos |= TFontStyle::fsBold;
        else if (membro.compare(u"fsItalic"_s, Qt::CaseInsensitive) == 0)
            estilos |= TFontStyle::fsItalic;
        else if (membro.compare(u"fsUnderline"_s, Qt::CaseInsensitive) == 0)
            estilos |= TFontStyle::fsUnderline;
        else if (membro.compare(u"fsStrikeOut"_s, Qt::CaseInsensitive) == 0)
            estilos |= TFontStyle::fsStrikeOut;
    }
    return estilos;
}

void aplicaEstilos(QFont &pFonte, TFontStyles pEstilos)
{
    pFonte.setBold(pEstilos.testFlag(TFontStyle::fsBold));
    pFonte.setItalic(pEstilos.testFlag(TFontStyle::fsItalic));
    pFonte.setUnderline(pEstilos.testFlag(TFontStyle::fsUnderline));
    pFonte.setStrikeOut(pEstilos.testFlag(TFontStyle::fsStrikeOut));
}
