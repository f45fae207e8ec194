#include "sales/UVenda.h"

#include "catalog/products/UProduto.h"
#include "fiscal/nfse/UMunicipionfse.h"
#include "platform/EBase.h"
#include "sales/model/UPedidoidevolucao.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<TItem> item(double pPreco, double pQuantidade, double pDesconto = 0,
                            double pAcrescimo = 0, bool pTrunca = false)
{
    auto i = std::make_shared<TItem>();
    i->PrecoVenda = pPreco;
    i->Quantidade = pQuantidade;
    i->Desconto = pDesconto;
    i->Acrescimo = pAcrescimo;
    i->TruncaValorItem = pTrunca;
    return i;
}

std::shared_ptr<TProduto> produto(const QString &pCodigo, TipoEstoque pTipo = tpGradeComum)
{
    auto p = std::make_shared<TProduto>();
    p->Codprod = pCodigo;
    p->TipoEstoque = pTipo;
    return p;
}

TCompprod grade(const QString &pCodigo)
{
    TCompprod c;
    c.Codgrade = pCodigo;
    return c;
}

TEST(TItemTest, TotaisArredondadosOuCortados)
{
    EXPECT_DOUBLE_EQ(item(1.115, 1)->TotalLiquido(), 1.12);
    EXPECT_DOUBLE_EQ(item(1.115, 1, 0, 0, true)->TotalLiquido(), 1.11);
    EXPECT_DOUBLE_EQ(item(1.115, 1)->TotalLiquidoDAV(), 1.12);
    EXPECT_DOUBLE_EQ(item(1.115, 1, 0, 0, true)->TotalLiquidoDAV(), 1.12);

    // The item's own total takes the surcharge once; the DAV total per unit.
    const auto comAcrescimo = item(10, 3, 0, 1);
    EXPECT_DOUBLE_EQ(comAcrescimo->TotalLiquido(), 31.00);
    EXPECT_DOUBLE_EQ(comAcrescimo->TotalLiquidoDAV(), 33.00);
    EXPECT_DOUBLE_EQ(comAcrescimo->TotalBruto(), 30);
    comAcrescimo->Desconto = 0.5;
    comAcrescimo->DescontoRateado = 2;
    EXPECT_DOUBLE_EQ(comAcrescimo->TotalDescontos(), 3.5);
}

TEST(TItemTest, IdAnteriorPesoEDevolucoes)
{
    TItem i;
    EXPECT_EQ(i.Status, TStatusItem::tsAtivo);
    EXPECT_NE(i.Impostos(), nullptr);
    i.Impostos(nullptr);
    EXPECT_NE(i.Impostos(), nullptr); // made again on the next read
    i.IdItem(5);
    i.IdItem(9);
    EXPECT_EQ(i.IdItem(), 9);
    EXPECT_EQ(i.OldIdItem(), 5);

    i.Quantidade = 4;
    EXPECT_EQ(i.PesoTotal(), 0);
    i.Produto = produto(u"000001"_s);
    i.Produto->Peso = 0.25;
    EXPECT_DOUBLE_EQ(i.PesoTotal(), 1);

    EXPECT_EQ(i.QtdePercDevolvida(), 0);
    for (const auto &[devolvida, origem] : {std::pair{1.0, 2.0}, std::pair{0.5, 1.0}}) {
        auto d = std::make_shared<TPedidoidevolucao>();
        d->Quantidade = devolvida;
        d->QuantidadeOrigem = origem;
        i.DevolucaoItens->append(d);
    }
    EXPECT_DOUBLE_EQ(i.QtdePercDevolvida(), 50);
}

