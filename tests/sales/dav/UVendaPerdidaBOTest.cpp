#include "sales/dav/UVendaPerdidaBO.h"

#include "catalog/products/UProduto.h"
#include "tests/sales/dav/VendaDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TVendaPerdidaBOTest : public TVendaDeTeste
{
protected:
    TProduto produtoDe(const QString &pCodigo, const QString &pGradePesquisa = QString())
    {
        TProduto p;
        p.Codprod = pCodigo;
        p.Descricao = u"PRODUTO "_s + pCodigo;
        p.CodGradePesquisa = pGradePesquisa;
        return p;
    }
};

} // namespace

TEST_F(TVendaPerdidaBOTest, QuantidadePerdidaPorProdutoEGrade)
{
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    TVendaPerdidaBO bo(conexao());
    const TProduto p = produtoDe(u"000001"_s);

    auto lista = bo.ControlaQtdePerdida(*venda, p, u"UN"_s, u"1"_s, 4, 0, 5, 3, false, false);
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->size(), 1);
    const TVendaPerdida &v = lista->at(0);
    EXPECT_DOUBLE_EQ(v.qtdePedida, 5);
    EXPECT_DOUBLE_EQ(v.qtdeAtendida, 3);
    EXPECT_DOUBLE_EQ(v.qtdePerdida, 2);
    EXPECT_DOUBLE_EQ(v.qtdeDisponivel, 3);
    EXPECT_DOUBLE_EQ(v.totalItem, 20);
    EXPECT_EQ(v.codGrade, u"0001"_s);
    EXPECT_EQ(v.codEmpresa, u"01"_s);

    // Negative stock counts as none; the same product and grade twice keeps the first.
    *venda->Cabecalho()->VendaPerdida = *lista;
    lista = bo.ControlaQtdePerdida(*venda, p, u"UN"_s, u"1"_s, 4, 0, 5, -2, false, false);
    ASSERT_EQ(lista->size(), 1);
    EXPECT_DOUBLE_EQ(lista->at(0).qtdePerdida, 2);
    lista = bo.ControlaQtdePerdida(*venda, produtoDe(u"000002"_s), u"UN"_s, u"1"_s, 4, 0, 5, -2,
                                   false, false);
    ASSERT_EQ(lista->size(), 2);
    EXPECT_DOUBLE_EQ(lista->at(1).qtdePerdida, 5);

    // Enough stock drops the entry; without a header list there is nothing to answer.
    lista = bo.ControlaQtdePerdida(*venda, p, u"UN"_s, u"1"_s, 4, 0, 3, 5, false, false);
    ASSERT_TRUE(lista);
    EXPECT_TRUE(lista->isEmpty());
    venda->Cabecalho()->VendaPerdida->clear();
    EXPECT_FALSE(bo.ControlaQtdePerdida(*venda, p, u"UN"_s, u"1"_s, 4, 0, 3, 5, false, false));
}

TEST_F(TVendaPerdidaBOTest, GravaSoComConfirmacao)
{
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    TVendaPerdidaBO bo(conexao());
    TMensagensGravadas mensagens;
    EXPECT_TRUE(bo.GravarQtdePerdida(*venda)); // nothing to keep: no question
    EXPECT_TRUE(mensagens.perguntas().isEmpty());

    *venda->Cabecalho()->VendaPerdida = *bo.ControlaQtdePerdida(
        *venda, produtoDe(u"000001"_s), u"UN"_s, u"1"_s, 4, 0, 5, 3, false, false);
    mensagens.respondePerguntas({false, true});
    EXPECT_FALSE(bo.GravarQtdePerdida(*venda));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM VENDAPERDIDA"_s), QStringList{u"0"_s});
    EXPECT_TRUE(bo.GravarQtdePerdida(*venda)) << mensagens.alertas().join(u'|').toStdString();
    EXPECT_EQ(mensagens.perguntas().value(0),
              u"Os itens abaixo foram registrados como venda perdida:\r000001-PRODUTO 000001 - "
              "Grade: 0001\r\rE sistema está configurado para validar quantidade perdida,deseja "
              "gravar essa informação para futura pesquisa?"_s);
    EXPECT_EQ(consulta(u"SELECT CODPEDIDO, CODPROD, QTDEPERDIDA FROM VENDAPERDIDA"_s),
              QStringList{u"00000100|000001|2"_s});
    EXPECT_TRUE(bo.ExcluirQtdePerdida(*venda));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM VENDAPERDIDA"_s), QStringList{u"0"_s});
}
