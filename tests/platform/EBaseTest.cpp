#include "platform/EBase.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(EBaseTest, GuardaAMensagemEmPortugues)
{
    const EBase erro(u"Não foi possível gravar o lançamento."_s);
    EXPECT_EQ(erro.Message(), u"Não foi possível gravar o lançamento."_s);
    EXPECT_STREQ(erro.what(), "Não foi possível gravar o lançamento.");
}

TEST(EBaseTest, MotivoVemDepoisDeUmaQuebraDeLinha)
{
    EXPECT_EQ(mensagemComMotivo(u"Ocorreu um erro ao tentar inserir os dados da TEstadosDao"_s,
                                u"violação de chave"_s),
              u"Ocorreu um erro ao tentar inserir os dados da TEstadosDao\rMotivo: violação de chave"_s);
}
