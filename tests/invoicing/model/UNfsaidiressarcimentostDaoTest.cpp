#include "invoicing/model/UNfsaidiressarcimentostDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TNfsaidiressarcimentost itemRessarcido(const QString &pNumero, int pCoditem)
{
    TNfsaidiressarcimentost i;
    i.Codempresa = u"01"_s;
    i.Numnf = pNumero;
    i.Serie = u"01"_s;
    i.Codprod = u"000001"_s;
    i.Codgrade = u"0000"_s;
    i.Valoricmsst = 12.5;
    i.Coditem = pCoditem;
    i.Numnfentrada = u"0000000123"_s;
    i.Serienfentrada = u"1"_s;
    i.Codfornece = u"F00001"_s;
    i.Chaveacessonfent = u"35240300000000000191550010000001231000001230"_s;
    i.DtEmissaoNfent = QDateTime(QDate(2024, 3, 4), QTime(14, 30));
    return i;
}

TEST(TNfsaidiressarcimentostDaoTest, ItensDoRessarcimento)
{
    TBancoModelo banco;
    const TNfsaidiressarcimentostDao dao(banco.Conexao());
    EXPECT_FALSE(dao.RetornaColecao(TCondicao()));
    TColNfsaidiressarcimentost itens{itemRessarcido(u"00000010"_s, 1),
                                     itemRessarcido(u"00000010"_s, 2),
                                     itemRessarcido(u"00000011"_s, 1)};
    ASSERT_TRUE(dao.InsereColecao(itens));
    EXPECT_GT(itens[0].Id, 0);
    EXPECT_EQ(itens[1].Id, itens[0].Id + 1);

    EXPECT_EQ(dao.RetornaColecao(TCondicao())->size(), 3);
    EXPECT_FALSE(dao.RetornaColecao(TCondicao(u"WHERE NUMNF = '9'"_s)));
    const auto daNota = dao.RetornaColecao(u"01"_s, u"00000010"_s, u"01"_s);
    ASSERT_TRUE(daNota);
    ASSERT_EQ(daNota->size(), 2);
    // the entry's issue time is not kept
    TNfsaidiressarcimentost esperado = itens[0];
    esperado.DtEmissaoNfent = QDateTime(QDate(2024, 3, 4), QTime(0, 0));
    EXPECT_EQ(daNota->Retorna(0), esperado);
    EXPECT_EQ(dao.Retorna(u"01"_s, u"00000010"_s, u"01"_s)->Coditem, 1);

    itens[1].Valoricmsst = 7;
    EXPECT_TRUE(dao.Update(itens[1]));
    EXPECT_EQ(dao.RetornaColecao(u"01"_s, u"00000010"_s, u"01"_s)->Retorna(1).Valoricmsst, 7.0);

    // an older table without the entry columns still loads
    banco.Executa({u"DROP INDEX NFSAIDIRESSARCIMENTOST_IDX3"_s,
                   u"ALTER TABLE NFSAIDIRESSARCIMENTOST DROP NUMNFENTRADA"_s,
                   u"ALTER TABLE NFSAIDIRESSARCIMENTOST DROP SERIENFENTRADA"_s,
                   u"ALTER TABLE NFSAIDIRESSARCIMENTOST DROP CODFORNECE"_s,
                   u"ALTER TABLE NFSAIDIRESSARCIMENTOST DROP CHAVEACESSONFENT"_s,
                   u"ALTER TABLE NFSAIDIRESSARCIMENTOST DROP DTEMISSAONFENT"_s});
    const auto antigos = dao.RetornaColecao(u"01"_s, u"00000011"_s, u"01"_s);
    ASSERT_TRUE(antigos);
    EXPECT_TRUE(antigos->Retorna(0).Numnfentrada.isEmpty());
    EXPECT_FALSE(antigos->Retorna(0).DtEmissaoNfent.isValid());
    EXPECT_EQ(antigos->Retorna(0).Valoricmsst, 12.5);

    EXPECT_TRUE(dao.Deleta(u"01"_s, u"00000010"_s, u"01"_s));
    EXPECT_FALSE(dao.Deleta(u"01"_s, u"00000010"_s, u"01"_s));
}

} // namespace
