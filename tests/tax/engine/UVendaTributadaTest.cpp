#include "tax/engine/UVendaTributada.h"

#include "catalog/products/UProduto.h"
#include "fiscal/nfse/UMunicipionfse.h"
#include "sales/model/UPedidoc.h"
#include "tax/engine/UImposto.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<TItem> itemTributavel(double pPreco, double pQuantidade, double pDesconto,
                                      double pAcrescimo)
{
    auto item = std::make_shared<TItem>();
    item->Produto = std::make_shared<TProduto>();
    item->PrecoVenda = pPreco;
    item->Quantidade = pQuantidade;
    item->Desconto = pDesconto;
    item->Acrescimo = pAcrescimo;
    return item;
}

} // namespace

TEST(TVendaTributadaTest, LeOsCamposDaVendaEDoItem)
{
    TVenda venda;
    venda.Cabecalho()->Codpedido = u"000100"_s;
    venda.MunicipioNFSe()->Codcidade = u"3550308"_s;
    auto item = itemTributavel(10.0, 3.0, 1.0, 0.5);
    item->TruncaValorItem = true;
    item->OutrasDespesasItem = 2.0;
    item->CodCidadeServPrest = u"3304557"_s;
    item->MotivoDesoneracao = 7;
    venda.Itens()->Adicionar(item);

    TVendaTributada tributada(venda);
    EXPECT_EQ(tributada.CabecalhoVenda(), venda.Cabecalho());
    EXPECT_EQ(tributada.TipoNFVenda(), TTipoNF::nfIndefinido);
    EXPECT_EQ(tributada.CodcidadeMunicipioNFSe(), u"3550308"_s);
    EXPECT_EQ(tributada.ValorAFRMMVenda(), 0.0);
    EXPECT_EQ(tributada.VlrDeducaoBaseIssVenda(), 0.0);

    const QList<IItemTributado *> itens = tributada.ItensTributados();
    ASSERT_EQ(itens.size(), 1);
    IItemTributado &visto = *itens[0];
    EXPECT_EQ(visto.VendaItem(), &tributada);
    EXPECT_EQ(visto.ProdutoItem(), item->Produto);
    EXPECT_EQ(&visto.ImpostosItem(), item->Impostos().get());
    EXPECT_EQ(visto.PrecoVendaItem(), 10.0);
    EXPECT_EQ(visto.DescontoItem(), 1.0);
    EXPECT_EQ(visto.AcrescimoItem(), 0.5);
    EXPECT_EQ(visto.QuantidadeItem(), 3.0);
    EXPECT_EQ(visto.TotalLiquidoItem(), item->TotalLiquido());
    EXPECT_TRUE(visto.TruncaValorItem());
    EXPECT_EQ(visto.OutrasDespesasItem(), 2.0);
    EXPECT_EQ(visto.CodCidadeServPrestItem(), u"3304557"_s);
    EXPECT_EQ(visto.MotivoDesoneracaoItem(), 7);
    EXPECT_FALSE(visto.CanceladoItem());
    item->Status = TStatusItem::tsCancelado;
    EXPECT_TRUE(visto.CanceladoItem());
}

TEST(TVendaTributadaTest, OMotorEscreveNoItemDaVenda)
{
    TVenda venda;
    auto item = itemTributavel(10.0, 1.0, 0.0, 0.0);
    venda.Itens()->Adicionar(item);
    TVendaTributada tributada(venda);
    IItemTributado &visto = *tributada.ItensTributados().at(0);

    visto.DefinePerfilImpostoItem(true, 10);
    visto.DefineMotivoDesoneracaoItem(3);
    visto.DefineRateioItem({1.5, 2.5, 3.5, 4.5});
    visto.ImpostosItem().ICMS.Aliquota = 18;

    EXPECT_TRUE(item->BloquearAlteracaoItemNF);
    EXPECT_EQ(item->Id_PerfilImposto_Tributacao, 10);
    EXPECT_EQ(item->MotivoDesoneracao, 3);
    EXPECT_EQ(item->DescontoRateado, 1.5);
    EXPECT_EQ(item->FreteRateado, 2.5);
    EXPECT_EQ(item->OutrasDespRateado, 3.5);
    EXPECT_EQ(item->SeguroRateado, 4.5);
    EXPECT_EQ(item->Impostos()->ICMS.Aliquota, 18.0);
    const TRateioItem rateio = visto.RateioItem();
    EXPECT_EQ(rateio.DescontoRateado, 1.5);
    EXPECT_EQ(rateio.SeguroRateado, 4.5);

    // An item whose taxes were cleared gets an empty bundle, not a null one.
    item->Impostos(nullptr);
    EXPECT_EQ(visto.ImpostosItem().ICMS.Aliquota, 0.0);
}

TEST(TVendaTributadaTest, OsItensSeguemALista)
{
    TVenda venda;
    auto primeiro = itemTributavel(1.0, 1.0, 0.0, 0.0);
    auto segundo = itemTributavel(2.0, 1.0, 0.0, 0.0);
    venda.Itens()->Adicionar(primeiro);
    venda.Itens()->Adicionar(segundo);
    TVendaTributada tributada(venda);

    const QList<IItemTributado *> antes = tributada.ItensTributados();
    ASSERT_EQ(antes.size(), 2);
    EXPECT_EQ(antes[0]->PrecoVendaItem(), 1.0);
    EXPECT_EQ(antes[1]->PrecoVendaItem(), 2.0);
    // Reading again gives the same views, so the engine may keep them across a sale.
    EXPECT_EQ(tributada.ItensTributados(), antes);
    EXPECT_EQ(tributada.ItemTributado(segundo), antes[1]);

    venda.Itens()->Remover(primeiro);
    auto terceiro = itemTributavel(3.0, 1.0, 0.0, 0.0);
    venda.Itens()->Adicionar(terceiro);
    const QList<IItemTributado *> depois = tributada.ItensTributados();
    ASSERT_EQ(depois.size(), 2);
    EXPECT_EQ(depois[0], antes[1]);
    EXPECT_EQ(depois[1]->PrecoVendaItem(), 3.0);
    EXPECT_EQ(tributada.ItemTributado(primeiro), nullptr);

    venda.Itens(nullptr);
    EXPECT_TRUE(tributada.ItensTributados().isEmpty());
}
