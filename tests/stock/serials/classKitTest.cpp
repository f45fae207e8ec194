#include "stock/serials/classKit.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TSeries> serieKit(const QString &pNumero)
{
    auto serie = std::make_unique<TSeries>();
    serie->Serial = pNumero;
    return serie;
}

std::unique_ptr<TKit> kitDeTeste(const QString &pCodigo, TColSerial *pSeries = nullptr)
{
    auto kit = std::make_unique<TKit>();
    kit->CodigoKit = pCodigo;
    auto componente = std::make_unique<TComponenteKit>();
    componente->CodigoProduto = u"000001"_s;
    componente->Quantidade = 2;
    componente->ListaSerial = pSeries;
    kit->ComponentesKit.Add(std::move(componente));
    return kit;
}

} // namespace

TEST(TColSerialTest, AcrescentaRetiraENaoSubstitui)
{
    TColSerial series;
    series.Add(serieKit(u"A1"_s));
    series.Add(serieKit(u"A2"_s));
    series.setSerie(0, nullptr);
    ASSERT_EQ(series.Count(), 2);
    EXPECT_EQ(series.getSerie(0)->Serial, u"A1"_s);

    const std::unique_ptr<TSeries> retirada = series.Delete(0);
    ASSERT_TRUE(retirada);
    EXPECT_EQ(retirada->Serial, u"A1"_s);
    EXPECT_EQ(series.Count(), 1);
    EXPECT_EQ(series.getSerie(0)->Serial, u"A2"_s);
    EXPECT_FALSE(series.Delete(5));
    EXPECT_EQ(series.getSerie(1), nullptr);
}

TEST(TColecaoKitTest, ProcuraTrocaERemovePeloCodigo)
{
    TColecaoKit kits;
    EXPECT_EQ(kits.IndexOf(u"K1"_s), -1);
    kits.Add(kitDeTeste(u"K1"_s));
    kits.Add(kitDeTeste(u"K2"_s));
    EXPECT_EQ(kits.IndexOf(u"K2"_s), 1);
    EXPECT_EQ(kits.IndexOf(u"k2"_s), -1); // case counts
    kits.Remove(u"k2"_s);
    EXPECT_EQ(kits.Count(), 2);

    const std::unique_ptr<TKit> trocado = kits.setKit(0, kitDeTeste(u"K3"_s));
    ASSERT_TRUE(trocado);
    EXPECT_EQ(trocado->CodigoKit, u"K1"_s);
    EXPECT_EQ(kits.getKit(0)->CodigoKit, u"K3"_s);

    kits.Remove(u"K3"_s);
    ASSERT_EQ(kits.Count(), 1);
    EXPECT_EQ(kits.getKit(0)->CodigoKit, u"K2"_s);
    EXPECT_EQ(kits.getKit(0)->ComponentesKit.getComponenteKit(0)->Quantidade, 2);
    EXPECT_EQ(kits.getKit(0)->ComponentesKit.getComponenteKit(1), nullptr);
}

TEST(TColecaoKitTest, SeriesDoComponenteSobrevivemAoKit)
{
    TColSerial series;
    series.Add(serieKit(u"S1"_s));
    {
        TColecaoKit kits;
        kits.Add(kitDeTeste(u"K1"_s, &series));
        EXPECT_EQ(kits.getKit(0)->ComponentesKit.getComponenteKit(0)->ListaSerial, &series);
    }
    ASSERT_EQ(series.Count(), 1);
    EXPECT_EQ(series.getSerie(0)->Serial, u"S1"_s);
}
