#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "database/upgrade/UNovoBanco.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include "core/data/QueryBdeDbExpress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TNovoBancoTest, ModeloSemErros)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    TBancoModelo banco;
    TAtualizacaoBaseDados a(banco.Conexao(), {}, {}, false);
    EXPECT_EQ(a.DiferencasEstrutura(), QStringList());
}
