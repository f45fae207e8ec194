#include "sales/model/UPedidoc.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TPedidoi itemPedidoc(double pQuantidade, double pPreco, double pDesconto,
                     const QString &pTipoprod = QString())
{
    TPedidoi resultado;
    resultado.Quantidade = pQuantidade;
    resultado.Precounit = pPreco;
    resultado.Descontovlr = pDesconto;
    resultado.Produto->Tipoprod = pTipoprod;
    return resultado;
}

TEST(TPedidocTest, CabecalhoNovo)
{
    const TPedidoc novo;
    EXPECT_EQ(novo.Codstatuspedido, u"01"_s);
    EXPECT_TRUE(novo.ControleEntrega);
    EXPECT_EQ(novo.QtdViasNFLote, 1);
    EXPECT_EQ(novo.FreteIncideDescAcresDAV, 1);
    EXPECT_EQ(novo.TipoDocumentoPedido, tdNenhum);
    EXPECT_EQ(novo.TipoDesconto, dValor);
    ASSERT_TRUE(novo.Filial && novo.Cliente && novo.Itens && novo.VendaPerdida && novo.Operacao);
    EXPECT_TRUE(novo.Cliente->Codcliente.isEmpty());
    EXPECT_TRUE(novo.Itens->isEmpty());
}

TEST(TPedidocTest, TotalDesconto)
{
    struct Caso
    {
        const char *nome;
        double descontoPerc;
        double descontoVlr;
        double esperado;
    };
    // Items worth 33.39 net: 3 × (11.50 − 0.37) = 33.39.
    const Caso casos[] = {
        {"10 % truncado, não 3.34", 10, 0, 3.33},
        {"soma o valor", 10, 1.5, 4.83},
        {"sem percentual vale o valor", 0, 2.25, 2.25},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TPedidoc pedido;
        pedido.Itens->PAdiciona(itemPedidoc(3, 11.50, 0.37));
        pedido.Descontoperc = caso.descontoPerc;
        pedido.Descontovlr = caso.descontoVlr;
        EXPECT_NEAR(pedido.TotalDesconto(), caso.esperado, 1e-9);
    }
    TPedidoc semItens;
    semItens.Itens.reset();
    semItens.Descontovlr = 5;
    EXPECT_EQ(semItens.TotalDesconto(), 0.0);
}

TEST(TPedidocTest, QuantidadeProdutosDeixaServicosDeFora)
{
    TPedidoc pedido;
    pedido.Itens->PAdiciona(itemPedidoc(2, 1, 0, u"S"_s));
    EXPECT_EQ(pedido.QuantidadeProdutos(), 0.0);
    pedido.Itens->PAdiciona(itemPedidoc(3.5, 1, 0, u"P"_s));
    EXPECT_EQ(pedido.QuantidadeProdutos(), 3.5);
}

TEST(TPedidocTest, ListaDeCabecalhos)
{
    TColPedidoc lista;
    EXPECT_TRUE(lista.toString().isEmpty());
    auto pedido = std::make_shared<TPedidoc>();
    pedido->Filial->Codempresa = u"01"_s;
    pedido->Tipopedido = u"55"_s;
    pedido->Codpedido = u"001"_s;
    lista.PAdiciona(pedido);
    EXPECT_EQ(lista.toString(), u"001"_s);
    EXPECT_EQ(lista.FRetorna(u"01"_s, u"55"_s, u"001"_s), pedido);
    EXPECT_EQ(lista.FRetorna(u"01"_s, u"55"_s, u"1"_s), nullptr);
    auto outro = std::make_shared<TPedidoc>();
    outro->Codpedido = u"002"_s;
    lista.PAdiciona(outro);
    EXPECT_EQ(lista.toString(), u"001, 002"_s);
    EXPECT_THROW(lista.FRetorna(2), EBase);
}

TEST(TPedidocTest, ObjetosCompartilhadosComOrcamento)
{
    TPedidoc orcamento;
    orcamento.Cliente->Codcliente = u"00000007"_s;
    std::weak_ptr<TCliente> cliente = orcamento.Cliente;
    {
        TPedidoc pedido;
        pedido.Cliente = orcamento.Cliente;
    }
    EXPECT_FALSE(cliente.expired()); // the document made from it freed nothing of the quotation
    EXPECT_EQ(orcamento.Cliente->Codcliente, u"00000007"_s);
}

} // namespace
