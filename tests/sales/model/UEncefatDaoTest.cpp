#include "sales/model/UEncefatDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TEncefatDaoTest, GravaLeEDatasVaziasComoDiaZero)
{
    TBancoModelo banco;
    const TEncefatDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao());

    TEncefat e;
    e.Codempresa = u"01"_s;
    e.Tipopedido = u"55"_s;
    e.Codpedido = u"00000100"_s;
    e.Dt_movimento = QDateTime(QDate(2024, 3, 15), QTime());
    e.Vlrdinheiro = 50;
    e.VlrCartaFrete = 3.25;
    e.Troca = 1;
    e.Versao = u"1.0"_s;
    ASSERT_TRUE(dao.FInsere(e));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT EXTRACT(YEAR FROM DATATRANSTEF) FROM ENCEFAT"_s),
              QStringList{u"1899"_s});

    auto lido = dao.FRetorna(u"01"_s, u"55"_s, u"00000100"_s);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Vlrdinheiro, 50.0);
    EXPECT_EQ(lido->VlrCartaFrete, 3.25);
    EXPECT_EQ(lido->Troca, 1);
    EXPECT_EQ(lido->Dt_movimento.date(), QDate(2024, 3, 15));

    e.Vlrtroco = 4;
    EXPECT_TRUE(dao.FUpdate(e));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"55"_s, u"00000100"_s)->Vlrtroco, 4.0);
    TEncefat outro = e;
    outro.Codpedido = u"00000999"_s;
    EXPECT_TRUE(dao.FUpdate(outro)); // no such row: true, nothing written
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"55"_s, u"00000999"_s));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 1);
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"55"_s, u"00000100"_s));
    EXPECT_FALSE(dao.FRetornaColecao());
}
