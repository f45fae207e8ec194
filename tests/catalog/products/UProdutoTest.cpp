#include "catalog/products/UProduto.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TProdutoTest, ProdutoNovoTemOsValoresIniciais)
{
    const TProduto produto;
    EXPECT_EQ(produto.TipoEstoque, tpGradePadrao);
    EXPECT_EQ(produto.EscalaRelevante, 1);
    EXPECT_EQ(produto.EnviarGTIN, 1);
    EXPECT_EQ(produto.Grade, 0);
    EXPECT_EQ(produto.Preco, 0);
    EXPECT_TRUE(produto.Codprod.isEmpty());
    EXPECT_FALSE(produto.Dt_cadastro.isValid());
    EXPECT_EQ(produto.PrecoFilial, TPrecofilial());
    EXPECT_EQ(produto.ProdutoDetalhe, TProdutodetalhe());
    EXPECT_EQ(produto.Clasfisc, TClasfisc());
    EXPECT_FALSE(produto.ColProdutoUnidade.has_value());
    EXPECT_FALSE(produto.ProdutoUnidade.has_value());
    EXPECT_FALSE(produto.ProdutoDescontoAtacado.has_value());
    EXPECT_FALSE(produto.ColPrecoEspecial.has_value());
    EXPECT_TRUE(produto.Estoque == nullptr);
    EXPECT_EQ(int(tpLote), 0);
    EXPECT_EQ(int(tpGradeComposta), 5);
}

TEST(TProdutoTest, CodigoDeProdutoAusenteEVazio)
{
    TProduto produto;
    produto.Codprod = u"000123"_s;
    EXPECT_EQ(CodprodDe(&produto), u"000123"_s);
    EXPECT_EQ(CodprodDe(static_cast<const TProduto *>(nullptr)), QString());
    EXPECT_EQ(CodprodDe(std::optional<TProduto>(produto)), u"000123"_s);
    EXPECT_EQ(CodprodDe(std::optional<TProduto>()), QString());
}

TEST(TProdunidTest, QuantidadeNaUnidadeDoEstoque)
{
    struct Caso
    {
        const char *nome;
        const char *multdivide;
        double fator;
        double quantidade;
        double esperado;
    };
    const Caso casos[] = {
        {"caixa de 12", "M", 12, 2, 24},
        {"milheiro", "D", 1000, 500, 0.5},
        {"sem indicacao multiplica", "", 3, 2, 6},
        {"fator zero conta como 1", "D", 0, 5, 5},
    };
    for (const Caso &caso : casos) {
        TProdunid unidade;
        unidade.Multdivide = QString::fromLatin1(caso.multdivide);
        unidade.Fatorconversao = caso.fator;
        EXPECT_DOUBLE_EQ(unidade.QuantidadeEmEstoque(caso.quantidade), caso.esperado) << caso.nome;
    }
}

TEST(TProdunidTest, UnidadeDaListaPeloProdutoEUnidade)
{
    TColProdunid lista;
    for (const auto &[produto, unidade, barra] :
         {std::tuple{"000001", "CX", "1"}, {"000001", "CX", "2"}, {"000002", "CX", "3"}}) {
        TProdunid u;
        u.Codprod = QString::fromLatin1(produto);
        u.Unidade = QString::fromLatin1(unidade);
        u.Codbarra = QString::fromLatin1(barra);
        lista.append(u);
    }
    EXPECT_EQ(lista.RetornaUnidade(u"000001"_s, u"CX"_s)->Codbarra, u"1"_s); // the first
    EXPECT_EQ(lista.RetornaUnidade(u"000002"_s, u"CX"_s)->Codbarra, u"3"_s);
    EXPECT_FALSE(lista.RetornaUnidade(u"000001"_s, u"cx"_s).has_value()); // exact
    EXPECT_FALSE(lista.RetornaUnidade(u"1"_s, u"CX"_s).has_value());
}

} // namespace
