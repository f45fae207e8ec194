#include "purchasing/model/UOccabec.h"

namespace {

template <class F> double somaItens(const TOccabec &pOrdem, F pValor)
{
    if (pOrdem.Numerooc.trimmed().isEmpty())
        return 0.0;
    double total = 0.0;
    for (const TOcitens &item : pOrdem.vItens)
        total += pValor(item);
    return total;
}

} // namespace

double TOccabec::QtdRestante() const
{
    double restante = 0.0;
    for (const TOcitens &item : vItens)
        restante += item.Quantidade - item.Quantentregue;
    return restante;
}

double TOccabec::TotalBruto(const TContextoTotaisOC &pContexto) const
{
    return somaItens(*this, [&](const TOcitens &i) { return i.TotalBruto(pContexto); });
}

double TOccabec::TotalLiquido(const TContextoTotaisOC &pContexto) const
{
    return somaItens(*this, [&](const TOcitens &i) { return i.TotalLiquido(pContexto); });
}

double TOccabec::TotalComIPI(const TContextoTotaisOC &pContexto) const
{
    if (Numerooc.trimmed().isEmpty())
        return 0.0;
    return somaItens(*this, [&](const TOcitens &i) {
               return i.TotalBruto(pContexto) + i.TotalIPI(pContexto);
           })
           + Icmsubstit;
}

double TOccabec::TotalOC(const TContextoTotaisOC &pContexto) const
{
    if (Numerooc.trimmed().isEmpty())
        return 0.0;
    return somaItens(*this, [&](const TOcitens &i) {
               return i.TotalLiquido(pContexto) + i.TotalIPI(pContexto);
           })
           + Icmsubstit;
}
