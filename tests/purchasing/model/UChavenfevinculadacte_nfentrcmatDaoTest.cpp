#include "purchasing/model/UChavenfevinculadacte_nfentrcmatDao.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TChavenfevinculadacte_nfentrcmat chave(int pCodigo, const QString &pCte, const QString &pChave)
{
    TChavenfevinculadacte_nfentrcmat c;
    c.Codigo = pCodigo;
    c.Codempresa = u"01"_s;
    c.Codfornec = u"T00001"_s;
    c.Numeronf = pCte;
    c.Chaveacesso = pChave;
    c.Modelochave = u"55"_s;
    return c;
}

TEST(TChavenfevinculadacte_nfentrcmatDaoTest, ChavesDeUmCTe)
{
    TBancoModelo banco;
    const TChavenfevinculadacte_nfentrcmatDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    ASSERT_TRUE(dao.FInsereColecao(
        {chave(1, u"57"_s, u"K1"_s), chave(2, u"57"_s, u"K2"_s), chave(3, u"58"_s, u"K2"_s)}));

    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 3);
    const TCondicao doCte = TCondicao(u"CODEMPRESA = :E AND NUMERONF = :N AND CODFORNEC = :F"_s)
                                .Valor(u"E"_s, u"01"_s)
                                .Valor(u"N"_s, u"57"_s)
                                .Valor(u"F"_s, u"T00001"_s);
    EXPECT_EQ(dao.FRetornaColecao(doCte)->size(), 2);
    // a condition with its own where, in any case, gets no second one
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u" wHeRe CHAVEACESSO = :C"_s).Valor(u"C"_s, u"K1"_s))
                  ->size(),
              1);

    EXPECT_EQ(dao.FRetorna(2)->Chaveacesso, u"K2"_s);
    EXPECT_EQ(dao.FRetorna(u"K1"_s)->Codigo, 1);
    EXPECT_TRUE(dao.FRetorna(u"K2"_s).has_value()); // listed by two CT-es: one of them
    EXPECT_FALSE(dao.FRetorna(u"K9"_s).has_value());

    // the receipt of the NF-e is written into the row, and emptied again
    TChavenfevinculadacte_nfentrcmat recebida = *dao.FRetorna(1);
    recebida.Nfentrc_codempresa = u"01"_s;
    recebida.Nfentrc_codfornec = u"F00001"_s;
    recebida.Nfentrc_numeronf = u"123"_s;
    EXPECT_TRUE(dao.FUpdate(recebida));
    EXPECT_EQ(*dao.FRetorna(1), recebida);
    // an update of no row saved nothing and says so
    EXPECT_FALSE(dao.FUpdate(chave(99, u"57"_s, u"K1"_s)));
    EXPECT_FALSE(dao.FRetorna(99).has_value());

    EXPECT_THROW(dao.FInsere(chave(1, u"57"_s, u"K1"_s)), EBase);
    EXPECT_TRUE(dao.FDeleta(3));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 2);
}

} // namespace
