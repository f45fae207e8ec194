#include "sales/payments/UPagamentoEmTicket.h"

#include "core/util/UClassFuncoes.Arredondamento.h"

double TTicket::Total() const
{
    const double desconto =
        UClassFuncoes::TFuncoes::RetornaDescontoPercEmValor(ValorUnitario, DescontoPercentual);
    return (ValorUnitario - DescontoValor - desconto) * Quantidade;
}

void TTicket::pLimpaTicket()
{
    Quantidade = 0;
    ValorUnitario = 0;
    DescontoPercentual = 0;
    DescontoValor = 0;
}
