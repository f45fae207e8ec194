#include "sales/model/UVendaPerdidaDao.h"

#include "platform/EBase.h"
#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TVendaPerdidaDaoTest : public TProdutoDeTeste
{
protected:
    void SetUp() override
    {
        TProdutoDeTeste::SetUp();
        produto(u"000001"_s);
        produto(u"000002"_s);
        executa(u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"_s);
    }
    static TVendaPerdida perdida(const QString &pCodProd, double pPerdida)
    {
        TVendaPerdida registro;
        registro.codEmpresa = u"01"_s;
        registro.codPedido = u"00000100"_s;
        registro.codCliente = u"00000001"_s;
        registro.codProd = pCodProd;
        registro.codGrade = u"0000"_s;
        registro.dataPedido = QDateTime(QDate(2024, 3, 10), QTime());
        registro.dataFatura = QDateTime(QDate(2024, 3, 12), QTime());
        registro.valorUnitario = 2.5;
        registro.qtdePedida = 10;
        registro.qtdeAtendida = 10 - pPerdida;
        registro.qtdePerdida = pPerdida;
        return registro;
    }
    TVendaPerdidaDao dao() { return TVendaPerdidaDao(conexao()); }
};

TEST_F(TVendaPerdidaDaoTest, GravarDuasVezesDeixaUmaLinha)
{
    TVendaPerdida registro = perdida(u"000001"_s, 4);
    EXPECT_TRUE(dao().salvar(&registro));
    registro.qtdePerdida = 3;
    EXPECT_TRUE(dao().salvar(&registro));
    EXPECT_EQ(consulta(u"SELECT QTDEPERDIDA FROM VENDAPERDIDA"_s), QStringList{u"3"_s});

    const TVendaPerdida nada = perdida(u"000002"_s, 0);
    EXPECT_FALSE(dao().salvar(&nada));
    EXPECT_FALSE(dao().salvar(nullptr));

    const auto lido = dao().getVendaPerdida(u"01"_s, u"00000100"_s, u"00000001"_s,
                                            u"000001"_s, u"0000"_s);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->nomeCliente, u"MARIA"_s);
    EXPECT_EQ(lido->nomeGrade, u"GRADE PADRÃO"_s);
    EXPECT_EQ(lido->totalItem, 7.5);
    EXPECT_TRUE(dao().verificaSePedidoTemVendaPerdida(u"01"_s, u"00000100"_s, u"00000001"_s));

    registro.ExcluiItem = true;
    EXPECT_TRUE(dao().salvar(&registro));
    EXPECT_TRUE(consulta(u"SELECT QTDEPERDIDA FROM VENDAPERDIDA"_s).isEmpty());
}

TEST_F(TVendaPerdidaDaoTest, ListaEFiltro)
{
    ASSERT_TRUE(dao().salvar(TColVendaPerdida{{perdida(u"000001"_s, 4),
                                               perdida(u"000002"_s, 1)}}));
    const auto lista =
        dao().retornaListaDeVendasPerdidas(u"01"_s, u"00000100"_s, u"00000001"_s);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista.first().first, u"0000010000"_s);
    EXPECT_EQ(lista.first().second.qtdePerdida, 4.0);

    EXPECT_EQ(dao().obterDados(nullptr)->size(), 2);
    TFiltroVendaPerdida filtro;
    EXPECT_EQ(dao().obterDados(&filtro)->size(), 2);
    EXPECT_EQ(dao().obterDados(&filtro)->first().nomeCliente, u"00000001-MARIA"_s);
    filtro.codProd = u"000002"_s;
    filtro.dataIni = u"01/03/2024"_s;
    filtro.dataFim = u"  /  /    "_s; // an empty date mask: no period
    EXPECT_EQ(dao().obterDados(&filtro)->size(), 1);
    filtro.dataFim = u"11/03/2024"_s;
    EXPECT_EQ(dao().obterDados(&filtro)->size(), 1); // document date 10/03
    filtro.tipoData = u"Faturamento"_s;               // invoiced 12/03
    EXPECT_FALSE(dao().obterDados(&filtro).has_value());

    EXPECT_TRUE(dao().deletaPedidoComVendasPerdidas(u"01"_s, u"00000100"_s, u"00000001"_s));
    EXPECT_FALSE(dao().deletaPedidoComVendasPerdidas(u"01"_s, u"00000100"_s, u"00000001"_s));
}

} // namespace
