#include "catalog/products/UProdutoanpDAO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TProdutoanpDAOTest, MonofasicoSoComUm)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PRODUTOANP"_s,
                   u"INSERT INTO PRODUTOANP (CODPRODANP, DESCPRODANP, ADREMICMS, ANPMONOFASICO)"
                   " VALUES ('320102001', 'GASOLINA', 1.47, 2)"_s});
    const TProdutoanpDAO dao(banco.Conexao());
    auto gasolina = dao.Retorna(u"320102001"_s);
    ASSERT_TRUE(gasolina.has_value());
    EXPECT_FALSE(gasolina->ANPMonofasico); // 2 is not 1
    EXPECT_EQ(gasolina->Adremicms, 1.47);
    EXPECT_TRUE(dao.Update(*gasolina));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT ANPMONOFASICO FROM PRODUTOANP"_s),
              QStringList{u"0"_s});

    TCodProdANP diesel;
    diesel.CodProdAnp = u"820101001"_s;
    diesel.DescProdAnp = u"DIESEL"_s;
    diesel.ANPMonofasico = true;
    diesel.UnidadeTrib = u"L"_s;
    EXPECT_TRUE(dao.InsereColecao(TColCodProdANP{{diesel}}));
    EXPECT_EQ(dao.Retorna(u"820101001"_s), diesel);
    EXPECT_EQ(dao.RetornaColecao(TCondicao(u" ANPMONOFASICO = 1"_s))->size(), 1);
    EXPECT_TRUE(dao.Deleta(u"820101001"_s));
    EXPECT_EQ(dao.RetornaColecao(TCondicao())->size(), 1);
}

} // namespace
