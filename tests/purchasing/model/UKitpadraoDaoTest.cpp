#include "purchasing/model/UKitpadraoDao.h"
#include "purchasing/model/UModelosnfDao.h"

#include "core/data/TFuncoesBD.h"
#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TKitpadraoDaoTest, ComponentesDoKit)
{
    TBancoModelo banco;
    if (!TFuncoesBD::ExisteTabela(banco.Conexao(), u"KITPADRAO"_s))
        banco.Executa(u"CREATE TABLE KITPADRAO (CODKIT VARCHAR(6) NOT NULL, CODPROD VARCHAR(6) "
                      "NOT NULL, QUANTIDADE DOUBLE PRECISION, PRIMARY KEY (CODKIT, CODPROD))"_s);
    const TKitpadraoDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    ASSERT_TRUE(dao.FInsereColecao({{u"K00001"_s, u"P00001"_s, 2},
                                    {u"K00001"_s, u"P00002"_s, 1},
                                    {u"K00002"_s, u"P00001"_s, 4}}));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 3);
    // the condition the goods receipt gives: the kits a product is part of
    const auto doProduto =
        dao.FRetornaColecao(TCondicao(u"CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, u"P00001"_s));
    ASSERT_TRUE(doProduto.has_value());
    EXPECT_EQ(doProduto->size(), 2);

    EXPECT_TRUE(dao.FUpdate({u"K00001"_s, u"P00002"_s, 5}));
    EXPECT_EQ(dao.FRetorna(u"K00001"_s, u"P00002"_s)->Quantidade, 5.0);
    EXPECT_THROW(dao.FInsere({u"K00001"_s, u"P00002"_s, 1}), EBase);
    EXPECT_TRUE(dao.FDeleta(u"K00001"_s, u"P00002"_s));
    EXPECT_FALSE(dao.FRetorna(u"K00001"_s, u"P00002"_s).has_value());
}

TEST(TModelosnfDaoTest, ModelosDaInstalacao)
{
    TBancoModelo banco;
    const TModelosnfDao dao(banco.Conexao());
    ASSERT_TRUE(dao.FRetorna(u"55"_s).has_value());
    EXPECT_EQ(dao.FRetorna(u"55"_s)->Descricao, u"Nota Fiscal Eletrônica"_s);
    EXPECT_FALSE(dao.FRetorna(u"57"_s).has_value());
    EXPECT_FALSE(dao.FRetorna(u"65"_s).has_value());

    ASSERT_TRUE(dao.FInsere({u"57"_s, u"Conhecimento de Transporte Eletrônico"_s}));
    EXPECT_TRUE(dao.FUpdateColecao({{u"57"_s, u"CT-e"_s}}));
    EXPECT_EQ(dao.FRetorna(u"57"_s)->Descricao, u"CT-e"_s);
    const qsizetype total = dao.FRetornaColecao()->size();
    EXPECT_TRUE(dao.FDeleta(u"57"_s));
    EXPECT_EQ(dao.FRetornaColecao()->size(), total - 1);
}

} // namespace
