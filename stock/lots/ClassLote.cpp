#include "stock/lots/ClassLote.h"

#include <stdexcept>

namespace ClassLote {

TLotes *TColLotes::getLotes(int Index) const
{
    return Index >= 0 && Index < Count() ? FColLotes[static_cast<size_t>(Index)].get() : nullptr;
}

TProdColLotes *TColProdsLotes::getItems(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("Índice fora da lista de produtos com lotes.");
    return FColProdsLotes[static_cast<size_t>(Index)].get();
}

int TColProdsLotes::IndexOf(const QString &VfCodProd) const
{
    for (int i = 0; i < Count(); ++i)
        if (FColProdsLotes[static_cast<size_t>(i)]->CodProd == VfCodProd)
            return i;
    return -1;
}

} // namespace ClassLote
