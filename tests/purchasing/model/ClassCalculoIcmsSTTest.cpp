#include "purchasing/model/ClassCalculoIcmsST.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TCalculoIcmsSTTest, TipoFiscal)
{
    EXPECT_EQ(TCalculoIcmsST::FConverteTipoFiscal(QString()), TTipoFiscal::TpIcmsIncideSobreIpi);
    EXPECT_EQ(TCalculoIcmsST::FConverteTipoFiscal(u"1"_s), TTipoFiscal::TpIcmsIncideSobreIpi);
    EXPECT_EQ(TCalculoIcmsST::FConverteTipoFiscal(u"2"_s), TTipoFiscal::TpIcmsNaoIncideSobreIpi);
    EXPECT_EQ(TCalculoIcmsST::FConverteTipoFiscal(u"3"_s), TTipoFiscal::TpSubsTribIncideSobreIpi);
    EXPECT_EQ(TCalculoIcmsST::FConverteTipoFiscal(3), TTipoFiscal::TpSubsTribIncideSobreIpi);
    EXPECT_EQ(TCalculoIcmsST::FConverteTipoFiscal(7), TTipoFiscal::TpIcmsIncideSobreIpi);
}

TEST(TCalculoIcmsSTTest, RateioDoItem)
{
    struct Caso
    {
        const char *nome;
        TParametrosRateioIcmsSTEntrada p;
        double esperado;
    };
    TParametrosRateioIcmsSTEntrada base;
    base.TotalNota = 100;
    base.PrecoNf = 10;
    base.QuantidadeItem = 2;
    auto comDesconto = base;
    comDesconto.DescontoBaseIcmsST = true;
    comDesconto.DescontoItem = 1;
    comDesconto.DescontoPercItem = 10; // 10 - 1 - 1 = 8 a unit
    comDesconto.DescontoValorNF = 60;  // goods value 160
    auto semBase = base;
    semBase.ValorIcmsST = 100;
    auto semValor = base;
    semValor.QuantidadeItem = 0;
    const Caso casos[] = {
        {"10 x 2 de 100", base, 0.2},
        {"desconto na base do ST", comDesconto, 0.1},
        {"valor de mercadorias 0", semBase, 0.0},
        {"item sem valor", semValor, 0.0},
    };
    for (const Caso &caso : casos)
        EXPECT_DOUBLE_EQ(TCalculoIcmsST::FRateioIcmsSTEntrada(caso.p), caso.esperado) << caso.nome;
    // the invoice's IPI taken out of its total: 20 of 80
    EXPECT_DOUBLE_EQ(TCalculoIcmsST::FRateioNFEntrada(base, 20), 0.25);
}

TEST(TCalculoIcmsSTTest, IpiDoSTECreditoDoItem)
{
    TParametrosIpiParaIcmsSTEntrada ipi;
    ipi.TipoFiscal = TTipoFiscal::TpSubsTribIncideSobreIpi;
    ipi.Quantidade = 2;
    ipi.PrecoNF = 10;
    ipi.AliquotaIpi = 10;
    ipi.Frete = 10;
    EXPECT_DOUBLE_EQ(TCalculoIcmsST::FCalculaIpiParaIcmsSTEntrada(ipi), 2.0);
    ipi.IPIIncideFrete = true;
    EXPECT_DOUBLE_EQ(TCalculoIcmsST::FCalculaIpiParaIcmsSTEntrada(ipi), 3.0);
    ipi.TipoFiscal = TTipoFiscal::TpIcmsIncideSobreIpi;
    EXPECT_DOUBLE_EQ(TCalculoIcmsST::FCalculaIpiParaIcmsSTEntrada(ipi), 0.0);

    TParametrosIcmsSTEntrada c;
    c.Quantidade = 1;
    c.PrecoNF = 100;
    c.AliquotaIPI = 10;
    c.AliquotaIcms = 18;
    c.BaseIcms = 100;
    EXPECT_NEAR(TCalculoIcmsST::FCalculaCreditoIcmsSTEntrada(c), 19.8, 1e-9);
    c.TipoFiscal = TTipoFiscal::TpIcmsNaoIncideSobreIpi;
    EXPECT_NEAR(TCalculoIcmsST::FCalculaCreditoIcmsSTEntrada(c), 18.0, 1e-9);
    // freight at its own rate and charges at the item's, each by the item's share
    c.PercentualRateio = 0.5;
    c.FreteIncideIcms = true;
    c.AliquotaIcmsFrete = 12;
    c.ValorBaseIcmsFrete = 50;
    c.ValorEncargos = 20;
    EXPECT_NEAR(TCalculoIcmsST::FCalculaCreditoIcmsSTEntrada(c), 18.0 + 3.0 + 1.8, 1e-9);
}
