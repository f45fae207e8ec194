#include "shell/utilities/UEmpresa.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TEmpresaTest, LeAPrimeiraLinha)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM EMPRESA"_s,
                   u"INSERT INTO EMPRESA (EMPRESA, DIREMPRESA, CONTROLE3) VALUES ('Primeira', "
                   "'/dados', 'C3')"_s,
                   u"INSERT INTO EMPRESA (EMPRESA) VALUES ('Segunda')"_s});
    TEmpresa empresa(&banco.Conexao());
    EXPECT_EQ(empresa.Empresa(), u"Primeira"_s);
    EXPECT_EQ(empresa.DirEmpresa(), u"/dados"_s);
    EXPECT_EQ(empresa.Controle(3), u"C3"_s);
    banco.Executa(u"UPDATE EMPRESA SET EMPRESA = 'Renomeada' WHERE EMPRESA = 'Primeira'"_s);
    empresa.Refresh();
    EXPECT_EQ(empresa.Empresa(), u"Renomeada"_s);
}
