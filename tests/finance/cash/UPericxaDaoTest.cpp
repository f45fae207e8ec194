#include "finance/cash/UPericxaDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TPericxa periodo(const QString &pFilial, const QDate &pInicio, const QDate &pFim)
{
    TPericxa p;
    p.Codempresa = pFilial;
    p.Dataini = QDateTime(pInicio, QTime(0, 0));
    p.Datafim = QDateTime(pFim, QTime(0, 0));
    return p;
}

TEST(TPericxaDaoTest, PeriodoDeCadaFilial)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PERICXA"_s);
    const TPericxaDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    ASSERT_TRUE(
        dao.FInsereColecao(TColPericxa{{periodo(u"01"_s, QDate(2024, 3, 8), QDate(2024, 3, 15)),
                                        periodo(u"02"_s, QDate(2024, 3, 1), QDate(2024, 3, 31))}}));
    EXPECT_EQ(dao.FRetorna(u"01"_s), periodo(u"01"_s, QDate(2024, 3, 8), QDate(2024, 3, 15)));
    EXPECT_TRUE(
        dao.FUpdateColecao(TColPericxa{{periodo(u"01"_s, QDate(2024, 4, 1), QDate(2024, 4, 2))}}));
    EXPECT_EQ(dao.FRetorna(u"01"_s)->Datafim.date(), QDate(2024, 4, 2));
    EXPECT_EQ(dao.FRetorna(u"02"_s)->Datafim.date(), QDate(2024, 3, 31));
    EXPECT_TRUE(dao.FDeleta(u"02"_s));
    EXPECT_FALSE(dao.FRetorna(u"02"_s).has_value());
}

} // namespace
