#include "tax/config/UCst_ipiDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TCst_ipiDaoImplTest, EscritasDizemSeTocaramUmaLinha)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CST_IPI"_s);
    const TCst_ipiDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    EXPECT_FALSE(dao.FRetorna(u"50"_s).has_value());
    EXPECT_TRUE(dao.FInsereColecao(TColCst_ipi{{TCst_ipi{u"50"_s, u"Saída tributada"_s},
                                                TCst_ipi{u"53"_s, u"Saída não tributada"_s},
                                                TCst_ipi{u"99"_s, u"Outras"_s}}}));
    EXPECT_FALSE(dao.FDeleta(u"77"_s));
    // The second code is not registered: the first is updated, the third left alone.
    EXPECT_FALSE(dao.FUpdateColecao(TColCst_ipi{
        {TCst_ipi{u"50"_s, u"A"_s}, TCst_ipi{u"77"_s, u"B"_s}, TCst_ipi{u"99"_s, u"C"_s}}}));
    EXPECT_EQ(dao.FRetorna(u"50"_s)->Descricao, u"A"_s);
    EXPECT_EQ(dao.FRetorna(u"99"_s)->Descricao, u"Outras"_s);
    EXPECT_TRUE(dao.FDeleta(u"53"_s));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);
    EXPECT_EQ(mensagemDe([&] {
                  dao.FInsere(TCst_ipi{u"50"_s, u"X"_s});
              }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TCst_ipiDaoImpl."_s);
}

} // namespace
