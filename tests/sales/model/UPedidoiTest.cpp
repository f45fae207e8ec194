#include "sales/model/UPedidoi.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TPedidoi itemPedidoi(const QString &pCodProd, const QString &pCodGrade, int pIdItem, int pSequencia)
{
    TPedidoi resultado;
    resultado.Produto->Codprod = pCodProd;
    resultado.Codgrade = pCodGrade;
    resultado.Id_item = pIdItem;
    resultado.Sequencia = pSequencia;
    return resultado;
}

TEST(TPedidoiTest, ItemNovoTemValoresPadrao)
{
    const TPedidoi novo;
    EXPECT_EQ(novo.Cancelado, u"N"_s);
    EXPECT_EQ(novo.Quantidade, 0.0);
    EXPECT_TRUE(novo.Codgrade.isEmpty());
    EXPECT_FALSE(novo.ImportadoComReserva);
    ASSERT_TRUE(novo.Produto && novo.Produtoagrupado && novo.Filialpedidoant);
    EXPECT_TRUE(novo.Produto->Codprod.isEmpty());
    EXPECT_TRUE(novo.Filialpedidoant->Codempresa.isEmpty());
    EXPECT_NE(novo.Produto, novo.Produtoagrupado);
}

TEST(TPedidoiTest, CopiaCompartilhaOProduto)
{
    std::weak_ptr<TProduto> produto;
    {
        TColPedidoi lista;
        lista.PAdiciona(itemPedidoi(u"000001"_s, u"0000"_s, 1, 1));
        TPedidoi copia = lista.first();
        produto = copia.Produto;
        lista.clear();
        EXPECT_FALSE(produto.expired()); // the copy still holds it
    }
    EXPECT_TRUE(produto.expired()); // freed once, with its last holder
}

TEST(TPedidoiTest, BuscaPorProduto)
{
    TColPedidoi lista;
    lista.PAdiciona(itemPedidoi(u"000010"_s, u"0001"_s, 1, 1));
    lista.PAdiciona(itemPedidoi(u"000010"_s, u"0002"_s, 2, 2));
    lista.PAdiciona(itemPedidoi(u"00012"_s, u"0000"_s, 3, 3));

    struct Caso
    {
        const char *nome;
        QString codProd;
        QString codGrade;
        int idItem;
        int sequenciaEsperada; // 0: none
    };
    const Caso casos[] = {
        {"grade 0000 e id 0 devolvem o último", u"000010"_s, u"0000"_s, 0, 2},
        {"grade exata", u"000010"_s, u"0001"_s, 0, 1},
        {"grade ausente", u"000010"_s, u"0003"_s, 0, 0},
        {"id exato", u"000010"_s, u"0000"_s, 1, 1},
        {"id que não casa", u"000010"_s, u"0002"_s, 1, 0},
        {"código exato, sem zeros", u"0012"_s, u"0000"_s, 0, 0},
        {"código exato", u"00012"_s, u"0000"_s, 0, 3},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const TPedidoi *achado = lista.FRetorna(caso.codProd, caso.codGrade, caso.idItem);
        if (caso.sequenciaEsperada == 0)
            EXPECT_EQ(achado, nullptr);
        else if (achado == nullptr)
            ADD_FAILURE() << "item não encontrado";
        else
            EXPECT_EQ(achado->Sequencia, caso.sequenciaEsperada);
    }
}

TEST(TPedidoiTest, RetornaPorPosicao)
{
    TColPedidoi lista;
    EXPECT_EQ(lista.FRetorna(0), nullptr);
    lista.PAdiciona(itemPedidoi(u"000001"_s, u"0000"_s, 1, 7));
    ASSERT_NE(lista.FRetorna(0), nullptr);
    EXPECT_EQ(lista.FRetorna(0)->Sequencia, 7);
    EXPECT_THROW(lista.FRetorna(1), EBase);
}

} // namespace
