#include "sales/model/UEspelhopedidocDaoImpl.h"
#include "sales/model/UEspelhopedidoiDaoImpl.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TEspelhopedidoDaoTest : public ::testing::Test
{
protected:
    TBancoModelo banco;

    static TEspelhopedidoc cabecalho(const QString &pMd5)
    {
        TEspelhopedidoc e;
        e.Codempresa = u"01"_s;
        e.Tipopedido = u"55"_s;
        e.Codpedido = u"00000100"_s;
        e.Codcliente = u"00000001"_s;
        e.Md5 = pMd5;
        return e;
    }
    static TEspelhopedidoi item(int pSequencia, const QString &pMd5)
    {
        TEspelhopedidoi e;
        e.Codempresa = u"01"_s;
        e.Tipopedido = u"55"_s;
        e.Codpedido = u"00000100"_s;
        e.Codprod = u"000001"_s;
        e.Codgrade = u"0000"_s;
        e.Sequencia = pSequencia;
        e.Md5 = pMd5;
        return e;
    }
};

} // namespace

TEST_F(TEspelhopedidoDaoTest, CabecalhoGravaAtualizaEApaga)
{
    const TEspelhopedidocDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao());
    EXPECT_FALSE(dao.FUpdate(cabecalho(u"A"_s))); // no row: nothing inserted either
    EXPECT_FALSE(dao.FRetornaColecao());

    ASSERT_TRUE(dao.FInsere(cabecalho(u"A"_s)));
    TEspelhopedidoc novo = cabecalho(u"B"_s);
    novo.Codcliente = u"00000002"_s;
    EXPECT_TRUE(dao.FUpdate(novo));
    const auto lido = dao.FRetorna(u"01"_s, u"55"_s, u"00000100"_s);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Md5, u"B"_s);
    EXPECT_EQ(lido->Codcliente, u"00000002"_s);

    try {
        dao.FInsere(cabecalho(u"C"_s));
        FAIL();
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Ocorreu um erro ao tentar inserir os dados da "
                                           "TEspelhopedidocDaoImpl.\rMotivo: "_s))
            << e.Message().toStdString();
    }

    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"55"_s, u"00000100"_s));
    EXPECT_FALSE(dao.FDeleta(u"01"_s, u"55"_s, u"00000100"_s));
    EXPECT_TRUE(dao.FInsereColecao(TColEspelhopedidoc()));
}

TEST_F(TEspelhopedidoDaoTest, ItensDiferemPelaSequencia)
{
    const TEspelhopedidoiDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao());
    TColEspelhopedidoi itens;
    itens.PAdiciona(item(1, u"A"_s));
    itens.PAdiciona(item(2, u"B"_s));
    ASSERT_TRUE(dao.FInsereColecao(itens));
    ASSERT_EQ(dao.FRetornaColecao()->size(), 2);

    EXPECT_TRUE(dao.FUpdate(item(2, u"C"_s)));
    EXPECT_EQ(dao.FRetorna(item(2, QString()))->Md5, u"C"_s);
    EXPECT_FALSE(dao.FUpdateColecao(TColEspelhopedidoi{{item(3, u"X"_s)}}));

    EXPECT_TRUE(dao.FDeleta(item(1, QString())));
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"55"_s, u"00000100"_s, u"000001"_s, u"0000"_s, 1));
    EXPECT_TRUE(dao.FRetorna(u"01"_s, u"55"_s, u"00000100"_s, u"000001"_s, u"0000"_s, 2));

    try {
        dao.FInsere(item(2, u"D"_s));
        FAIL();
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"\rOcorreu um erro ao tentar inserir os dados da "
                                           "TEspelhopedidoiDaoImpl.\rMotivo: "_s))
            << e.Message().toStdString();
    }
}
