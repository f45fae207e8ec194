#include "core/funcoes/funcoes.Estado.h"

#include "core/util/Util.FormatoNumero.h"

namespace funcoes {

QString TPesquisa::FormataDecimalPesquisa(double pValor, const QString &pMascaraEdicao) const
{
    return TFormatoNumero::FormatFloat(pMascaraEdicao, pValor);
}

} // namespace funcoes
