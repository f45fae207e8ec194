#include "sales/model/UValoresdescontoatacado.h"

#include "core/util/UClassFuncoes.Arredondamento.h"

using namespace UClassFuncoes::TFuncoes;

double TValoresdescontoatacado::Vlrdesconto() const
{
    if (!DescPerc)
        return m_vlrdesconto;
    return FRoundCientifico(2, DivisaoSegura(Percdesconto, 100) * PrecoVenda
                                   * QuantidadeDescAtacado);
}

double TColValoresdescontoatacado::TotalDesconto() const
{
    double total = 0.0;
    for (const TValoresdescontoatacado &valor : *this)
        total += valor.Vlrdesconto();
    return total;
}
