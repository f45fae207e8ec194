#include "catalog/products/MarkupBO.h"
#include "catalog/products/UGruprodDao.h"

#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

TEST(TMarkupBOTest, PrecoEMarkup)
{
    struct Caso
    {
        double markup, custo, preco;
    };
    const Caso casos[] = {{30, 70, 100}, {0, 50, 50}, {100, 50, 0}, {150, 50, -100}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.markup);
        EXPECT_DOUBLE_EQ(TMarkupBO::CalculaPreco(c.markup, c.custo), c.preco);
    }
    EXPECT_DOUBLE_EQ(TMarkupBO::CalculaMarkup(100, 70), 30);
    EXPECT_EQ(TMarkupBO::CalculaMarkup(0, 50), 0);
    EXPECT_EQ(TMarkupBO::CalculaMarkup(80, 0), 0);
    EXPECT_LT(TMarkupBO::CalculaMarkup(50, 70), 0);
    for (double m : {-20.0, 0.0, 12.5, 33.3, 99.0})
        for (double custo : {0.01, 7.0, 1234.56})
            EXPECT_NEAR(TMarkupBO::CalculaMarkup(TMarkupBO::CalculaPreco(m, custo), custo), m,
                        1e-9);
}

class TMarkupEGruposTest : public TProdutoDeTeste
{
};

TEST_F(TMarkupEGruposTest, ProdutoTemMarkup)
{
    produto(u"000001"_s, {}, {}, u"MARKUPPRECO1, MARKUPPRECO2"_s, u"10, -10"_s);
    produto(u"000002"_s, {}, {}, u"MARKUPPRECO3"_s, u"5"_s);
    executa(u"INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, MARKUPPRECO1) VALUES ('02', "
            "'000001', 8)"_s);
    const TMarkupBO bo(conexao());
    EXPECT_FALSE(bo.VerificaSeProdutoTemMarkup(u"000001"_s, u"02"_s)); // 10 and -10 sum to 0
    EXPECT_TRUE(bo.VerificaSeProdutoTemMarkup(u"000002"_s, u"02"_s));
    EXPECT_FALSE(bo.VerificaSeProdutoTemMarkup(u"999999"_s, u"02"_s));
    EXPECT_FALSE(bo.VerificaSeProdutoTemMarkup(u" "_s, u"02"_s));
    parametros(u"PARAFAT"_s, u"PRECOPORFILIAL"_s, u"S"_s);
    const TMarkupBO porFilial(conexao());
    EXPECT_TRUE(porFilial.VerificaSeProdutoTemMarkup(u"000001"_s, u"02"_s));
    EXPECT_FALSE(porFilial.VerificaSeProdutoTemMarkup(u"000002"_s, u"02"_s)); // no branch row
}

TEST_F(TMarkupEGruposTest, PrecosDoGrupoPeloMarkup)
{
    executa(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, MARKUPPRECO1, MARKUPPRECO2, MARKUPPRECO3,"
            " MARKUPPRECO4) VALUES ('G1', 'GRUPO', 30, 50, 0, 20)"_s);
    executa(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('G2', 'VAZIO')"_s);
    produto(u"000001"_s, {}, {}, u"CODGRUPO, PRECO, MARKUPPRECO1"_s, u"'G1', 9, 10"_s);
    produto(u"000002"_s, {}, {}, u"CODGRUPO, PRECO"_s, u"'G1', 9"_s);
    for (const char *p : {"000001", "000002"})
        executa(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES "
                "('%1', '01', '0000', 70)"_s.arg(QString::fromLatin1(p)));
    const TGruprodDao dao(conexao());
    EXPECT_TRUE(dao.GravaPrecoDeVendaPorGrupoEMarkup(u"G1"_s, u"01"_s));
    EXPECT_EQ(consulta(u"SELECT CODPROD, PRECO, PRECO2, PRECO3, PRECO4 FROM PRODUTO ORDER BY 1"_s),
              (QStringList{u"000001|9|||"_s, u"000002|100|140|70|87,5"_s}));
    EXPECT_FALSE(dao.GravaPrecoDeVendaPorGrupoEMarkup(u"G2"_s, u"01"_s)); // no products

    EXPECT_EQ(dao.RetornaGrupoComCodigoProduto(u"000002"_s)->Markuppreco2, 50);
    produto(u"000003"_s);
    EXPECT_FALSE(dao.RetornaGrupoComCodigoProduto(u"000003"_s).has_value());
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);
    const std::optional<TColGruprod> um =
        dao.FRetornaColecao(TCondicao(u"Where Codgrupo = :G"_s).Valor(u"G"_s, u"G2"_s));
    ASSERT_TRUE(um.has_value());
    EXPECT_EQ(um->first().Descricao, u"VAZIO"_s);
    TGruprod novo;
    novo.Codgrupo = u"G3"_s;
    novo.DescontoMaximo = 12.5;
    EXPECT_TRUE(dao.FInsere(novo));
    EXPECT_EQ(dao.FRetorna(u"G3"_s)->DescontoMaximo, 12.5);
    EXPECT_TRUE(dao.FDeleta(u"G3"_s));
}

} // namespace
