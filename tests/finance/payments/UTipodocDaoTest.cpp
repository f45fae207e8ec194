#include "finance/payments/UTipodocDao.h"

#include "platform/ui/TClientDataSet.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TTipodoc tipo(const QString &pCodigo, const QString &pDescricao)
{
    TTipodoc t;
    t.Tipodocto = pCodigo;
    t.Desctipo = pDescricao;
    t.Ultdocreceber = u"00000001"_s;
    return t;
}

TEST(TTipodocDaoTest, RegistroEListaCarregada)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM TIPODOC"_s);
    const TTipodocDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    ASSERT_TRUE(dao.FInsereColecao(
        TColTipodoc{{tipo(u"NP"_s, u"PROMISSÓRIA"_s), tipo(u"DP"_s, u"DUPLICATA"_s)}}));
    EXPECT_EQ(*dao.FRetorna(u"DP"_s), tipo(u"DP"_s, u"DUPLICATA"_s));
    EXPECT_TRUE(dao.FUpdateColecao(TColTipodoc{{tipo(u"DP"_s, u"DUPLICATA MERC"_s)}}));
    EXPECT_EQ(dao.FRetorna(u"DP"_s)->Desctipo, u"DUPLICATA MERC"_s);

    TClientDataSet dados;
    dao.CarregaLista({u"TipoDocto"_s, u"DescTipo"_s}, TCondicao(), dados);
    ASSERT_EQ(dados.RecordCount(), 2);
    EXPECT_EQ(dados.FieldCount(), 2);
    EXPECT_EQ(dados.FieldByName(u"TIPODOCTO"_s).AsString(), u"DP"_s);
    // A second load replaces rows and fields.
    dao.CarregaLista({u"DESCTIPO"_s}, TCondicao(u"TIPODOCTO = :T"_s).Valor(u"T"_s, u"NP"_s), dados);
    EXPECT_EQ(dados.RecordCount(), 1);
    EXPECT_EQ(dados.FieldCount(), 1);
    EXPECT_EQ(dados.Fields(0).AsString(), u"PROMISSÓRIA"_s);
    // A column list that is not names never reaches the statement.
    EXPECT_EQ(mensagemDe([&] {
                  dao.CarregaLista({u"DESCTIPO FROM TIPODOC; --"_s}, TCondicao(), dados);
              }).left(58),
              u"Não foi possível retornar os registros da tabela TipoDoc.\r"_s);
    EXPECT_FALSE(dados.Active());

    EXPECT_TRUE(dao.FDeleta(u"NP"_s));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 1);
}

} // namespace
