#include "purchasing/model/UNotaEntrada.h"
#include "platform/EBase.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TNotaEntradaTest, DocumentoNovoSoCalculaImpostos)
{
    const TNotaEntrada nota;
    EXPECT_TRUE(nota.ImpostosCalculado);
    EXPECT_FALSE(nota.Filial.has_value());
    EXPECT_FALSE(nota.NotaImportada || nota.Finalizada || nota.NotaDeEnergia
                 || nota.DescIncideICMS || nota.DescIncideICMSST || nota.DescIncideICMSSTFora
                 || nota.DescIncideICMSItens || nota.AbateCredICMSST || nota.AbateICMSDesonerado
                 || nota.NaoPermiteAprovCredST);
    EXPECT_EQ(nota.FreteIncideICMS + nota.EncargosIncidemICMS + nota.Pre_Entrada
                  + nota.Origem_Nota_Pre_Entrada,
              0);
    // no items: every computed total is 0
    EXPECT_EQ(nota.TotalICMSCalculado() + nota.TotalIPICalculado() + nota.TotalPISCalculado()
                  + nota.TotalBaseCofinsCalculado() + nota.TotalICMSSTCalculado(),
              0.0);
    EXPECT_FALSE(nota.ExcluiuICMSBase());
}

TEST(TNotaEntradaTest, TotalLiquidoDesfazOsAcrescimosDaNota)
{
    TNotaEntrada nota;
    nota.TotalNf = 1000;
    nota.DescontoVlr = 50;
    nota.Frete = 30;
    nota.Encargos = 20;
    nota.TotalICMSST = 100;
    nota.TotalIPI = 40;
    EXPECT_DOUBLE_EQ(nota.TotalLiquido(), 860.0);
}

TEST(TNotaEntradaTest, TotaisDosItensEExclusaoDoICMS)
{
    TNotaEntrada nota;
    TItemEntrada a;
    a.Impostos.ICMS.Valor = 18;
    a.Impostos.IPI.Base = 100;
    a.Impostos.PIS.Valor = 1.65;
    TItemEntrada b = a;
    b.Impostos.ICMS.Valor = 7;
    nota.Itens.Adiciona(a);
    nota.Itens.Adiciona(b);
    EXPECT_DOUBLE_EQ(nota.TotalICMSCalculado(), 25.0);
    EXPECT_DOUBLE_EQ(nota.TotalBaseIPICalculado(), 200.0);
    EXPECT_DOUBLE_EQ(nota.TotalPISCalculado(), 3.3);
    EXPECT_FALSE(nota.ExcluiuICMSBase());
    nota.Itens.Retorna(1).Impostos.PIS.ExcluiuICMSBase = true;
    EXPECT_TRUE(nota.ExcluiuICMSBase());
}

TEST(TNotaEntradaTest, ParDeCfopsGuardado)
{
    EXPECT_EQ(TNotaEntrada::MontaNop(u"1102"_s, QString()), u"1102"_s);
    EXPECT_EQ(TNotaEntrada::MontaNop(u"1102"_s, u"1403"_s), u"1102/1403"_s);
    QString a, b;
    TNotaEntrada::LeNop(u"1.102/1403"_s, a, b);
    EXPECT_EQ(a, u"110"_s); // characters 1 to 4 only
    TNotaEntrada::LeNop(u"1102/1403"_s, a, b);
    EXPECT_EQ(a, u"1102"_s);
    EXPECT_EQ(b, u"1403"_s);
}

} // namespace

TEST(TNotaEntradaTest, TotalNFCalculadoPeloCalculoEntregue)
{
    TNotaEntrada nota;
    nota.TotalNf = 99;
    const auto anterior = TNotaEntrada::DefineCalculoTotalNF({});
    try {
        (void)nota.TotalNFCalculado();
        ADD_FAILURE() << "sem cálculo entregue deveria falhar";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().contains(u"total da nota fiscal de entrada"_s)) << e.Message().toStdString();
    }

    // the computation sees the document it is asked about
    TNotaEntrada::DefineCalculoTotalNF([](const TNotaEntrada &n) { return n.TotalNf + 1.5; });
    EXPECT_DOUBLE_EQ(nota.TotalNFCalculado(), 100.5);
    TNotaEntrada::DefineCalculoTotalNF(anterior);
}
