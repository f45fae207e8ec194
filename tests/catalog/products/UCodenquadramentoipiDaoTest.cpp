#include "catalog/products/UCodenquadramentoipiDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TCodenquadramentoipiDaoTest, CodigosDeEnquadramento)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CODENQUADRAMENTOIPI"_s);
    const TCodenquadramentoipiDao dao(banco.Conexao());
    TCodenquadramentoipi codigo;
    codigo.Codigo = u"999"_s;
    codigo.Descricao = u"Tributação normal IPI; Outros;"_s;
    EXPECT_TRUE(dao.FInsereColecao(TColCodenquadramentoipi{{codigo}}));
    EXPECT_EQ(dao.FRetorna(u"999"_s), codigo);
    codigo.Descricao = u"OUTROS"_s;
    EXPECT_TRUE(dao.FUpdate(codigo));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->first(), codigo);
    EXPECT_TRUE(dao.FDeleta(u"999"_s));
    EXPECT_FALSE(dao.FRetorna(u"999"_s).has_value());
}

} // namespace
