#include "catalog/products/USubgrupDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TSubgrup subgrupo(const QString &pGrupo, const QString &pCodigo, const QString &pDescricao)
{
    TSubgrup s;
    s.Codgrupo = pGrupo;
    s.Codsubgrupo = pCodigo;
    s.Descricao = pDescricao;
    s.Diasestminimo = 5;
    s.Diasestmaximo = 30;
    s.Departamento = u"D1"_s;
    return s;
}

TEST(TSubgrupDaoTest, SubgruposDoGrupo)
{
    TBancoModelo banco;
    const TSubgrupDao dao(banco.Conexao());
    EXPECT_TRUE(dao.LimpaTabela());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    EXPECT_TRUE(dao.FInsereColecao(TColSubgrup{{subgrupo(u"001"_s, u"01"_s, u"CAMISAS"_s),
                                                subgrupo(u"001"_s, u"02"_s, u"CALCAS"_s),
                                                subgrupo(u"002"_s, u"01"_s, u"TENIS"_s)}}));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"CODGRUPO = :G"_s).Valor(u"G"_s, u"001"_s))->size(),
              2);
    EXPECT_EQ(dao.FRetorna(u"002"_s, u"01"_s), subgrupo(u"002"_s, u"01"_s, u"TENIS"_s));

    // The key only finds the row: a subgroup does not move to another group.
    EXPECT_TRUE(dao.FUpdate(subgrupo(u"003"_s, u"01"_s, u"MUDOU"_s)));
    EXPECT_FALSE(dao.FRetorna(u"003"_s, u"01"_s).has_value());
    EXPECT_TRUE(dao.FUpdate(subgrupo(u"002"_s, u"01"_s, u"SAPATOS"_s)));
    EXPECT_EQ(dao.FRetorna(u"002"_s, u"01"_s)->Descricao, u"SAPATOS"_s);
    EXPECT_TRUE(dao.FDeleta(u"002"_s, u"01"_s));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 2);
    EXPECT_EQ(mensagemDe([&] {
                  dao.FInsere(subgrupo(u"001"_s, u"01"_s, u"DE NOVO"_s));
              }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TSubgrupDao."_s);
    EXPECT_TRUE(dao.LimpaTabela());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
}

} // namespace
