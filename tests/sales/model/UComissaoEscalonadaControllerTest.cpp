#include "sales/model/UComissaoEscalonadaController.h"

#include "core/data/Util.Conexao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/UVenda.h"
#include "sales/model/ItemBO.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TComissaoEscalonada faixaComissao(double pInicio, double pFim, double pComissao, int pTipo = 0)
{
    TComissaoEscalonada f;
    f.Tipo_Comissao = pTipo;
    f.Percentual_Desconto_Inicial = pInicio;
    f.Percentual_Desconto_Final = pFim;
    f.Percentual_Comissao = pComissao;
    return f;
}

class TComissaoEscalonadaTest : public ::testing::Test
{
protected:
    TComissaoEscalonadaTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TParametrosBO::DestroyInstancia();
        TItemBO::destruirInstancia();
        banco.Executa(u"DELETE FROM CAD_COMISSAO_ESCALONADA"_s);
    }
    ~TComissaoEscalonadaTest() override
    {
        TParametrosBO::DestroyInstancia();
        TItemBO::destruirInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TComissaoEscalonadaController controller() const
    {
        return TComissaoEscalonadaController(TConexao::get().getConn());
    }
    /// Bands 0–5 → 3 %, 5–10 → 2 %, 10.01–20 → 1.5 % and −1–0 → 4 % (kind 0), 0–100 → 9 % (kind 1).
    void gravaFaixas()
    {
        TColComissaoEscalonada faixas;
        faixas.Adiciona(faixaComissao(0, 5, 3));
        faixas.Adiciona(faixaComissao(5, 10, 2));
        faixas.Adiciona(faixaComissao(10.01, 20, 1.5));
        faixas.Adiciona(faixaComissao(-1, -0.01, 4));
        faixas.Adiciona(faixaComissao(0, 100, 9, 1));
        ASSERT_TRUE(controller().gravaComissoes(&faixas, QString()));
    }

    TBancoModelo banco;
};

TEST_F(TComissaoEscalonadaTest, FaixaPeloDesconto)
{
    TColComissaoEscalonada faixas;
    faixas.Adiciona(faixaComissao(0, 5, 3));
    faixas.Adiciona(faixaComissao(5, 10, 2));
    faixas.Adiciona(faixaComissao(-1, -0.01, 4));
    struct Caso
    {
        double desconto, comissao;
    };
    // Bounds included, the first band in list order wins; a little below zero is still looked
    // up, more than 0.1 below is not.
    const Caso casos[] = {{5, 3}, {7.5, 2}, {10, 2}, {10.01, 0}, {-0.05, 4}, {-0.2, 0}, {0, 3}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.desconto);
        EXPECT_EQ(controller().retornaPercentualDeComissao(c.desconto, 0, faixas), c.comissao);
    }
    // Without a list the bands of the kind are read; none stored gives 0.
    EXPECT_EQ(controller().retornaPercentualDeComissao(5, 0), 0);
}

TEST_F(TComissaoEscalonadaTest, GravaLeEExcluiFaixas)
{
    TColComissaoEscalonada vazia;
    EXPECT_FALSE(controller().gravaComissoes(&vazia, u"1,2"_s));
    EXPECT_FALSE(controller().gravaComissoes(nullptr, QString()));

    gravaFaixas();
    std::optional<TColComissaoEscalonada> todas = controller().retornaComissoes(0);
    ASSERT_TRUE(todas);
    ASSERT_EQ(todas->size(), 5);
    std::sort(todas->begin(), todas->end(),
              [](const auto &a, const auto &b) { return a.Id < b.Id; });
    for (qsizetype i = 1; i < todas->size(); ++i)
        EXPECT_EQ(todas->at(i).Id, todas->at(0).Id + i); // generator values in list order
    EXPECT_EQ(controller().retornaComissoes(1)->size(), 1);
    EXPECT_EQ(controller().retornaPercentualDeComissao(7.5, 0), 2);
    EXPECT_EQ(controller().retornaPercentualDeComissao(7.5, 1), 9);

    // A saved band is matched on its id: changed, not doubled; an exclusion goes in the same save.
    TColComissaoEscalonada mudadas;
    TComissaoEscalonada primeira = todas->at(0);
    primeira.Percentual_Comissao = 3.5;
    mudadas.Adiciona(primeira);
    const QString excluidas =
        QString::number(todas->at(1).Id) + u", "_s + QString::number(todas->at(2).Id);
    EXPECT_TRUE(controller().gravaComissoes(&mudadas, excluidas));
    EXPECT_EQ(controller().retornaComissoes(0)->size(), 3);
    EXPECT_EQ(controller().retornaPercentualDeComissao(4, 0), 3.5);

    EXPECT_FALSE(controller().excluiComissoes(u"  "_s));
    EXPECT_TRUE(controller().excluiComissoes(QString::number(todas->at(4).Id)));
    EXPECT_FALSE(controller().retornaComissoes(1));
}

TEST_F(TComissaoEscalonadaTest, ComissaoComODescontoDoDocumento)
{
    gravaFaixas();
    TVenda venda;
    auto item = std::make_shared<TItem>();
    item->Produto = std::make_shared<TProduto>();
    item->Quantidade = 1;
    item->PrecoVenda = 100;
    item->Venda = &venda;
    venda.Itens()->Adicionar(item);
    auto servico = std::make_shared<TItem>(*item);
    servico->Produto = std::make_shared<TProduto>();
    servico->Produto->Tipoprod = u"S"_s;
    venda.Itens()->Adicionar(servico);

    // Alone among the goods: the whole document discount of 10 is the item's, 10 %.
    EXPECT_DOUBLE_EQ(TComissaoEscalonadaController::percentualDeRateio(*item), 100);
    venda.Cabecalho()->Descontovlr = 10;
    EXPECT_EQ(controller().atualizaComissaoComDescontoDocumento(*item), 2);
    // A net of 89.999 % is cut to 89.99: a discount of 10.01 %.
    venda.Cabecalho()->Descontovlr = 0;
    item->PrecoVenda = 1000;
    item->Desconto = 100.01;
    EXPECT_EQ(controller().atualizaComissaoComDescontoDocumento(*item), 1.5);
    EXPECT_EQ(TItemBO::getInstancia(TConexao::get().getConn(), u"01"_s)
                  .retornaPercentualComissao(item.get()),
              1.5);
    EXPECT_EQ(TItemBO::getInstancia(TConexao::get().getConn(), u"01"_s)
                  .retornaPercentualComissao(nullptr),
              0);

    // Only services or cancelled items: no share, no document discount.
    item->Status = TStatusItem::tsCancelado;
    EXPECT_EQ(TComissaoEscalonadaController::percentualDeRateio(*item), 0);
}

} // namespace
