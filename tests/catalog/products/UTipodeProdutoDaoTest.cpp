#include "catalog/products/UTipodeProdutoDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TTipodeProdutoDaoTest, TiposDeProduto)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM TIPODEPRODUTO"_s);
    const TTipodeProdutoDao dao(banco.Conexao());
    TTipodeProduto tipo;
    tipo.CodTipoProduto = u"00"_s;
    tipo.Descricao = u"MERCADORIA PARA REVENDA"_s;
    EXPECT_TRUE(dao.FInsere(tipo));
    EXPECT_EQ(dao.FRetorna(u"00"_s), tipo);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"CODTIPOPRODUTO = '00'"_s))->size(), 1);
    EXPECT_TRUE(dao.FDeleta(u"00"_s));
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
}

} // namespace
