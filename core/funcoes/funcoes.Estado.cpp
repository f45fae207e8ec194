#include "core/funcoes/funcoes.Estado.h"

#include "core/util/Util.FormatoNumero.h"

namespace funcoes {

QString TPesquisa::FormataDecimalPesquisa(double pValor, const QString &pMascaraEdicao) const
{
    // No pattern shows the value in the general format, as FormatFloat('') did.
    if (pMascaraEdicao.isEmpty())
        return TFormatoNumero::FloatToStr(pValor);
    return TFormatoNumero::FormatFloat(pMascaraEdicao, pValor);
}

} // namespace funcoes
