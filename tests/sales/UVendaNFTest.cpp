#include "sales/UVendaNF.h"

#include "catalog/products/UProduto.h"
#include "finance/payments/classFormaPagamentoPelvora.h"
#include "invoicing/model/UComplnf.h"
#include "invoicing/model/UComplnfe.h"
#include "invoicing/model/UInfoImportacaoNFE.h"
#include "invoicing/model/UNFeCupom.h"
#include "invoicing/model/UNfSaidcCreditoICMS.h"
#include "invoicing/model/UNfsaidiressarcimentost.h"
#include "invoicing/model/URestituicaoicmsstdev.h"
#include "invoicing/model/UTranspnf.h"
#include "platform/EBase.h"
#include "sales/model/UPedidoc.h"
#include "tax/engine/UImposto.h"
#include "tax/engine/UImpostoBO.h"
#include "tests/tax/config/BancoTributario.h"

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

/// A record read before it was set is made empty and kept; one set is the one read.
template<typename T>
void confereRegistroDaNota(TVendaNF &pNota, const std::shared_ptr<T> &(TVendaNF::*pLe)(),
                           void (TVendaNF::*pDefine)(std::shared_ptr<T>))
{
    const std::shared_ptr<T> criado = (pNota.*pLe)();
    ASSERT_TRUE(criado);
    EXPECT_EQ((pNota.*pLe)(), criado);
    auto definido = std::make_shared<T>();
    (pNota.*pDefine)(definido);
    EXPECT_EQ((pNota.*pLe)(), definido);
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

TEST(TVendaNFVendaTest, RegistrosDaNotaGuardados)
{
    TVendaNF nota;
    {
        SCOPED_TRACE("transporte");
        confereRegistroDaNota(nota, &TVendaNF::Transporte, &TVendaNF::Transporte);
    }
    {
        SCOPED_TRACE("complemento");
        confereRegistroDaNota(nota, &TVendaNF::ComplementoNF, &TVendaNF::ComplementoNF);
    }
    {
        SCOPED_TRACE("complemento da NF-e");
        confereRegistroDaNota(nota, &TVendaNF::ComplementoNFe, &TVendaNF::ComplementoNFe);
    }
    {
        SCOPED_TRACE("importacao");
        confereRegistroDaNota(nota, &TVendaNF::InfoImportacao, &TVendaNF::InfoImportacao);
    }
    {
        SCOPED_TRACE("exportacao");
        confereRegistroDaNota(nota, &TVendaNF::InfoExportacao, &TVendaNF::InfoExportacao);
    }
    nota.Transporte()->Placa = u"ABC1D23"_s;
    nota.InfoExportacao()->UfLocEmbarque = u"SP"_s;
    EXPECT_EQ(nota.Transporte()->Placa, u"ABC1D23"_s);
    EXPECT_EQ(nota.InfoExportacao()->UfLocEmbarque, u"SP"_s);

    // The others stay absent until the invoicing gives them, and the sale wrapped has none.
    TVenda venda;
    const TVendaNF sobreVenda(venda);
    EXPECT_FALSE(sobreVenda.FormaPagamento);
    EXPECT_FALSE(sobreVenda.ColPedidos);
    EXPECT_FALSE(sobreVenda.ColCupons);
    EXPECT_FALSE(sobreVenda.RessarcimentoICMSST);
    EXPECT_FALSE(sobreVenda.ApuracaoICMSST);
    EXPECT_FALSE(sobreVenda.ColRestituicaoicmsstdev);
    EXPECT_FALSE(sobreVenda.CreditoICMS);

    nota.ColPedidos = std::make_shared<TColPedidoc>();
    for (const char16_t *codigo : {u"000100", u"000101"}) {
        auto pedido = std::make_shared<TPedidoc>();
        pedido->Codpedido = QString::fromUtf16(codigo);
        nota.ColPedidos->PAdiciona(pedido);
    }
    nota.ColCupons = std::make_shared<TColNFeCupom>();
    TNFeCupom cupom;
    cupom.Codpedido = u"000555"_s;
    nota.ColCupons->PAdiciona(cupom);
    nota.FormaPagamento = std::make_shared<TFormaPagamentoPelvora>();
    nota.FormaPagamento->ValorTotal = 150;
    nota.CreditoICMS = std::make_shared<TNfSaidcCreditoICMS>();
    nota.CreditoICMS->Valor_Credito_ICMS = 12.34;
    nota.ColRestituicaoicmsstdev = std::make_shared<TColRestituicaoicmsstdev>();
    nota.ColRestituicaoicmsstdev->Adiciona(TRestituicaoicmsstdev{});
    nota.RessarcimentoICMSST = std::make_shared<TNfsaidcressarcimentost>();
    nota.ApuracaoICMSST = std::make_shared<TNfsaidcapuracaoicmsst>();
    EXPECT_EQ(nota.ColPedidos->toString(), u"000100, 000101"_s);
    EXPECT_EQ(nota.ColCupons->FRetorna(0).Codpedido, u"000555"_s);
    EXPECT_EQ(nota.FormaPagamento->ValorTotal, 150.0);
    EXPECT_EQ(nota.CreditoICMS->Valor_Credito_ICMS, 12.34);
    EXPECT_EQ(nota.ColRestituicaoicmsstdev->size(), 1);
}

/// The tax engine over the template database, for what reaches it from the invoice's records.
class TVendaNFImpostosTest : public TBancoTributarioTest
{
protected:
    void TearDown() override { TImpostoBO::destruirInstancia(); }
};

TEST_F(TVendaNFImpostosTest, AfrmmDaImportacaoRateadoEntreAsMercadorias)
{
    struct Caso
    {
        const char *nome;
        bool preVenda;
        double afrmm;
        double primeiro, segundo;
    };
    const Caso casos[] = {
        {"importacao", false, 25, 7.5, 17.5},
        {"pre-venda nao rateia", true, 25, 0, 0},
        {"sem AFRMM", false, 0, 0, 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TVendaNF nota(tpPedido, nullptr);
        auto primeiro = itemDaNota(u"0"_s, 30);
        auto servico = itemDaNota(u"S"_s, 50);
        auto segundo = itemDaNota(u"0"_s, 70);
        for (const auto &item : {primeiro, servico, segundo})
            nota.Itens()->Adicionar(item);
        nota.InfoImportacao()->ValorAFRMM = caso.afrmm;

        TImpostoBO::getInstancia(compartilhada(), u"01"_s)
            .RateiaValoresCabecalho(nota.Tributada(), caso.preVenda, false);
        EXPECT_EQ(primeiro->Impostos()->II.AFRMM, caso.primeiro);
        EXPECT_EQ(segundo->Impostos()->II.AFRMM, caso.segundo);
        EXPECT_EQ(servico->Impostos()->II.AFRMM, 0.0);
        EXPECT_EQ(nota.TotalAFRMM(), caso.primeiro + caso.segundo);
    }
}
