#include "sales/model/UPedidoIRelacionado.h"

#include "platform/EBase.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<TPedidoIRelacionado> registroPedidoIRelacionado(double pQuantidade)
{
    auto resultado = std::make_shared<TPedidoIRelacionado>();
    resultado->Quantidade = pQuantidade;
    return resultado;
}

TEST(TPedidoIRelacionadoTest, RegistroNovoEAmarraDeEntregaFutura)
{
    const TPedidoIRelacionado novo;
    EXPECT_EQ(novo.TipoRelacionado, rpSimplesFaturamentoRemessa);
    EXPECT_EQ(novo.TipoRelacionado, 0);
    EXPECT_TRUE(novo.Codpedido.isEmpty());
    EXPECT_TRUE(novo.Impostos.NCM.isEmpty());
}

TEST(TPedidoIRelacionadoTest, TotalELimpeza)
{
    const auto mantido = registroPedidoIRelacionado(3);
    TColPedidoIRelacionado lista;
    EXPECT_EQ(lista.QuantidadeTotal(), 0.0);
    lista.Adiciona(mantido);
    lista.Adiciona(registroPedidoIRelacionado(2.5));
    lista.Adiciona(registroPedidoIRelacionado(0));
    EXPECT_DOUBLE_EQ(lista.QuantidadeTotal(), 5.5);
    EXPECT_EQ(lista.Retorna(0), mantido);
    EXPECT_THROW(lista.Retorna(3), EBase);
    lista.LimpaLista();
    EXPECT_EQ(mantido->Quantidade, 3.0);
}

} // namespace
