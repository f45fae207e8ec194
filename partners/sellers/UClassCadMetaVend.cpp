#include "partners/sellers/UClassCadMetaVend.h"

#include <QLocale>

using namespace Qt::StringLiterals;

TMesAnoDigitado mesAnoDigitado(const QString &pTexto)
{
    if (pTexto.size() < 7 || pTexto.contains(u' '))
        return TMesAnoDigitado::Incompleto;
    bool ok = false;
    const int mes = pTexto.left(2).toInt(&ok);
    // Month 00 is refused too: it would be stored as a month no report can read.
    if (!ok || mes < 1 || mes > 12)
        return TMesAnoDigitado::MesInvalido;
    return TMesAnoDigitado::Aceito;
}

std::optional<double> valorDigitado(const QString &pTexto, double pMaximo)
{
    bool ok = false;
    double valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(pTexto.trimmed(), &ok);
    if (!ok)
        valor = 0.0;
    if (valor > pMaximo)
        return std::nullopt;
    return valor;
}

bool linhasCompletas(const TColClassCadMetaVend &pLinhas)
{
    for (const TClassCadMetaVend &linha : pLinhas) {
        if (linha.MesAno.trimmed().isEmpty() || linha.Meta == 0 || linha.Base == 0)
            return false;
    }
    return true;
}
