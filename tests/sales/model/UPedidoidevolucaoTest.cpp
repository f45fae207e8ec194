#include "sales/model/UPedidoidevolucao.h"

#include "platform/EBase.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<TPedidoidevolucao> registroPedidoidevolucao(double pQuantidade, double pDesconto,
                                                            double pAcrescimo = 0.0)
{
    auto resultado = std::make_shared<TPedidoidevolucao>();
    resultado->Quantidade = pQuantidade;
    resultado->Desconto = pDesconto;
    resultado->Acrescimo = pAcrescimo;
    return resultado;
}

TEST(TPedidoidevolucaoTest, RegistroNovo)
{
    const TPedidoidevolucao novo;
    EXPECT_TRUE(novo.TipoEstoque.isEmpty());
    EXPECT_EQ(novo.Quantidade, 0.0);
    EXPECT_TRUE(novo.Impostos.CFOP.isEmpty());
}

TEST(TPedidoidevolucaoTest, TotaisPonderadosPelaQuantidade)
{
    struct Caso
    {
        const char *nome;
        TColPedidoidevolucao lista;
        double quantidade;
        double desconto;
        double acrescimo;
    };
    const Caso casos[] = {
        {"média ponderada",
         {{registroPedidoidevolucao(2, 1.50), registroPedidoidevolucao(6, 0.50)}},
         8,
         0.75,
         0},
        {"sem descontos",
         {{registroPedidoidevolucao(2, 0), registroPedidoidevolucao(3, 0, 1)}},
         5,
         0,
         0.6},
        {"lista vazia", {}, 0, 0, 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(caso.lista.QuantidadeTotal(), caso.quantidade);
        EXPECT_DOUBLE_EQ(caso.lista.DescontoTotal(), caso.desconto);
        EXPECT_DOUBLE_EQ(caso.lista.AcrescimoTotal(), caso.acrescimo);
    }
}

TEST(TPedidoidevolucaoTest, LimparAListaNaoLiberaOsRegistros)
{
    const auto mantido = registroPedidoidevolucao(2, 1);
    TColPedidoidevolucao lista;
    lista.PAdiciona(mantido);
    EXPECT_EQ(lista.FRetorna(0), mantido);
    EXPECT_THROW(lista.FRetorna(1), EBase);
    lista.LimpaLista();
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_EQ(mantido->Quantidade, 2.0);
}

} // namespace
