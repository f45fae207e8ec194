#include "sales/payments/UEcf_registroa2Dao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TEcf_registroa2DaoTest, TotalDoDiaPorFormaDePagamento)
{
    TBancoModelo banco;
    const TEcf_registroa2Dao dao(banco.Conexao());
    const QDateTime dia(QDate(2024, 3, 11), QTime(0, 0));
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"3"_s, dia, tfDinheiro));

    TEcf_registroa2 dinheiro{0, u"01"_s, dia, u"3"_s, 0, u"DINHEIRO"_s, 50.0};
    TEcf_registroa2 cartao{0, u"01"_s, dia, u"3"_s, 3, u"CARTAOTEF"_s, 20.0};
    ASSERT_TRUE(dao.FInsere(dinheiro));
    ASSERT_TRUE(dao.FInsere(cartao));
    EXPECT_GT(dinheiro.vID, 0);
    EXPECT_NE(dinheiro.vID, cartao.vID);

    std::optional<TEcf_registroa2> lido = dao.FRetorna(u"01"_s, u"3"_s, dia, tfCartaoTEF);
    ASSERT_TRUE(lido);
    EXPECT_EQ(*lido, cartao);
    lido->vValor += 15.5;
    EXPECT_TRUE(dao.FUpdate(*lido));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"3"_s, dia, tfCartaoTEF)->vValor, 35.5);
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"3"_s, dia, tfDinheiro)->vValor, 50.0);
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"3"_s, dia.addDays(1), tfDinheiro));
    EXPECT_FALSE(dao.FRetorna(u"02"_s, u"3"_s, dia, tfDinheiro));

    lido->vID = 999;
    EXPECT_FALSE(dao.FUpdate(*lido));
}

} // namespace
