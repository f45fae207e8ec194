#include "sales/model/UTipoDePedidoUtil.h"

#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TTipoDePedidoUtilTest, LetrasEPalavras)
{
    EXPECT_EQ(TTipoDePedidoUtil::getTipo(u"dav"_s), tpDAV);
    EXPECT_EQ(TTipoDePedidoUtil::getTipo(u"davprevenda"_s), tpDavPreVenda);
    EXPECT_EQ(TTipoDePedidoUtil::getTipo(u"f"_s, false), tpDavFaturado);
    EXPECT_EQ(TTipoDePedidoUtil::getTipo(u"3"_s, true), tpPedido);
    EXPECT_EQ(TTipoDePedidoUtil::getTipo(u"X"_s, false), tpDAV);
    EXPECT_EQ(TTipoDePedidoUtil::getTipo(QString(), false), tpDAV);
    EXPECT_TRUE(TTipoDePedidoUtil::getSigla(tpPedido).isEmpty());
    EXPECT_EQ(TTipoDePedidoUtil::getSigla(tpDavOrcamento), u"O"_s);
    EXPECT_EQ(TTipoDePedidoUtil::getDescricaoAmigavel(tpDavFaturado), u"Pré-venda"_s);
    EXPECT_EQ(TTipoDePedidoUtil::getDescricaoAmigavelEstadoPedido(tpDavFaturado, u"X"_s),
              u"PRÉ-VENDA CANCELADA"_s);
    EXPECT_EQ(TTipoDePedidoUtil::getDescricaoAmigavelEstadoPedido(tpOrcamento, QString()),
              u"ORÇAMENTO NÃO FATURADO"_s);
    EXPECT_EQ(TTipoDePedidoUtil::getDescricaoAmigavelEstadoPedido(tpDAV, u"S"_s),
              u"DAV FATURADO"_s);
}

class TTipoDePedidoPorFilialTest : public TProdutoDeTeste
{};

TEST_F(TTipoDePedidoPorFilialTest, FilialSemParametrosNaoTemTipo)
{
    TMensagensGravadas mensagens;
    EXPECT_EQ(TTipoDePedidoUtil::getTipoPorFilial(conexao()), tpNenhum);
    EXPECT_TRUE(mensagens.todas().isEmpty());
    executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER)"
            " VALUES ('01', 'UTILIZADAV', 'I', 1)"_s);
    EXPECT_EQ(TTipoDePedidoUtil::getTipoPorFilial(conexao()), tpDavFaturado);
}

} // namespace