TEST(TItemTest, HashCodePorTipoDeEstoque)
{
    TItem lote;
    lote.Produto = produto(u"000010"_s, tpLote);
    lote.Sequencial = 2;
    TLotes fornecido;
    fornecido.CodFornec = u"F1"_s;
    TLotemovbaixa a;
    a.Codlote = u"L1"_s;
    a.Lote = std::make_shared<TLotes>(fornecido);
    TLotemovbaixa b;
    b.Codlote = u"L2"_s;
    lote.EstoqueVariacao = TColLotemovbaixa{{a, b}};
    EXPECT_EQ(lote.HashCode(), u"000010L1F12L22"_s);
    EXPECT_EQ(lote.CodGrade, u"0000"_s);

    TItem serie;
    serie.Produto = produto(u"000011"_s, tpSerie);
    serie.Sequencial = 3;
    TContser s1, s2;
    s1.Numserie = u"A"_s;
    s2.Numserie = u"B"_s;
    serie.EstoqueVariacao = TColContser{{s1, s2}};
    EXPECT_EQ(serie.HashCode(), u"000011AB3"_s);

    TItem comGrade;
    comGrade.Produto = produto(u"000012"_s);
    comGrade.Sequencial = 1;
    comGrade.CodGrade = u"XXXX"_s;
    EXPECT_EQ(comGrade.HashCode(), u"000012"_s);
    EXPECT_EQ(comGrade.CodGrade, u"XXXX"_s);
    comGrade.EstoqueVariacao = grade(u"0002"_s);
    EXPECT_EQ(comGrade.HashCode(), u"00001200021"_s);
    EXPECT_EQ(comGrade.CodGrade, u"0002"_s);

    EXPECT_THROW(TItem().HashCode(), EBase);
}

TEST(TColItensTest, TotaisDaListaPorTipoDeDav)
{
    for (const QString &tipoDav : {u"D"_s, u"O"_s, u"P"_s, u"F"_s, u""_s}) {
        SCOPED_TRACE(tipoDav.toStdString());
        TVenda venda;
        venda.Cabecalho()->Tipodav = tipoDav;
        TColItens &itens = *venda.Itens();
        EXPECT_EQ(itens.TotalLiquido(), 0);
        itens.Adicionar(item(10, 3, 0, 1));
        EXPECT_DOUBLE_EQ(itens.TotalLiquido(), 33.00);
        EXPECT_DOUBLE_EQ(venda.Cabecalho()->Totalpedido, 33.00);

        auto cancelado = item(100, 1);
        cancelado->Status = TStatusItem::tsCancelado;
        itens.Adicionar(cancelado);
        EXPECT_EQ(itens.QtdDeItens(), 2);
        EXPECT_EQ(itens.ItensCancelados(), 1);
        EXPECT_DOUBLE_EQ(itens.TotalBruto(), 30);
        EXPECT_DOUBLE_EQ(itens.TotalAcrescimo(), 3);
        EXPECT_DOUBLE_EQ(itens.TotalLiquido(), 33.00);

        itens.Remover(itens.getItem(0));
        EXPECT_EQ(itens.TotalLiquido(), 0);
        EXPECT_EQ(venda.Cabecalho()->Totalpedido, 0);
    }
}

TEST(TColItensTest, SequencialRecomecaDepoisDeLimpar)
{
    TVenda venda;
    TColItens &itens = *venda.Itens();
    EXPECT_EQ(itens.NumeroSequencial(), 1);
    EXPECT_EQ(itens.NumeroSequencial(), 2);
    EXPECT_EQ(itens.NumeroSequencial(), 3);
    auto guardado = item(1, 1);
    itens.Adicionar(guardado);
    itens.LimpaItens();
    EXPECT_EQ(itens.NumeroSequencial(), 1);
    EXPECT_EQ(itens.QtdDeItens(), 0);
    EXPECT_EQ(guardado->PrecoVenda, 1); // the list owns no item alone
}

