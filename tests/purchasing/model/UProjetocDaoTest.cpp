#include "purchasing/model/UProjetocDao.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModeloPreenchido.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TProjetocDaoTest, ProjetosDaFilial)
{
    TBancoModelo banco;
    const TProjetocDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());

    TProjetoc p = modeloPreenchido<TProjetoc>();
    p.Codempresa = u"01"_s;
    p.Codproj = 7;
    p.Observacao = u"Obra da matriz, 2ª etapa"_s;
    ASSERT_TRUE(dao.FInsere(p));
    EXPECT_EQ(*dao.FRetorna(u"01"_s, 7), p);
    EXPECT_TRUE(dao.FRetorna(u"01"_s, 7)->Concluido());
    EXPECT_FALSE(dao.FRetorna(u"02"_s, 7).has_value()); // the number of another branch

    banco.Executa(u"UPDATE PROJETOC SET DATACONCLUSAO = NULL"_s);
    EXPECT_FALSE(dao.FRetorna(u"01"_s, 7)->Concluido()); // open again

    p.Nome = u"Outro nome"_s;
    p.Dataconclusao = QDateTime();
    ASSERT_TRUE(dao.FUpdateColecao({p}));
    EXPECT_EQ(*dao.FRetorna(u"01"_s, 7), p);
    TProjetoc q = p;
    q.Codempresa = u"02"_s;
    ASSERT_TRUE(dao.FInsereColecao({q}));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);
    EXPECT_THROW(dao.FInsere(q), EBase);
    EXPECT_TRUE(dao.FDeleta(u"02"_s, 7));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 1);
}

} // namespace
