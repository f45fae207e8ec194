#include "sales/model/ItemBO.h"

#include "core/data/Util.Conexao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/UVenda.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UPedidoiDaoImpl.h"
#include "sales/model/UPrdncadDao.h"
#include "tax/engine/UImposto.h"
#include "tax/engine/UImpostoBO.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<TProduto> produtoItemBO(const QString &pCodigo)
{
    auto produto = std::make_shared<TProduto>();
    produto->Codprod = pCodigo;
    produto->Preco = 12;
    produto->Cfopdentrouf = u"5102"_s;
    produto->Cfopforauf = u"6102"_s;
    produto->PercPadraoDiferimento = 40;
    return produto;
}

/// A fresh copy of the template with the item business object, the tax engine and the
/// parameters made on it.
class TItemBOTest : public ::testing::Test
{
protected:
    TItemBOTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        limpaSingletons();
        venda.Cabecalho()->Filial->Codempresa = u"01"_s;
        venda.Cabecalho()->Filial->Estado = u"SC"_s;
        venda.Cabecalho()->Cliente->Codcliente = u"000001"_s;
        venda.Cabecalho()->Cliente->Estado = u"SC"_s;
        venda.Cabecalho()->Tipopedido = u"55"_s;
        venda.Cabecalho()->Codpedido = u"00000077"_s;
        venda.Cabecalho()->TipoVenda->Codtvenda = u"AV"_s;
    }
    ~TItemBOTest() override
    {
        limpaSingletons();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    static void limpaSingletons()
    {
        TItemBO::destruirInstancia();
        TImpostoBO::destruirInstancia();
        TParametrosBO::DestroyInstancia();
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    TItemBO &bo() { return TItemBO::getInstancia(conexao(), u"01"_s); }

    std::shared_ptr<TItem> itemDaVenda(double pQtd, double pPreco)
    {
        auto item = std::make_shared<TItem>();
        item->Venda = &venda;
        item->Produto = produtoItemBO(u"000010"_s);
        item->Quantidade = pQtd;
        item->PrecoVenda = pPreco;
        return item;
    }

    TBancoModelo banco;
    TVenda venda;
};

TEST_F(TItemBOTest, InstanciaUnicaFicaComAPrimeiraFilial)
{
    TItemBO &primeira = TItemBO::getInstancia(conexao(), u"01"_s);
    TItemBO &segunda = TItemBO::getInstancia(conexao(), u"02"_s);
    EXPECT_EQ(&primeira, &segunda);
    EXPECT_EQ(segunda.EmpresaLogada(), u"01"_s);
}

TEST_F(TItemBOTest, ItemDaVendaViraItemGravado)
{
    std::shared_ptr<TItem> item = itemDaVenda(2, 10);
    item->Desconto = 1;
    item->Acrescimo = 0.5;
    item->Sequencial = 4;
    item->IdItem(31);
    item->Impostos()->CFOP = u"5405"_s;
    item->Impostos()->ICMS.CST = u"000"_s;
    item->Impostos()->ICMS.Aliquota = 17;
    item->Impostos()->PIS.CST = u"01"_s;
    item->Impostos()->IPI.CodEnq = u"999"_s;

    TPedidoi gravado = bo().getItem(*item, false);
    EXPECT_EQ(gravado.Totalitem, 19);
    EXPECT_EQ(gravado.Totalrateado, 19);
    EXPECT_EQ(gravado.Qtdeunidpadrao, 2); // no sale unit
    EXPECT_EQ(gravado.Precotabela, 12);
    EXPECT_EQ(gravado.CodEmpresa, u"01"_s);
    EXPECT_EQ(gravado.Tipopedido, u"55"_s);
    EXPECT_EQ(gravado.Codpedido, u"00000077"_s);
    EXPECT_EQ(gravado.CodCliente, u"000001"_s);
    EXPECT_EQ(gravado.Codtvenda, u"AV"_s);
    EXPECT_EQ(gravado.Cfop, u"5102"_s); // same state: the product's in-state CFOP
    EXPECT_EQ(gravado.Codtribut, u"000"_s);
    EXPECT_EQ(gravado.Aliqicm, 17);
    EXPECT_EQ(gravado.Cstpis, u"01"_s);
    EXPECT_EQ(gravado.CodEnqIPI, u"999"_s);
    EXPECT_EQ(gravado.Codgrade, u"0000"_s); // standard grade
    EXPECT_EQ(gravado.PercDiferim, 40);
    EXPECT_EQ(gravado.Sequencia, 4);
    EXPECT_EQ(gravado.Id_item, 31);
    EXPECT_EQ(gravado.Produto, item->Produto); // the same product object

    // Another state takes the out-of-state CFOP, whatever the tax CFOP says.
    venda.Cabecalho()->Cliente->Estado = u"PR"_s;
    EXPECT_EQ(bo().getItem(*item, false).Cfop, u"6102"_s);
    // Without a product CFOP the tax one stays.
    item->Produto->Cfopforauf.clear();
    EXPECT_EQ(bo().getItem(*item, false).Cfop, u"5405"_s);

    // A sale unit of factor 12 sold 3 times moves 36 in the stock unit.
    TProdunid caixa;
    caixa.Unidade = u"CX"_s;
    caixa.Fatorconversao = 12;
    item->Produto->ProdutoUnidade = caixa;
    item->Quantidade = 3;
    gravado = bo().getItem(*item, false);
    EXPECT_EQ(gravado.Quantidade, 3);
    EXPECT_EQ(gravado.Qtdeunidpadrao, 36);

    TItem semVenda;
    try {
        bo().getItem(semVenda, false);
        FAIL();
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Erro ao preparar item de pedido.\r"_s));
    }
}

TEST_F(TItemBOTest, DiferimentoDoCst51AoCarregar)
{
    struct Caso
    {
        const char *cst;
        double percGravado;
        double esperado;
    };
    // The product's default of 40 when nothing was stored; the stored one otherwise; a CST other
    // than 51 leaves the deferral alone.
    const Caso casos[] = {{"051", 0, 40}, {"051", 33.33, 33.33}, {"000", 33.33, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cst);
        TPedidoi gravado;
        gravado.CodEmpresa = u"01"_s;
        gravado.Produto = produtoItemBO(u"000010"_s);
        gravado.Codtribut = QString::fromLatin1(c.cst);
        gravado.PercDiferim = c.percGravado;
        gravado.Vlrbaseicmsst = 10.005;
        gravado.Cancelado = u"S"_s;
        const std::shared_ptr<TItem> item = bo().getItem(gravado, false);
        EXPECT_DOUBLE_EQ(item->Impostos()->ICMS.PercDiferimento, c.esperado);
        EXPECT_EQ(item->Impostos()->ICMS.BaseICMSST, 10.01);
        EXPECT_EQ(item->Status, TStatusItem::tsCancelado);
        EXPECT_TRUE(item->Gravado);
    }
    // A row without product gives an item with the id alone.
    TPedidoi semProduto;
    semProduto.Id_item = 9;
    semProduto.Produto->Codprod.clear();
    semProduto.Quantidade = 5;
    const std::shared_ptr<TItem> item = bo().getItem(semProduto, false);
    EXPECT_EQ(item->IdItem(), 9);
    EXPECT_EQ(item->Quantidade, 0);
}

TEST_F(TItemBOTest, ItensDaVendaPdvEDoDavpv)
{
    auto itens = std::make_shared<TColPedidoi>();
    const double rateados[] = {18, 7};
    const double padrao[] = {2, 0};
    for (int i = 0; i < 2; ++i) {
        TPedidoi p;
        p.CodEmpresa = u"01"_s;
        p.Produto = produtoItemBO(u"00001"_s + QString::number(i));
        p.Quantidade = 2;
        p.Precounit = 10;
        p.Totalrateado = rateados[i];
        p.Qtdeunidpadrao = padrao[i];
        p.Sequencia = i == 0 ? 7 : 0;
        itens->append(p);
    }
    TPedidoi cancelado = itens->at(0);
    cancelado.Cancelado = u"S"_s;
    cancelado.Sequencia = 9;
    itens->insert(1, cancelado);
    venda.Cabecalho()->Itens = itens;
    venda.Cabecalho()->TipoVenda->Descperc = 5;
    venda.Cabecalho()->TruncaValor = 1;

    // A point-of-sale sale of a discount type: apportioned total over the standard quantity.
    std::shared_ptr<TColItens> lidos = bo().getItensDoPedido(venda, false, true);
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->QtdDeItens(), 2);
    EXPECT_EQ(lidos->getItem(0)->PrecoVenda, 9);
    EXPECT_EQ(lidos->getItem(1)->PrecoVenda, 0); // standard quantity 0
    EXPECT_EQ(lidos->getItem(0)->Venda, &venda);
    EXPECT_TRUE(lidos->getItem(0)->TruncaValorItem);
    EXPECT_EQ(lidos->NumeroSequencial(), 8); // the largest stored, 7, plus one

    // The flag does not outlive the load.
    EXPECT_EQ(bo().getItem(itens->at(0), false)->PrecoVenda, 10);

    // A DAV sale whose last item has no number is renumbered from 0; cancelled ones kept.
    venda.Cabecalho()->Id_davpv = u"123"_s;
    lidos = bo().getItensDoPedido(venda, false, false);
    ASSERT_EQ(lidos->QtdDeItens(), 3);
    EXPECT_EQ(lidos->getItem(0)->PrecoVenda, 10);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lidos->getItem(i)->Sequencial, i);
    EXPECT_EQ(lidos->NumeroSequencial(), 10); // still the largest stored, 9

    TPedidoc vazio;
    vazio.Itens.reset();
    EXPECT_FALSE(bo().getItensDoPedido(vazio, false));
    const std::shared_ptr<TColItens> doCabecalho = bo().getItensDoPedido(*venda.Cabecalho(), false);
    ASSERT_EQ(doCabecalho->QtdDeItens(), 3);
    EXPECT_EQ(doCabecalho->Venda(), nullptr);
    EXPECT_EQ(doCabecalho->NumeroSequencial(), 10);
}