TEST(TColItensTest, BuscasDevolvemOUltimoQueCombina)
{
    TVenda venda;
    TColItens &itens = *venda.Itens();
    EXPECT_EQ(itens.getItem(u"000001"_s, u"0000"_s, 0), nullptr);
    EXPECT_THROW(itens.getItem(0), EBase);

    auto g1 = item(1, 1);
    g1->Produto = produto(u"000001"_s);
    g1->EstoqueVariacao = grade(u"0001"_s);
    g1->Sequencial = 7;
    g1->IdItem(11);
    auto g2 = item(1, 1);
    g2->Produto = g1->Produto;
    g2->EstoqueVariacao = grade(u"0002"_s);
    g2->Sequencial = 7;
    g2->IdItem(12);
    g2->SequencialKit = 4;
    itens.Adicionar(g1);
    itens.Adicionar(g2);

    EXPECT_EQ(itens.getItem(u"000001"_s, u"0002"_s, 0), g2);
    EXPECT_EQ(itens.getItem(u"000001"_s, u"0001"_s, 0), g1);
    EXPECT_EQ(itens.getItem(u"000001"_s, u"0000"_s, 0), g2);
    EXPECT_EQ(itens.getItem(u"000001"_s, u"0000"_s, 11), g1);
    EXPECT_EQ(itens.getItem(u"000002"_s, u"0000"_s, 0), nullptr);
    EXPECT_EQ(itens.getItemBySequencial(7), g2);
    EXPECT_EQ(itens.getItemByIDItem(11), g1);
    EXPECT_EQ(itens.getItemDeKit(4, u"000001"_s, u"0002"_s), g2);
    EXPECT_EQ(itens.getItemDeKit(4, u"000001"_s, u"0000"_s), nullptr);
    g2->Produto = produto(u"000001"_s);
    g2->Produto->Controlelote = u"S"_s;
    EXPECT_EQ(itens.getItemDeKit(4, u"000001"_s, u"0000"_s), g2);

    g1->Alterado = g2->Alterado = true;
    itens.NormalizaItens();
    EXPECT_FALSE(g1->Alterado || g2->Alterado);
}

class TProcessadorDeTeste : public ITipoVenda
{
public:
    void ProcessarItem(TVenda &, const std::shared_ptr<TItem> &pItem) override
    {
        itens.append(pItem);
    }
    void ProcessarVenda(TVenda &) override
    {
        if (falha)
            throw EBase(u"Sem estoque."_s);
    }
    QString GetNumeroDAV(TVenda &) override { return u"1"_s; }

    QList<std::shared_ptr<TItem>> itens;
    bool falha = false;
};

TEST(TVendaTest, ReinicioNumerosEProcessador)
{
    auto processador = std::make_shared<TProcessadorDeTeste>();
    bool chamado = false;
    TVenda venda(tpDavOrcamento, processador, [&] { chamado = true; });
    EXPECT_EQ(venda.Cabecalho()->Tipodocto, u"55"_s);
    ASSERT_TRUE(venda.AposGravarCabecalho());
    venda.AposGravarCabecalho()();
    EXPECT_TRUE(chamado);

    venda.pLimpaTudo(tpDavFaturado);
    EXPECT_EQ(venda.Cabecalho()->Tipodocto, u"55"_s);
    venda.pLimpaTudo(tpPedido);
    EXPECT_EQ(venda.Cabecalho()->Tipodocto, TPedidoc().Tipodocto);
    EXPECT_EQ(venda.Tipo(), processador);
    EXPECT_NE(venda.MunicipioNFSe(), nullptr);
    EXPECT_EQ(*venda.MunicipioNFSe(), TMunicipionfse());

    auto i = item(1, 1);
    venda.AdicionarItem(i);
    EXPECT_EQ(processador->itens.value(0), i);
    EXPECT_TRUE(venda.Finalizar());

    processador->falha = true;
    try {
        venda.Finalizar();
        FAIL();
    } catch (const EBase &e) {
        EXPECT_EQ(e.Message(), u"Foram detectadas inconsistências na venda.\rSem estoque."_s);
    }

    venda.Cabecalho()->Id_davpv = u"123"_s;
    venda.Cabecalho()->Codpedido = u"00000045"_s;
    venda.Gravada = true;
    venda.Autentica();
    EXPECT_EQ(venda.CodigoDAV(), u"123"_s);
    EXPECT_EQ(venda.CodigoPedido(), u"00000045"_s);
    venda.Gravada = false;
    venda.Autentica();
    EXPECT_TRUE(venda.CodigoDAV().isEmpty());
    EXPECT_TRUE(venda.CodigoPedido().isEmpty());
}

} // namespace
