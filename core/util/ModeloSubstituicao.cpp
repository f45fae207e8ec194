#include "core/util/ModeloSubstituicao.h"

#include <QRegularExpressionMatch>

namespace {

bool ehDigitoModeloSubstituicao(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString preencheModelo(const QString &pModelo, const QRegularExpressionMatch &pAchado)
{
    QString resultado;
    for (qsizetype i = 0; i < pModelo.size(); ++i) {
        if (pModelo[i] != u'$' || i + 1 >= pModelo.size()
            || !ehDigitoModeloSubstituicao(pModelo[i + 1])) {
            resultado += pModelo[i];
            continue;
        }
        qsizetype fim = i + 1;
        while (fim < pModelo.size() && ehDigitoModeloSubstituicao(pModelo[fim]))
            ++fim;
        resultado += pAchado.captured(pModelo.mid(i + 1, fim - i - 1).toInt());
        i = fim - 1;
    }
    return resultado;
}