TEST_F(TItemBOTest, DescricaoLivreSegueOEstadoDoItem)
{
    std::shared_ptr<TItem> item = itemDaVenda(1, 5);
    item->IdItem(3);
    item->DescricaoLivre = QString(80, u'x');
    const TPrdncadDao dao(conexao());
    const auto linha = [&] {
        return dao.FRetorna(u"01"_s, u"55"_s, u"00000077"_s, u"000010"_s, 3);
    };

    EXPECT_TRUE(bo().GravaProdutoNaoCadastrado(venda.Cabecalho().get(), item.get()));
    ASSERT_TRUE(linha());
    EXPECT_EQ(linha()->Linha1, QString(50, u'x'));
    EXPECT_EQ(linha()->Desclivre, QString(80, u'x'));

    item->Status = TStatusItem::tsAlterado;
    item->DescricaoLivre = u"Parafuso sextavado ½\""_s;
    EXPECT_TRUE(bo().GravaProdutoNaoCadastrado(venda.Cabecalho().get(), item.get()));
    EXPECT_EQ(linha()->Desclivre, u"Parafuso sextavado ½\""_s);
    // The stored text comes back on the next save of the item.
    EXPECT_EQ(bo().getItem(*item, false).DescricaoLivre, u"Parafuso sextavado ½\""_s);

    item->Status = TStatusItem::tsNenhum;
    EXPECT_FALSE(bo().GravaProdutoNaoCadastrado(venda.Cabecalho().get(), item.get()));
    item->Status = TStatusItem::tsCancelado;
    EXPECT_TRUE(bo().GravaProdutoNaoCadastrado(venda.Cabecalho().get(), item.get()));
    EXPECT_FALSE(linha());
    // Changed without a row: inserted.
    item->Status = TStatusItem::tsAlterado;
    EXPECT_TRUE(bo().GravaProdutoNaoCadastrado(venda.Cabecalho().get(), item.get()));
    EXPECT_TRUE(linha());

    EXPECT_FALSE(bo().GravaProdutoNaoCadastrado(nullptr, item.get()));
    EXPECT_FALSE(bo().GravaProdutoNaoCadastrado(venda.Cabecalho().get(), nullptr));
}

