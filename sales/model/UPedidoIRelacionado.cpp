#include "sales/model/UPedidoIRelacionado.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

std::shared_ptr<TPedidoIRelacionado> TColPedidoIRelacionado::Retorna(qsizetype pIndex) const
{
    if (pIndex < 0 || pIndex >= size())
        throw EBase(u"Índice da lista fora dos limites (%1)."_s.arg(pIndex));
    return at(pIndex);
}

double TColPedidoIRelacionado::QuantidadeTotal() const
{
    double total = 0.0;
    for (const auto &registro : *this)
        total += registro->Quantidade;
    return total;
}
