#include "sales/payments/UDavpv_dinheiroDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TDavpv_dinheiroDaoImplTest, InsereUpdateDeixaUmaLinhaComOSegundoValor)
{
    TBancoModelo banco;
    TDavpv_dinheiroDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"0000000000001"_s).has_value());
    EXPECT_FALSE(dao.FDeleta(u"01"_s, u"0000000000001"_s));

    TDavpv_dinheiro d{u"01"_s, u"0000000000001"_s, 10.5};
    EXPECT_TRUE(dao.FInsereUpdate(d));
    d.Valor = 20;
    EXPECT_TRUE(dao.FInsereUpdate(d));
    EXPECT_EQ(dao.FRetornaColecao(), std::optional(TColDavpv_dinheiro{d}));
    EXPECT_TRUE(mensagemDe([&] { dao.FInsere(d); })
                    .startsWith(u"Ocorreu um erro ao tentar inserir os dados da "
                                "TDavpv_dinheiroDaoImpl.\rMotivo: "_s));
    d.Valor = 30;
    EXPECT_TRUE(dao.FUpdate(d));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"0000000000001"_s)->Valor, 30);
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"0000000000001"_s));
}

} // namespace
