#include "sales/model/UPedidoc.h"

#include "core/util/UClassFuncoes.Arredondamento.h"
#include "platform/EBase.h"

#include <QStringList>

using namespace Qt::StringLiterals;

double TPedidoc::TotalDesconto() const
{
    if (!Itens)
        return 0.0;
    if (Descontoperc == 0.0)
        return Descontovlr;
    double bruto = 0.0;
    for (const TPedidoi &item : *Itens)
        bruto += (item.Precounit - item.Descontovlr) * item.Quantidade;
    return Descontovlr + UClassFuncoes::TFuncoes::RetornaDescontoPercEmValor(bruto, Descontoperc);
}

double TPedidoc::QuantidadeProdutos() const
{
    double quantidade = 0.0;
    if (!Itens)
        return quantidade;
    for (const TPedidoi &item : *Itens)
        if (!item.Produto || item.Produto->Tipoprod != u"S"_s)
            quantidade += item.Quantidade;
    return quantidade;
}

std::shared_ptr<TPedidoc> TColPedidoc::FRetorna(qsizetype pIndex) const
{
    if (pIndex < 0 || pIndex >= size())
        throw EBase(u"Índice da lista fora dos limites (%1)."_s.arg(pIndex));
    return at(pIndex);
}

std::shared_ptr<TPedidoc> TColPedidoc::FRetorna(const QString &pCodEmpresa,
                                                const QString &pTipoPedido,
                                                const QString &pCodPedido) const
{
    for (const auto &pedido : *this) {
        const QString codEmpresa = pedido->Filial ? pedido->Filial->Codempresa : QString();
        if (codEmpresa == pCodEmpresa && pedido->Tipopedido == pTipoPedido
            && pedido->Codpedido == pCodPedido)
            return pedido;
    }
    return nullptr;
}

QString TColPedidoc::toString() const
{
    QStringList numeros;
    for (const auto &pedido : *this)
        numeros.append(pedido->Codpedido);
    return numeros.join(u", "_s);
}
