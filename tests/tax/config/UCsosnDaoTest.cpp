#include "tax/config/UCsosnDao.h"

#include "tax/config/UCsosn_cfopDAO.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TCsosnDaoTest, CodigosEBuscaNaLista)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CSOSN"_s);
    const TCsosnDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    EXPECT_FALSE(TColCsosn().FRetornaPorCod(u"0101"_s).has_value());
    EXPECT_TRUE(dao.FInsereColecao(
        TColCsosn{{TCsosn{u"0101"_s, u"Tributada com crédito"_s}, TCsosn{u"0ABC"_s, u"Teste"_s}}}));
    const TColCsosn lidos = dao.FRetornaColecao().value();
    EXPECT_EQ(lidos.FRetornaPorCod(u"0101"_s)->Descricao, u"Tributada com crédito"_s);
    EXPECT_FALSE(lidos.FRetornaPorCod(u"0abc"_s).has_value()); // letter case counts
    EXPECT_TRUE(dao.FUpdate(TCsosn{u"0101"_s, u"Nova"_s}));
    EXPECT_EQ(dao.FRetorna(u"0101"_s)->Descricao, u"Nova"_s);
    EXPECT_TRUE(dao.FDeleta(u"0ABC"_s));
    EXPECT_FALSE(dao.FRetorna(u"0ABC"_s).has_value());
    EXPECT_EQ(mensagemDe([&] {
                  dao.FInsere(TCsosn{u"0101"_s, u"X"_s});
              }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TCsosnDao."_s);
}

TEST(TCsosn_cfopDAOTest, LigacoesComOuSemWhere)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CSOSN_CFOP"_s);
    const TCsosn_cfopDAO dao(banco.Conexao());
    EXPECT_FALSE(dao.RetornaColecao(TCondicao()).has_value());
    EXPECT_TRUE(dao.InsereColecao(
        TColCsosn_cfop{{TCsosn_cfop{u"0101"_s, u"5102"_s}, TCsosn_cfop{u"0500"_s, u"5405"_s}}}));
    EXPECT_EQ(dao.RetornaColecao(TCondicao())->size(), 2);
    EXPECT_EQ(dao.RetornaColecao(TCondicao(u" CSOSN_CFOP.CSOSN = :C"_s).Valor(u"C"_s, u"0500"_s))
                  ->first()
                  .Cfop,
              u"5405"_s);
    EXPECT_EQ(
        dao.RetornaColecao(TCondicao(u"wHeRe CSOSN_CFOP.CFOP = :C"_s).Valor(u"C"_s, u"5102"_s))
            ->size(),
        1);
    EXPECT_FALSE(dao.Retorna(u"0101"_s, u"5405"_s).has_value());
    EXPECT_TRUE(dao.Update(TCsosn_cfop{u"0101"_s, u"5102"_s}));
    EXPECT_TRUE(dao.Deleta(u"0101"_s, u"5102"_s));
    EXPECT_FALSE(dao.Retorna(u"0101"_s, u"5102"_s).has_value());
    EXPECT_EQ(mensagemDe([&] {
                  dao.Insere(TCsosn_cfop{u"0500"_s, u"5405"_s});
              }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TCsosn_cfopDAO."_s);
}

} // namespace
