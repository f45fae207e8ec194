#include "catalog/products/UFamiliaDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TFamiliaDaoTest, FamiliasDeProdutos)
{
    TBancoModelo banco;
    const TFamiliaDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    TFamilia familia;
    familia.Codigo = u"01"_s;
    familia.Descricao = u"HORTIFRUTI"_s;
    familia.Receitasobrigatorias = 12.375;
    EXPECT_TRUE(dao.FInsere(familia));
    EXPECT_EQ(dao.FRetorna(u"01"_s), familia); // decimals kept
    familia.Descricao = u"FRUTAS"_s;
    EXPECT_TRUE(dao.FUpdate(familia));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"WHERE DESCRICAO = :D"_s).Valor(u"D"_s, u"FRUTAS"_s))
                  ->size(),
              1);
    EXPECT_TRUE(dao.FDeleta(u"01"_s));
    EXPECT_FALSE(dao.FRetorna(u"01"_s).has_value());
}

} // namespace
