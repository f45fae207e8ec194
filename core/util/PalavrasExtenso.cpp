#include "core/util/PalavrasExtenso.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/Util.FormatoNumero.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace PalavrasExtenso {

QString grupo(int pValor, const TTabela &pTabela)
{
    if (pValor <= 0 || pValor > 999)
        return {};
    const int centena = pValor / 100;
    const int resto = pValor % 100;
    QString centenas;
    if (pValor == 100)
        centenas = QString::fromUtf16(pTabela.cem);
    else if (centena > 0)
        centenas = QString::fromUtf16(pTabela.centenas[centena]);
    QString dezenas;
    if (resto > 0 && resto < 20) {
        dezenas = QString::fromUtf16(pTabela.unidades[resto]);
    } else if (resto >= 20) {
        dezenas = QString::fromUtf16(pTabela.dezenas[resto / 10]);
        if (resto % 10 != 0)
            dezenas +=
                QString::fromUtf16(pTabela.e) + QString::fromUtf16(pTabela.unidades[resto % 10]);
    }
    if (!centenas.isEmpty() && !dezenas.isEmpty())
        return centenas + QString::fromUtf16(pTabela.e) + dezenas;
    return centenas + dezenas;
}

std::optional<qint64> centavos(double pValor)
{
    if (!std::isfinite(pValor) || pValor < 0 || pValor >= 1e17)
        return std::nullopt;
    return UClassFuncoes::TFuncoes::SoNumero(TFormatoNumero::FormatFloat(u"0.00"_s, pValor))
        .toLongLong();
}

} // namespace PalavrasExtenso