TEST_F(TItemBOTest, SituacaoTributariaDoProduto)
{
    banco.Executa({u"UPDATE OR INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS) VALUES ('90', '1') "
                   "MATCHING (CODTRIBUT)"_s,
                   u"UPDATE OR INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS) VALUES ('40', '0') "
                   "MATCHING (CODTRIBUT)"_s,
                   u"DELETE FROM CST WHERE CODTRIBUT = '77'"_s});
    struct Caso
    {
        const char *tipo, *subst;
        double aliquota;
        const char *codtribut, *esperado;
    };
    const Caso casos[] = {
        {"S", "S", 18, "", "S"},  {"P", "S", 18, "", "F"},   {"P", "N", 18, "", "T"},
        {"P", "N", 0, "", "I"},   {"P", "N", 0, "90", "N"},  {"P", "N", 0, "40", "I"},
        {"P", "N", 0, "77", "I"}, {"P", "N", -1, "90", "I"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.subst + c.codtribut);
        TProduto produto;
        produto.Tipoprod = QString::fromLatin1(c.tipo);
        produto.Substrib = QString::fromLatin1(c.subst);
        produto.Aliqicmsreg00 = c.aliquota;
        produto.Codtribut00 = QString::fromLatin1(c.codtribut);
        EXPECT_EQ(bo().SituacaoTributariaDoProduto(produto), QString::fromLatin1(c.esperado));
    }
}

TEST_F(TItemBOTest, GravaAtualizaEApagaItens)
{
    std::shared_ptr<TItem> item = itemDaVenda(2, 10);
    item->Sequencial = 1;
    TPedidoi gravado = bo().getItem(*item, false);
    bo().InsereItem(gravado);
    EXPECT_GT(gravado.Id_item, 0);
    TPedidoi segundo = gravado;
    segundo.Sequencia = 2;
    bo().InsereItem(segundo);
    EXPECT_EQ(segundo.Id_item, gravado.Id_item + 1);

    EXPECT_TRUE(bo().ItemJaGravado(u"01"_s, u"55"_s, u"00000077"_s, u"000010"_s, u"0000"_s, 1,
                                   gravado.Id_item));
    gravado.Quantidade = 5;
    bo().AtualizaItem(gravado);
    const TPedidoiDaoImpl dao(conexao());
    EXPECT_EQ(dao.RetornaItem(gravado)->Quantidade, 5);

    // Not stored: nothing is written.
    TPedidoi outro = gravado;
    outro.Id_item = 999;
    bo().AtualizaItem(outro);
    EXPECT_FALSE(dao.RetornaItem(outro));

    bo().DeletaItem(gravado);
    EXPECT_FALSE(bo().ItemJaGravado(u"01"_s, u"55"_s, u"00000077"_s, u"000010"_s, u"0000"_s, 1,
                                    gravado.Id_item));
    EXPECT_FALSE(bo().RetornaPedidoiVeiculo(nullptr));
    EXPECT_FALSE(bo().RetornaPedidoiVeiculo(&segundo));
}

} // namespace
