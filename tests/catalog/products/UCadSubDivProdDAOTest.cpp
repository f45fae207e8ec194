#include "catalog/products/UCadSubDivProdDAO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TCadSubDivProdDAOTest, SubdivisoesDoProduto)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM CADSUBDIVPROD"_s,
                   u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA)"
                   " VALUES ('000002', 'COSTELA', 'KG') MATCHING (CODPROD)"_s});
    TCadSubDivProdDAO dao(banco.Conexao());
    EXPECT_FALSE(dao.RetornaListaParaClonagem(u"000001"_s).has_value());
    TCadSubDivProd subdivisao;
    subdivisao.CodProdPrincipal = u"000001"_s;
    subdivisao.CodProdSubDiv = u"000002"_s;
    subdivisao.Percentual = 40.5;
    subdivisao.Fatorconversao = 35.25;
    EXPECT_TRUE(dao.Insere(subdivisao));
    const auto lista = dao.RetornaListaParaClonagem(u"000001"_s);
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(lista->first().Descricao, u"COSTELA"_s);
    EXPECT_EQ(lista->first().Unidadesaida, u"KG"_s);
    EXPECT_EQ(lista->Percentual(), 40.5);
    subdivisao.Percentual = 60;
    EXPECT_TRUE(
        dao.Atualiza(subdivisao, TCondicao(u"CODPRODPRINCIPAL = :A AND CODPRODSUBDIV = :B"_s)
                                     .Valor(u"A"_s, u"000001"_s)
                                     .Valor(u"B"_s, u"000002"_s)));
    EXPECT_EQ(dao.RetornaLista(TCondicao())->Percentual(), 60.0);
}

} // namespace
