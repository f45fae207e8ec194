#include "purchasing/model/UItemEntrada.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TItemEntrada item(const QString &pCodProd, const QString &pGrade, int pId)
{
    TItemEntrada i;
    i.Produto->Codprod = pCodProd;
    i.Grade.Codgrade = pGrade;
    i.Id_Item = pId;
    return i;
}

TEST(TItemEntradaTest, TotaisDoItem)
{
    TItemEntrada i;
    i.Quantidade = 3;
    i.PrecoUnit = 10;
    i.DescValor = 1;
    EXPECT_DOUBLE_EQ(i.TotalLiquido(), 27.0);
    EXPECT_DOUBLE_EQ(i.TotalBruto(), 30.0);

    i.Impostos.IPI.Valor = 2;
    i.Impostos.ICMS.ValorICMSST = 5;
    i.Impostos.ICMS.FCPST.Valor = 0.5;
    i.FreteRateado = 1;
    i.DescRateado = 3;
    EXPECT_DOUBLE_EQ(i.TotalImpostos(), 27 - 3 + 1 + 2 + 5 + 0.5);
    i.Impostos.ICMS.FaturamentoDiretoVeiculos = true; // ST out, FCP-ST still in
    EXPECT_DOUBLE_EQ(i.TotalImpostos(), 27 - 3 + 1 + 2 + 0.5);
}

TEST(TItemEntradaTest, ListaNumeraProcuraERemove)
{
    TColItemEntrada itens;
    itens.Adiciona(item(u"000001"_s, u"0001"_s, 1));
    itens.Adiciona(item(u"000002"_s, u"0001"_s, 2));
    itens.Adiciona(item(u"000002"_s, u"0002"_s, 3));
    EXPECT_EQ(itens.Retorna(2).ItemIndex, 2);

    EXPECT_EQ(itens.Retorna(u"000002"_s, QString(), 0)->Id_Item, 2);
    EXPECT_EQ(itens.Retorna(u"000002"_s, u"0002"_s, 0)->Id_Item, 3);
    EXPECT_EQ(itens.Retorna(u"000002"_s, QString(), 3)->Id_Item, 3);
    EXPECT_EQ(itens.Retorna(u"000002 "_s, QString(), 0), nullptr); // exact comparison

    itens.Remove(itens.Retorna(1));
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens.Retorna(0).ItemIndex, 0);
    EXPECT_EQ(itens.Retorna(1).ItemIndex, 1);
    EXPECT_EQ(itens.Retorna(1).Id_Item, 3);
    const TItemEntrada fora = item(u"000009"_s, QString(), 9);
    itens.Remove(fora); // not in the list: nothing taken out
    EXPECT_EQ(itens.size(), 2);
}

TEST(TItemEntradaTest, ItemCarregadoDivideOProdutoDoRegistro)
{
    const auto produto = std::make_shared<TProduto>();
    produto->Codprod = u"000007"_s;
    TItemEntrada i;
    i.Produto = produto;
    TColItemEntrada itens;
    itens.Adiciona(i);
    itens.clear();
    EXPECT_EQ(produto->Codprod, u"000007"_s); // still the record's after the list is gone
}

TEST(TItemEntradaTest, SeriesDoItem)
{
    TColSerieItem series;
    series.Adiciona({u"A"_s, true});
    series.Adiciona({u"B"_s, false});
    series.Adiciona({u"C"_s, true});
    ASSERT_NE(series.Retorna(u"  B "_s), nullptr);
    series.Deleta(u"B"_s);
    EXPECT_EQ(series.size(), 2);
    series.Adiciona({u"D"_s, false});
    series.LimpaLista(true);
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series.Retorna(0).Numero, u"A"_s);
    EXPECT_EQ(series.Retorna(1).Numero, u"C"_s);
    series.LimpaLista(false);
    EXPECT_TRUE(series.isEmpty());
}

} // namespace
