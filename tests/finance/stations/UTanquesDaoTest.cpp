#include "finance/stations/UTanquesDao.h"
#include "finance/stations/USaldostDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TTanquesDaoTest, CapacidadeDosTanquesAtivos)
{
    TBancoModelo banco;
    const TTanquesDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    EXPECT_TRUE(dao.FInsereColecao(TColTanques()));
    banco.Executa({u"INSERT INTO TANQUES (CODTANQUE, CODPROD, CAPACIDADE, ATIVO, CODTABSEF) "
                   "VALUES ('1', 'GAS', 15000, 'S', 'A')"_s,
                   u"INSERT INTO TANQUES (CODTANQUE, CODPROD, CAPACIDADE, ATIVO, CODTABSEF) "
                   "VALUES ('2', 'GAS', 5000, NULL, 'B')"_s,
                   u"INSERT INTO TANQUES (CODTANQUE, CODPROD, CAPACIDADE, ATIVO, CODTABSEF) "
                   "VALUES ('3', 'GAS', 7000, 'N', 'C')"_s,
                   u"INSERT INTO TANQUES (CODTANQUE, CODPROD, CAPACIDADE, ATIVO, CODTABSEF) "
                   "VALUES ('4', 'DIE', 9000, 'N', 'D')"_s});
    EXPECT_DOUBLE_EQ(dao.TotalCapacidadeTanque(u"GAS"_s), 20000.0);
    EXPECT_DOUBLE_EQ(dao.TotalCapacidadeTanque(u"DIE"_s), 0.0);
    EXPECT_DOUBLE_EQ(dao.TotalCapacidadeTanque(u"ETA"_s), 0.0);

    TTanques novo;
    novo.Codtabsef = u"E"_s;
    EXPECT_TRUE(dao.FInsere(novo));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 5);
    novo.Codtabsef = u"F"_s;
    EXPECT_TRUE(dao.FUpdate(novo, u"E"_s));
    EXPECT_EQ(dao.FRetorna(u"F"_s), novo);
    EXPECT_TRUE(dao.FDeleta(u"F"_s));
    // Only the tank named was touched.
    EXPECT_EQ(dao.FRetornaColecao()->size(), 4);
}

TEST(TSaldostDaoTest, SaldosPorData)
{
    TBancoModelo banco;
    const TSaldostDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna(u"01"_s).has_value());
    TSaldost saldo;
    saldo.Codempresa = u"01"_s;
    saldo.Datasaldo = QDateTime(QDate(2024, 3, 10), QTime(15, 30));
    saldo.Datasdinicial = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    saldo.Saldo = 123.45;
    saldo.Saldoinicial = u"S"_s;
    ASSERT_TRUE(dao.FInsereColecao(TColSaldost{{saldo}}));
    TSaldost esperado = saldo;
    esperado.Datasaldo = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    EXPECT_EQ(dao.FRetorna(u"01"_s, saldo.Datasaldo), esperado);
    EXPECT_EQ(dao.FRetorna(u"01"_s), esperado);
    saldo.Saldo = 10;
    EXPECT_TRUE(dao.FUpdateColecao(TColSaldost{{saldo}}));
    EXPECT_DOUBLE_EQ(dao.FRetornaColecao()->first().Saldo, 10.0);
    EXPECT_TRUE(dao.FDeleta(u"01"_s, saldo.Datasaldo));
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

} // namespace
