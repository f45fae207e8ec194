#include "stock/serials/ClassSeries.h"

std::unique_ptr<TSeries> TColSerial::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    auto serie = std::move(FLista[static_cast<size_t>(Index)]);
    FLista.erase(FLista.begin() + Index);
    return serie;
}

TSeries *TColSerial::getSerie(int Index) const
{
    return Index >= 0 && Index < Count() ? FLista[static_cast<size_t>(Index)].get() : nullptr;
}
