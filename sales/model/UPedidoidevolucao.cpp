#include "sales/model/UPedidoidevolucao.h"

#include "platform/EBase.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

double mediaPonderada(const TColPedidoidevolucao &pLista, double TPedidoidevolucao::*pValor)
{
    double soma = 0.0;
    for (const auto &registro : pLista)
        soma += registro->Quantidade * (*registro).*pValor;
    if (soma <= 0.0)
        return 0.0;
    const double media = soma / pLista.QuantidadeTotal();
    return std::isfinite(media) ? media : 0.0;
}

} // namespace

std::shared_ptr<TPedidoidevolucao> TColPedidoidevolucao::FRetorna(qsizetype pIndex) const
{
    if (pIndex < 0 || pIndex >= size())
        throw EBase(u"Índice da lista fora dos limites (%1)."_s.arg(pIndex));
    return at(pIndex);
}

double TColPedidoidevolucao::QuantidadeTotal() const
{
    double total = 0.0;
    for (const auto &registro : *this)
        total += registro->Quantidade;
    return total;
}

double TColPedidoidevolucao::DescontoTotal() const
{
    return mediaPonderada(*this, &TPedidoidevolucao::Desconto);
}

double TColPedidoidevolucao::AcrescimoTotal() const
{
    return mediaPonderada(*this, &TPedidoidevolucao::Acrescimo);
}
