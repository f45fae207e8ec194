#include "sales/payments/uTipoOperacaoBO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TTipoOperacaoBOTest, LeTipoEGeracaoDeReceber)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, GERAREC) VALUES ('901', 'VENDA', 'S')"_s,
                   u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, GERAREC) VALUES ('902', 'BRINDE', 'N')"_s});
    const TTipoOperacaoBO bo(banco.Conexao());

    EXPECT_TRUE(bo.retornaGeraReceber(u"901"_s));
    EXPECT_FALSE(bo.retornaGeraReceber(u"902"_s));
    EXPECT_FALSE(bo.retornaGeraReceber(u"999"_s));

    const std::optional<TCdoperc> tipo = bo.retornaTipoOperacao(u"902"_s);
    ASSERT_TRUE(tipo.has_value());
    EXPECT_EQ(tipo->Descricao, u"BRINDE"_s);
    EXPECT_FALSE(bo.retornaTipoOperacao(u"999"_s).has_value());
}

} // namespace
