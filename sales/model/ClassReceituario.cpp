#include "sales/model/ClassReceituario.h"

int TListaReceituarios::IndexOf(const QString &CodigoProduto) const
{
    for (std::size_t i = 0; i < vItens.size(); ++i)
        if (vItens[i]->getCodigoProduto() == CodigoProduto)
            return int(i);
    return -1;
}

void TListaReceituarios::Remove(const QString &CodigoProduto)
{
    const int i = IndexOf(CodigoProduto);
    if (i >= 0)
        vItens.erase(vItens.begin() + i);
}
