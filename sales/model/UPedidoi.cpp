#include "sales/model/UPedidoi.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

TPedidoi *TColPedidoi::FRetorna(qsizetype pIndex)
{
    if (isEmpty())
        return nullptr;
    if (pIndex < 0 || pIndex >= size())
        throw EBase(u"Índice da lista fora dos limites (%1)."_s.arg(pIndex));
    return &(*this)[pIndex];
}

TPedidoi *TColPedidoi::FRetorna(const QString &pCodProd, const QString &pCodGrade, int pId_Item)
{
    TPedidoi *resultado = nullptr;
    for (TPedidoi &item : *this) {
        const QString codProd = item.Produto ? item.Produto->Codprod : QString();
        if (codProd != pCodProd)
            continue;
        if (pCodGrade != u"0000"_s && item.Codgrade != pCodGrade)
            continue;
        if (pId_Item >= 1 && item.Id_item != pId_Item)
            continue;
        resultado = &item;
    }
    return resultado;
}
