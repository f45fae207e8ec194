#include "sales/model/UVendaBC.h"

#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/model/ItemBO.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TVendaBCTest : public ::testing::Test
{
protected:
    TVendaBCTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TVendaBC::destruirInstancia();
        TItemBO::destruirInstancia();
    }
    ~TVendaBCTest() override
    {
        TVendaBC::destruirInstancia();
        TItemBO::destruirInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }

    TBancoModelo banco;
};

TEST_F(TVendaBCTest, InstanciaUnica)
{
    TVendaBC &primeira = TVendaBC::getInstancia(conexao(), tpDavPreVenda, u"01"_s);
    TVendaBC &segunda = TVendaBC::getInstancia(conexao(), tpPedido, u"02"_s);
    EXPECT_EQ(&primeira, &segunda);
    EXPECT_EQ(segunda.TipoDAV(), tpDavPreVenda);
    EXPECT_EQ(segunda.EmpresaLogada(), u"01"_s);
    EXPECT_EQ(&segunda.ItemBO(), &TItemBO::getInstancia(conexao(), u"03"_s));
}

TEST_F(TVendaBCTest, PreVendaDeOrcamento)
{
    const TVendaBC &bc = TVendaBC::getInstancia(conexao());
    banco.Executa({u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV) VALUES "
                   "('01', '55', '00000001', 'O')"_s,
                   u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV, ID_DAVPV) "
                   "VALUES ('01', '55', '00000002', 'O', '77')"_s,
                   u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV, ID_DAVPV) "
                   "VALUES ('01', '55', '00000003', 'P', '78')"_s});
    struct Caso
    {
        const char *pedido;
        bool orcamento, esperado;
    };
    // Without a point-of-sale id it is no pre-sale at all.
    const Caso casos[] = {{"00000001", true, false}, {"00000001", false, false},
                          {"00000002", true, true},  {"00000002", false, false},
                          {"00000003", false, true}, {"00000003", true, false},
                          {"00000009", true, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pedido) + (c.orcamento ? " O" : ""));
        EXPECT_EQ(bc.VerificaOrcamentoPreVenda(QString::fromLatin1(c.pedido), u"01"_s, c.orcamento),
                  c.esperado);
    }
    // The branch and number are bound, never part of the statement.
    EXPECT_FALSE(bc.VerificaOrcamentoPreVenda(u"'OR 1=1"_s, u"01"_s, true));

    EXPECT_FALSE(bc.fUsuarioPodeAlterarPreco(u"01"_s, u"NINGUEM"_s));
    EXPECT_FALSE(bc.getTipoDeVenda(u"ZZ"_s));
    try {
        bc.getPedidoC(TCondicao(u"NAOEXISTE = 1"_s), false, false);
        FAIL();
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Erro ao buscar pedidoC.\r"_s));
    }
}

} // namespace
