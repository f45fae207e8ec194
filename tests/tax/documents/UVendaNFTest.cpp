#include "tax/documents/UVendaNF.h"

#include "core/session/USessao.h"
#include "tests/support/PrintTo.h"
#include "tests/tax/engine/ItemTributadoDeTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// A sale of two services and one good.
class TVendaNFTest : public ::testing::Test
{
protected:
    TVendaNFTest()
    {
        servico1.produto->Tipoprod = u"S"_s;
        servico2.produto = servico1.produto;
        mercadoria.produto->Tipoprod = u"0"_s;
        venda.itens = {&servico1, &mercadoria, &servico2};
    }
    TVendaDeTeste venda;
    TItemDeTeste servico1{&venda}, mercadoria{&venda}, servico2{&venda};
};

TEST_F(TVendaNFTest, TotalISSArredondaSoNoFim)
{
    servico1.impostos.ISS.Valor = 1.005;
    servico2.impostos.ISS.Valor = 2.0;
    mercadoria.impostos.ISS.Valor = 7; // goods pay no ISS
    EXPECT_EQ(UVendaNF::TotalISS(venda), 3.01);
    servico1.impostos.ICMS.Valor = 1.005;
    servico2.impostos.ICMS.Valor = 2.0;
    EXPECT_EQ(UVendaNF::TotalICMS(venda), 3.005); // the other totals are not rounded
}

TEST_F(TVendaNFTest, AliquotasISSUmaVezCada)
{
    TItemDeTeste servico3{&venda};
    servico3.produto = servico1.produto;
    venda.itens << &servico3;
    servico1.impostos.ISS.Aliquota = 2;
    servico2.impostos.ISS.Aliquota = 5;
    servico3.impostos.ISS.Aliquota = 2;
    EXPECT_EQ(UVendaNF::AliquotasISS(venda), u"2/5"_s);
    servico2.impostos.ISS.Aliquota = 2.5;
    EXPECT_EQ(UVendaNF::AliquotasISS(venda), u"2/2,5"_s);
    venda.itens = {&mercadoria};
    EXPECT_EQ(UVendaNF::AliquotasISS(venda), QString());
}

TEST_F(TVendaNFTest, RetidosSoQuandoOClienteRetem)
{
    for (TItemDeTeste *i : {&servico1, &mercadoria, &servico2}) {
        i->impostos.PIS = {0.65, 100, 0.65, u"01"_s, false, false};
        i->impostos.COFINS.Valor = 3;
        i->impostos.CSLL = {1, 100, 1};
    }
    EXPECT_EQ(UVendaNF::TotalCSLL(venda), 0.0);
    EXPECT_EQ(UVendaNF::TotalRetPisCofins(venda), 0.0);
    EXPECT_EQ(UVendaNF::TotalPisRetido(venda), 0.0);
    EXPECT_EQ(UVendaNF::TotalBaseCSLL(venda), 300.0); // summed whoever retains

    venda.cabecalho->Cliente->Retempisconfis = u"S"_s;
    EXPECT_EQ(UVendaNF::TotalCSLL(venda), 3.0);                // every item
    EXPECT_NEAR(UVendaNF::TotalRetPisCofins(venda), 9.3, 1e-9); // the services only
    EXPECT_EQ(UVendaNF::TotalBasePisCofinsRetido(venda), 200.0);
}

TEST_F(TVendaNFTest, AliquotaCreditoISS)
{
    EXPECT_EQ(UVendaNF::AliquotaCreditoISS(venda), 0.0);
    servico2.impostos.ISS.AliqCredito = 3;
    EXPECT_EQ(UVendaNF::AliquotaCreditoISS(venda), 3.0);
    venda.itens.clear();
    EXPECT_EQ(UVendaNF::AliquotaCreditoISS(venda), 0.0);
}

TEST_F(TVendaNFTest, RetencoesDosServicos)
{
    // Branch 01 is logged and generates no ISS retention.
    TFiliais filial;
    filial.Codempresa = u"01"_s;
    TSessao::DefineFonteFiliais(
        {[filial](const QString &) { return std::optional<TFiliais>(filial); }, {}});
    TSessao::get().DefineFilialLogada(u"01"_s);
    QString detalhe = u"anterior"_s;
    TVendaDeTeste vazia;
    EXPECT_EQ(UVendaNF::TotalRetencoes(vazia, detalhe), 0.0);
    EXPECT_EQ(detalhe, u"anterior"_s);

    for (TItemDeTeste *i : {&servico1, &mercadoria}) {
        i->impostos.IRRF = {1.5, 100, 1.5};
        i->impostos.CSLL = {1, 100, 1};
        i->impostos.PIS.Valor = 0.65;
        i->impostos.COFINS.Valor = 3;
        i->impostos.ISS.Valor = 5;
    }
    // The rates shown are those of the last service.
    servico2.impostos.IRRF.Aliquota = 1.5;
    servico2.impostos.CSLL.Aliquota = 1;
    EXPECT_EQ(UVendaNF::TotalRetencoes(venda, detalhe), 1.5); // the IRRF of the one service
    venda.cabecalho->Cliente->Retempisconfis = u"S"_s;
    venda.cabecalho->Cliente->Retemiss = u"S"_s; // the session's branch retains no ISS
    EXPECT_NEAR(UVendaNF::TotalRetencoes(venda, detalhe), 6.15, 1e-9);
    EXPECT_EQ(detalhe, u"Alíquotas\rCSLL: 1,00%               IRRF: 1,50%\r\rValores\r"
                       u"INSS: R$ 0,00              ISS: R$ 0,00             "
                       u"IRRF.....: R$ 1,50       \rCSLL: R$ 1,00             "
                       u"PIS: R$ 0,65             COFINS: R$ 3,00          "_s);
    TSessao::DefineFonteFiliais({});
}

TEST_F(TVendaNFTest, FraseDosTributosAproximados)
{
    EXPECT_EQ(UVendaNF::MsgTributAproximados(venda), QString());
    servico1.impostos.TributosAproximados.Fonte = u"IBPT"_s;
    servico1.impostos.TributosAproximados.ChaveIBPT = u"A1B2"_s;
    servico2.impostos.TributosAproximados.TributoMunicipal = 12.5;
    EXPECT_EQ(UVendaNF::MsgTributAproximados(venda),
              u" Trib. aprox.: R$ 12,50 Municipal Fonte: IBPT A1B2"_s);
    mercadoria.impostos.TributosAproximados.TributoFederal = 1234.5;
    mercadoria.impostos.TributosAproximados.TributoEstadual = 2;
    EXPECT_EQ(UVendaNF::MsgTributAproximados(venda),
              u" Trib. aprox.: R$ 1.234,50 Federal, R$ 2,00 Estadual e R$ 12,50 Municipal "
              u"Fonte: IBPT A1B2"_s);
    servico2.impostos.TributosAproximados.TributoMunicipal = 0;
    EXPECT_EQ(UVendaNF::MsgTributAproximados(venda),
              u" Trib. aprox.: R$ 1.234,50 Federal e R$ 2,00 Estadual Fonte: IBPT A1B2"_s);
}

} // namespace
