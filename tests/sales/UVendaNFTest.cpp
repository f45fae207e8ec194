#include "sales/UVendaNF.h"

#include "catalog/products/UProduto.h"
#include "platform/EBase.h"
#include "sales/model/UPedidoc.h"
#include "tax/engine/UImposto.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<TItem> itemDaNota(const QString &pTipoprod, double pPreco)
{
    auto item = std::make_shared<TItem>();
    item->Produto = std::make_shared<TProduto>();
    item->Produto->Tipoprod = pTipoprod;
    item->PrecoVenda = pPreco;
    item->Quantidade = 1;
    return item;
}

} // namespace

TEST(TVendaNFVendaTest, ValoresIniciaisPorConstrutor)
{
    TVenda venda;
    const TVendaNF vazia;
    const TVendaNF nova(tpPedido, nullptr);
    const TVendaNF sobreVenda(venda);
    struct Caso
    {
        const char *nome;
        const TVendaNF &nota;
        int saldoCredor;
        int vias;
    };
    for (const Caso &caso : {Caso{"vazia", vazia, 0, 0}, Caso{"nova", nova, -1, 1},
                             Caso{"sobre a venda", sobreVenda, -1, 0}}) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.nota.TipoNF, TTipoNF::nfeProduto);
        EXPECT_TRUE(caso.nota.EmitirDanfe);
        EXPECT_TRUE(caso.nota.EnviarEmail);
        EXPECT_FALSE(caso.nota.ImpDanfeDireto);
        EXPECT_FALSE(caso.nota.Cancelado);
        EXPECT_EQ(caso.nota.TipoSaldoCredor, caso.saldoCredor);
        EXPECT_EQ(caso.nota.QtdViasNFLote, caso.vias);
        EXPECT_TRUE(caso.nota.NumNF.isEmpty());
    }
    EXPECT_EQ(vazia.TipoDAV(), tpNenhum);
    EXPECT_EQ(nova.TipoDAV(), tpPedido);
}

TEST(TVendaNFVendaTest, AssumeAsPartesDaVenda)
{
    auto venda = std::make_unique<TVenda>(tpPedido, nullptr, TProcCallback());
    venda->Cabecalho()->Codpedido = u"000100"_s;
    venda->Gravada = true;
    venda->Alterado = true;
    venda->Observacao = u"ENTREGAR PELA MANHA"_s;
    auto item = itemDaNota(u"0"_s, 10);
    venda->Itens()->Adicionar(item);

    TVendaNF nota(*venda);
    EXPECT_EQ(nota.Cabecalho(), venda->Cabecalho());
    EXPECT_EQ(nota.Itens(), venda->Itens());
    EXPECT_EQ(nota.Pagamentos(), venda->Pagamentos());
    EXPECT_EQ(nota.MunicipioNFSe(), venda->MunicipioNFSe());
    EXPECT_EQ(nota.TipoDAV(), tpPedido);
    EXPECT_TRUE(nota.Gravada);
    EXPECT_TRUE(nota.Alterado);
    EXPECT_EQ(nota.Observacao, u"ENTREGAR PELA MANHA"_s);
    EXPECT_EQ(item->Venda, &nota);

    // The list outlives the sale it came from and keeps the header's total.
    venda.reset();
    nota.Itens()->Adicionar(itemDaNota(u"0"_s, 5));
    EXPECT_EQ(nota.Cabecalho()->Totalpedido, 15.0);
}

TEST(TVendaNFVendaTest, TotaisGuardadosValemSemItens)
{
    TVendaNF nota;
    nota.TotalICMS(12.5);
    nota.TotalIPI(3);
    EXPECT_EQ(nota.TotalICMS(), 12.5);
    EXPECT_EQ(nota.TotalIPI(), 3.0);
    EXPECT_EQ(nota.TotalPis(), 0.0);

    auto item = itemDaNota(u"0"_s, 100);
    item->Impostos()->ICMS.Valor = 18;
    item->Impostos()->PIS.Valor = 0.65;
    nota.Itens()->Adicionar(item);
    EXPECT_EQ(nota.TotalICMS(), 18.0);
    EXPECT_EQ(nota.TotalIPI(), 0.0);
    EXPECT_EQ(nota.TotalPis(), 0.65);

    // The last sum stays when the items go.
    nota.Itens()->LimpaItens();
    EXPECT_EQ(nota.TotalICMS(), 18.0);
    EXPECT_EQ(nota.TotalPis(), 0.0);
}

