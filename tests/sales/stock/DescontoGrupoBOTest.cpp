#include "sales/stock/DescontoGrupoBO.h"

#include "catalog/products/UProduto.h"
#include "core/data/Util.Conexao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/UVenda.h"
#include "sales/UVendaNF.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TProdutoSimplificado produto(double pPreco, double pQuantidade)
{
    TProdutoSimplificado p;
    p.CodProd = u"000001"_s;
    p.PrecoVenda = pPreco;
    p.Quantidade = pQuantidade;
    return p;
}

TEST(TDescontoGrupoBOTest, RateioDoDescontoDoCabecalho)
{
    // 10 / 66.66 is 15.0015 %, cut to 15.00: 4.9995 each and the 0.001 left to the first.
    TColProdutoSimplificado produtos;
    produtos.PAdiciona(produto(33.33, 1));
    produtos.PAdiciona(produto(33.33, 1));
    TDescontoGrupoBO::RateiaDescontoCabecalho(produtos, 10);
    EXPECT_NEAR(produtos[0].Desconto, 4.9995 + 0.001, 1e-9);
    EXPECT_NEAR(produtos[1].Desconto, 4.9995, 1e-9);
    EXPECT_NEAR(produtos.retornaTotalDesconto(), 10, 1e-9);

    TColProdutoSimplificado pouco;
    pouco.PAdiciona(produto(33.33, 1));
    TDescontoGrupoBO::RateiaDescontoCabecalho(pouco, 0.0009);
    EXPECT_EQ(pouco[0].Desconto, 0);
}

TEST(TDescontoGrupoBOTest, GradeExibida)
{
    for (const QString &vazia : {u""_s, u"0"_s, u"00"_s, u"000"_s, u"0000"_s, u" "_s})
        EXPECT_EQ(TProdutoSimplificado::GradeExibida(vazia), u"0000 - GRADE PADRÃO"_s);
    EXPECT_EQ(TProdutoSimplificado::GradeExibida(u"0001"_s), u"0001"_s);
}

/// Group 001 allows 10 %; product 000001 belongs to it, 000002 to a group without maximum.
class TDescontoGrupoBODoBancoTest : public ::testing::Test
{
protected:
    TDescontoGrupoBODoBancoTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        banco.Executa({
            u"UPDATE OR INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, DESCONTOMAXIMOGRUPO) "
            "VALUES ('001', 'ROUPAS', 10) MATCHING (CODGRUPO)"_s,
            u"UPDATE OR INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, DESCONTOMAXIMOGRUPO) "
            "VALUES ('002', 'LIVRE', 0) MATCHING (CODGRUPO)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) "
            "VALUES ('000001', 'CAMISA', '001') MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) "
            "VALUES ('000002', 'LIVRO', '002') MATCHING (CODPROD)"_s,
        });
        defineParametro(2);
    }
    ~TDescontoGrupoBODoBancoTest() override
    {
        TParametrosBO::DestroyInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    void defineParametro(int pValor)
    {
        banco.Executa({u"UPDATE PARAFAT SET ULTRAPASSARDESCONTOMAXIMOGRUPO = %1"_s.arg(pValor),
                       u"INSERT INTO PARAFAT (ULTRAPASSARDESCONTOMAXIMOGRUPO) SELECT %1 FROM "
                       "RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)"_s.arg(pValor)});
        TParametrosBO::DestroyInstancia();
    }
    std::shared_ptr<TItem> item(const QString &pProduto, double pPreco, double pQuantidade,
                                double pDesconto)
    {
        auto i = std::make_shared<TItem>();
        i->Produto = std::make_shared<TProduto>();
        i->Produto->Codprod = pProduto;
        i->PrecoVenda = pPreco;
        i->Quantidade = pQuantidade;
        i->Desconto = pDesconto;
        return i;
    }

    TBancoModelo banco;
};

TEST_F(TDescontoGrupoBODoBancoTest, ItensAcimaDoMaximoDoGrupo)
{
    const TDescontoGrupoBO bo(TConexao::get().getConn());
    TVenda venda;
    venda.Itens()->Adicionar(item(u"000001"_s, 50, 2, 5.002)); // 10.004 against 10.00
    venda.Itens()->Adicionar(item(u"000002"_s, 50, 2, 40));    // no maximum
    // Rounded to two places the item stays within its limit ...
    EXPECT_FALSE(bo.VerificaDesconto(*venda.Itens(), 0));
    // ... which a header discount of 1 breaks.
    const auto comCabecalho = bo.VerificaDesconto(*venda.Itens(), 1);
    ASSERT_TRUE(comCabecalho);
    ASSERT_EQ(comCabecalho->size(), 1);
    EXPECT_EQ(comCabecalho->at(0).CodProd, u"000001"_s);
    EXPECT_EQ(comCabecalho->at(0).Grade, u"0000 - GRADE PADRÃO"_s);

    // The product checks do not round.
    TColProdutoSimplificado produtos;
    TProdutoSimplificado p = produto(50, 2);
    p.Desconto = 10.004;
    produtos.PAdiciona(p);
    EXPECT_TRUE(bo.VerificaDesconto(produtos));
    EXPECT_EQ(bo.retornaDescontoMax(u"2"_s), 100);
    EXPECT_EQ(bo.retornaDescontoMax(u"1"_s), 10);
    EXPECT_FALSE(bo.VerificaDesconto(p, 44.9));
    EXPECT_TRUE(bo.VerificaDesconto(p, 45));

    defineParametro(0);
    EXPECT_FALSE(bo.VerificaDesconto(*venda.Itens(), 1));
    EXPECT_FALSE(bo.VerificaDesconto(produtos));
}

TEST_F(TDescontoGrupoBODoBancoTest, NotasDoFaturamento)
{
    // Two invoices of 100 in items each; the second is a service one, counted by its own total.
    const TDescontoGrupoBO bo(TConexao::get().getConn());
    TVendaNF produto, servico;
    servico.TipoNF = TTipoNF::nfeServico;
    produto.Itens()->Adicionar(item(u"000001"_s, 50, 2, 0)); // allows 10
    servico.Itens()->Adicionar(item(u"000002"_s, 50, 2, 0)); // no maximum
    TColVendaNF notas;
    notas.Adiciona(&produto);
    notas.Adiciona(&servico);

    struct Caso
    {
        double totalNFe, totalNFSe;
        bool acima;
    };
    // What the totals fall short of 200 is spread half and half.
    for (const Caso &caso : {Caso{100, 100, false}, // no discount
                             Caso{110, 100, false}, // a surcharge
                             Caso{90, 90, false},   // 10 of 10 allowed
                             Caso{85, 90, true}}) { // 12.5
        SCOPED_TRACE(caso.totalNFe);
        produto.TotalNFe = caso.totalNFe;
        servico.TotalNFSe = caso.totalNFSe;
        const auto acima = bo.VerificaDesconto(notas);
        ASSERT_EQ(acima.has_value(), caso.acima);
        if (acima) {
            ASSERT_EQ(acima->size(), 1);
            EXPECT_EQ(acima->at(0).CodProd, u"000001"_s);
            EXPECT_NEAR(acima->at(0).Desconto, 12.5, 1e-9);
        }
    }

    defineParametro(0);
    EXPECT_FALSE(bo.VerificaDesconto(notas));
    EXPECT_FALSE(bo.VerificaDesconto(TColVendaNF()));
}

} // namespace
