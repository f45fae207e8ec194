#include "catalog/products/UValoresMarkup.h"

#include "core/util/UClassFuncoes.Arredondamento.h"

namespace Markup {

double CalculaPreco(double pMarkup, double pPrecoCusto)
{
    using UClassFuncoes::TFuncoes::DivisaoSegura;
    return DivisaoSegura(pPrecoCusto, DivisaoSegura(100 - pMarkup, 100));
}

double CalculaMarkup(double pPreco, double pPrecoCusto)
{
    if (pPreco == 0 || pPrecoCusto == 0)
        return 0;
    return (pPreco - pPrecoCusto) / pPreco * 100;
}

} // namespace Markup
