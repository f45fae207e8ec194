#include "catalog/products/IEstoque.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

void Estoque::ConfereIndice(int pIndice, qsizetype pTotal)
{
    if (pIndice < 0 || pIndice >= pTotal)
        throw EBase(u"Índice da lista fora dos limites (%1)"_s.arg(pIndice));
}
