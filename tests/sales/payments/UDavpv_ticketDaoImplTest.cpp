#include "sales/payments/UDavpv_ticketDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TDavpv_ticketDaoImplTest, IdaEVolta)
{
    TBancoModelo banco;
    TDavpv_ticketDaoImpl dao(banco.Conexao());
    TDavpv_ticket t{u"01"_s, u"0000000000002"_s, 3, 12.5, 10, 1.25};
    ASSERT_TRUE(dao.FInsereColecao(TColDavpv_ticket{t}));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"0000000000002"_s), std::optional(t));
    t.Quantidade = 4;
    EXPECT_TRUE(dao.FUpdateColecao(TColDavpv_ticket{t}));
    EXPECT_EQ(dao.FRetornaColecao()->first().Quantidade, 4);
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"0000000000002"_s));
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"0000000000002"_s).has_value());
}

} // namespace
