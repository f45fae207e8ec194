#include "stock/serials/classKit.h"

TComponentesKit::TComponentesKit(const TComponentesKit &pOutro)
{
    *this = pOutro;
}

TComponentesKit &TComponentesKit::operator=(const TComponentesKit &pOutro)
{
    if (this == &pOutro)
        return *this;
    vItens.clear();
    for (const auto &componente : pOutro.vItens)
        vItens.push_back(std::make_unique<TComponenteKit>(*componente));
    return *this;
}

TComponenteKit *TComponentesKit::getComponenteKit(int Item) const
{
    return Item >= 0 && Item < Count() ? vItens[static_cast<size_t>(Item)].get() : nullptr;
}

TKit *TColecaoKit::getKit(int Item) const
{
    return Item >= 0 && Item < Count() ? vItens[static_cast<size_t>(Item)].get() : nullptr;
}

std::unique_ptr<TKit> TColecaoKit::setKit(int Item, std::unique_ptr<TKit> Value)
{
    if (Item < 0 || Item >= Count())
        return Value;
    std::swap(vItens[static_cast<size_t>(Item)], Value);
    return Value;
}

int TColecaoKit::IndexOf(const QString &CodigoKit) const
{
    for (int i = 0; i < Count(); ++i)
        if (vItens[static_cast<size_t>(i)]->CodigoKit == CodigoKit)
            return i;
    return -1;
}

void TColecaoKit::Remove(const QString &CodigoKit)
{
    const int indice = IndexOf(CodigoKit);
    if (indice >= 0)
        vItens.erase(vItens.begin() + indice);
}