TEST(TVendaNFVendaTest, TotaisDosImpostosDosItens)
{
    TVendaNF nota;
    auto servico1 = itemDaNota(u"S"_s, 100);
    auto servico2 = itemDaNota(u"S"_s, 50);
    auto mercadoria = itemDaNota(u"0"_s, 30);
    servico1->Impostos()->ISS.Valor = 1.005;
    servico2->Impostos()->ISS.Valor = 2.0;
    servico2->DescontoRateado = 10;
    mercadoria->Impostos()->ISS.Valor = 7; // goods pay no ISS
    mercadoria->Impostos()->ICMS.ValorICMSDesonerado = 4;
    for (const auto &item : {servico1, mercadoria, servico2})
        nota.Itens()->Adicionar(item);

    EXPECT_EQ(nota.TotalISS(), 3.01);
    EXPECT_EQ(nota.TotalItemServico(), 140.0);
    EXPECT_EQ(nota.TotalItemProduto(), 30.0);
    EXPECT_EQ(nota.TotalICMSDesonerado(), 4.0);
}

TEST(TVendaNFVendaTest, FcpDevolvido)
{
    struct Caso
    {
        const char *nome;
        const char16_t *regime;
        const char16_t *devcmp;
        double esperado;
    };
    const Caso casos[] = {
        {"regime normal sem devolucao de compra", u"N", u"N", 0},
        {"regime normal devolvendo compra", u"N", u"S", 2.5},
        {"Simples Nacional", u"S", u"N", 2.5},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TVendaNF nota;
        nota.Cabecalho()->Filial->Regimetributario = QString::fromUtf16(caso.regime);
        nota.Cabecalho()->Operacao->Devcmp = QString::fromUtf16(caso.devcmp);
        nota.TotalfcpDevol(); // without items: the kept FCP total
        auto item = itemDaNota(u"0"_s, 10);
        item->Impostos()->ICMS.FCP.ValorDevol = 2.5;
        nota.Itens()->Adicionar(item);
        EXPECT_EQ(nota.TotalfcpDevol(), caso.esperado);
    }
    TVendaNF nota;
    auto item = itemDaNota(u"0"_s, 10);
    item->Impostos()->ICMS.FCP.Valor = 1.5;
    nota.Itens()->Adicionar(item);
    EXPECT_EQ(nota.Totalfcp(), 1.5);
    nota.Itens()->LimpaItens();
    EXPECT_EQ(nota.TotalfcpDevol(), 1.5);
}

TEST(TVendaNFVendaTest, ObservacoesCortadasETotalDaNota)
{
    TVendaNF nota;
    nota.ObsCampo(u"  CAMPO DE OBSERVACAO LONGO DEMAIS"_s);
    EXPECT_EQ(nota.ObsCampo(), u"CAMPO DE OBSERVACA"_s);
    nota.ObsTexto(QString(70, u'X'));
    EXPECT_EQ(nota.ObsTexto().size(), 60);

    nota.TotalNFe = 100;
    nota.TotalNFSe = 40;
    EXPECT_EQ(nota.TotalNota(), 100.0);
    nota.TipoNF = TTipoNF::nfeServico;
    EXPECT_EQ(nota.TotalNota(), 40.0);
}

TEST(TVendaNFVendaTest, TotalGeralDasNotas)
{
    TVendaNF produto, servico, conjugada;
    produto.TotalNFe = 100;
    produto.TotalNFSe = 1;
    servico.TipoNF = TTipoNF::nfeServico;
    servico.TotalNFe = 2;
    servico.TotalNFSe = 40;
    conjugada.TipoNF = TTipoNF::nfeConjugada;
    conjugada.TotalNFe = 7;
    TColVendaNF notas;
    for (TVendaNF *nota : {&produto, &servico, &conjugada})
        notas.Adiciona(nota);

    EXPECT_EQ(notas.TotalGeral(TTipoNF::nfeServico), 40.0);
    EXPECT_EQ(notas.TotalGeral(TTipoNF::nfeProduto), 107.0);
    EXPECT_EQ(notas.TotalGeral(TTipoNF::nfIndefinido), 147.0);
    EXPECT_EQ(notas.Retorna(1), &servico);
    EXPECT_THROW(notas.Retorna(3), EBase);
}
