#include "catalog/products/UItemBaixarDAO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TItemBaixar item(const QString &pBase, const QString &pProduto, double pPercentual)
{
    TItemBaixar i;
    i.Codprodbase = pBase;
    i.Codprod = pProduto;
    i.Percentual = pPercentual;
    i.Fatorconversao = pPercentual / 2;
    return i;
}

TEST(TItemBaixarDAOTest, ItensDoProdutoBase)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM ITEMBAIXAR"_s, u"DELETE FROM PEDIDOI"_s});
    for (const QString &codigo : {u"000001"_s, u"000002"_s, u"000003"_s, u"000004"_s})
        banco.Executa(u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADEENT,"
                      " UNIDADESAIDA) VALUES ('%1', 'PRODUTO %1', 'REF%1', 'CX', 'UN')"
                      " MATCHING (CODPROD)"_s.arg(codigo));
    TItemBaixarDAO dao(banco.Conexao());
    QList<TItemBaixar> itens = {item(u"000001"_s, u"000004"_s, 20),
                                item(u"000001"_s, u"000002"_s, 50),
                                item(u"000001"_s, u"000003"_s, 30)};
    EXPECT_TRUE(dao.InsereLista(itens));

    const auto lista =
        dao.RetornaLista(TCondicao(u"CODPRODBASE = :CODPROD"_s).Valor(u"CODPROD"_s, u"000001"_s));
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(lista->Percentual(), 100.0);
    EXPECT_EQ(lista->Fatorconversao(), 50.0);
    EXPECT_EQ(TColItemBaixar().Percentual(), 0.0);

    const auto clonagem = dao.RetornaListaParaClonagem(u"000001"_s);
    ASSERT_TRUE(clonagem.has_value());
    ASSERT_EQ(clonagem->size(), 3);
    TItemBaixar esperado = item(u"000001"_s, u"000002"_s, 50);
    esperado.Descricao = u"PRODUTO 000002"_s;
    esperado.Referencia = u"REF000002"_s;
    esperado.Unidadeent = u"CX"_s;
    esperado.Unidadesaida = u"UN"_s;
    EXPECT_TRUE(clonagem->contains(esperado));
    EXPECT_FALSE(dao.RetornaListaParaClonagem(u"000002"_s).has_value()); // none, not empty
    EXPECT_FALSE(dao.RetornaListaParaClonagem(u"  "_s).has_value());

    EXPECT_TRUE(dao.IsItemABaixar(u"000001"_s));
    EXPECT_FALSE(dao.IsItemABaixar(u"000002"_s)); // only a linked product
    EXPECT_FALSE(dao.IsItemABaixar(QString()));

    banco.Executa(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD,"
                  " CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, ID_ITEM, IDSEQKIT)"
                  " VALUES ('01', 'PV', 'P1', 'C1', '000001', '0000', '', '', 1, 1, 0)"_s);
    EXPECT_TRUE(dao.ExisteItemABaixarnoPedido(u"01"_s, u"PV"_s, u"P1"_s));
    EXPECT_FALSE(dao.ExisteItemABaixarnoPedido(u"01"_s, u"PV"_s, QString()));
    EXPECT_FALSE(dao.ExisteItemABaixarnoPedido(u"01"_s, u"PV"_s, u"P2"_s));
}

} // namespace
