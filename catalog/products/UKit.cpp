#include "catalog/products/UKit.h"

TColKititem TColKititem::RetornaColecaoItensKit(int pId_kit) const
{
    TColKititem itens;
    for (const TKititem &item : *this)
        if (item.Id_kit == pId_kit)
            itens.append(item);
    return itens;
}

const TKitcab *TColKitcab::GetKitPorIdItem(int pIndex) const
{
    const TKitcab *kit = nullptr;
    for (const TKitcab &k : *this)
        if (k.IdItem == pIndex)
            kit = &k;
    return kit;
}

bool TColKitcab::JaExisteOKitNaColecao(int pId_Kit) const
{
    for (const TKitcab &k : *this)
        if (k.Id_kit == pId_Kit)
            return true;
    return false;
}

void TColKitcab::Remover(int pId_kit)
{
    for (qsizetype i = 0; i < size(); ++i)
        if (at(i).Id_kit == pId_kit) {
            removeAt(i);
            return;
        }
}
