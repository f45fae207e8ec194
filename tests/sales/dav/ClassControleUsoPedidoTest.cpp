#include "sales/dav/ClassControleUsoPedido.h"

#include "core/session/USessao.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

class TClassControlePedidoTest : public ::testing::Test
{
protected:
    TClassControlePedidoTest()
    {
        // Orders of two branches and two types; "03" is held by ANA, "04" by a machine.
        banco.Executa(
            {u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, REGISTROEMUSO, "
             "USADOPOR) VALUES ('01', '51', '00000001', '00000009', 'N', '')"_s,
             u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
             "('01', '51', '00000002', '00000009')"_s,
             u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, REGISTROEMUSO, "
             "USADOPOR) VALUES ('02', '51', '00000003', '00000009', 'S', 'ANA')"_s,
             u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, REGISTROEMUSO, "
             "USADOPOR) VALUES ('01', '55', '00000004', '00000009', 'S', 'CAIXA1')"_s,
             u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, REGISTROEMUSO, "
             "USADOPOR) VALUES ('01', '51', '00000005', '00000009', 'S', 'CAIXA1')"_s});
        TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                         TFiliais f;
                                         f.Codempresa = pCodigo;
                                         return f;
                                     },
                                     {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        TSessao::DefineFonteFiliais({});
    }
    static TDadosPedido pedido(const QString &pEmpresa, const QString &pCodPedido,
                               const QString &pUsuario)
    {
        return {pEmpresa, u"51"_s, pCodPedido, u"00000009"_s, pUsuario};
    }
    QStringList marcas()
    {
        return linhasDe(banco.Conexao(),
                        u"SELECT CODPEDIDO, COALESCE(REGISTROEMUSO, ''), COALESCE(USADOPOR, '') "
                        "FROM PEDIDOC ORDER BY CODPEDIDO"_s);
    }

    TBancoModelo banco;
};

} // namespace

TEST_F(TClassControlePedidoTest, TomaLivreOuDoProprioUsuarioENuncaODeOutro)
{
    struct Caso
    {
        const char *nome;
        TDadosPedido dados;
        bool toma;
    };
    const Caso casos[] = {
        {"livre", pedido(u"01"_s, u"00000001"_s, u"BETO"_s), true},
        {"sem marca", pedido(u"01"_s, u"00000002"_s, u"BETO"_s), true},
        {"marca antiga do proprio usuario", pedido(u"02"_s, u"00000003"_s, u"ANA"_s), true},
        {"de outro usuario", pedido(u"02"_s, u"00000003"_s, u"BETO"_s), false},
        {"inexistente", pedido(u"01"_s, u"00000099"_s, u"BETO"_s), false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const TClassControlePedido controle(caso.dados, banco.Conexao());
        const TStatusPedido antes = controle.PedidoEmUso();
        EXPECT_EQ(controle.TravaPedidoParaUso(), caso.toma);
        const TStatusPedido depois = controle.PedidoEmUso();
        if (caso.toma) {
            EXPECT_EQ(depois.vRegistroEmUso, u"S"_s);
            EXPECT_EQ(depois.vUsadoPor, caso.dados.VUsuario);
        } else {
            EXPECT_EQ(depois.vRegistroEmUso, antes.vRegistroEmUso);
            EXPECT_EQ(depois.vUsadoPor, antes.vUsadoPor);
        }
    }
    // An order that does not exist reads empty: not in use.
    const TStatusPedido nenhum =
        TClassControlePedido(pedido(u"01"_s, u"00000099"_s, u"X"_s), banco.Conexao()).PedidoEmUso();
    EXPECT_TRUE(nenhum.vRegistroEmUso.isEmpty() && nenhum.vUsadoPor.isEmpty());

    const TClassControlePedido maquina(pedido(u"01"_s, u"00000001"_s, u"BETO"_s), banco.Conexao());
    maquina.LiberaPedidoParaUso();
    EXPECT_TRUE(maquina.TravaPedidoParaUso(u"CAIXA9"_s));
    EXPECT_EQ(maquina.PedidoEmUso().vUsadoPor, u"CAIXA9"_s);
    maquina.LiberaPedidoParaUso();
    EXPECT_EQ(marcas().first(), u"00000001|N|"_s);
}

TEST_F(TClassControlePedidoTest, DuasEstacoesTomandoOMesmoPedidoSoUmaGanha)
{
    TFbConexao outra;
    outra.Abre(banco.Parametros());
    banco.Conexao().IniciaTransacao();
    outra.IniciaTransacao();
    const TClassControlePedido ana(pedido(u"01"_s, u"00000001"_s, u"ANA"_s), banco.Conexao());
    const TClassControlePedido beto(pedido(u"01"_s, u"00000001"_s, u"BETO"_s), outra);
    // Both read it free.
    EXPECT_EQ(ana.PedidoEmUso().vRegistroEmUso, u"N"_s);
    EXPECT_EQ(beto.PedidoEmUso().vRegistroEmUso, u"N"_s);
    ASSERT_TRUE(ana.TravaPedidoParaUso());
    std::atomic<int> resultadoBeto{-1};
    std::thread segunda([&] {
        try {
            resultadoBeto = beto.TravaPedidoParaUso() ? 1 : 0;
        } catch (const std::exception &) {
            resultadoBeto = 2;
        }
    });
    banco.EsperaOutraConexaoBloqueada();
    banco.Conexao().ConfirmaTransacao();
    segunda.join();
    EXPECT_EQ(resultadoBeto, 0);
    // The locking never ends the caller's transaction.
    EXPECT_TRUE(outra.EmTransacao());
    outra.ConfirmaTransacao();
    EXPECT_EQ(marcas().first(), u"00000001|S|ANA"_s);
}

TEST_F(TClassControlePedidoTest, LiberacoesEmMassa)
{
    // ANA holds orders in branches 01 and 02; only the logged branch is released.
    TClassControlePedido(pedido(u"01"_s, u"00000002"_s, u"ANA"_s), banco.Conexao())
        .TravaPedidoParaUso();
    EXPECT_TRUE(TClassControlePedido::FExistePedidoBloqueadoUsuario(u"ANA"_s, banco.Conexao()));

    // Inside the caller's transaction the release waits for the caller to commit.
    banco.Conexao().IniciaTransacao();
    const quint64 numero = banco.Conexao().NumeroTransacao();
    TClassControlePedido::LiberaTodosPedidosUsuario(u"ANA"_s, banco.Conexao());
    EXPECT_TRUE(banco.Conexao().EmTransacao());
    EXPECT_EQ(banco.Conexao().NumeroTransacao(), numero);
    banco.Conexao().ConfirmaTransacao();

    TClassControlePedido::LiberaTodosPedidosMaquina(u"CAIXA1"_s, u"01"_s, banco.Conexao());
    EXPECT_EQ(marcas(), (QStringList{u"00000001|N|"_s, u"00000002|N|"_s, u"00000003|S|ANA"_s,
                                     u"00000004|N|CAIXA1"_s, u"00000005|S|CAIXA1"_s}));
    // Branch 02 still has ANA's order: any branch counts.
    EXPECT_TRUE(TClassControlePedido::FExistePedidoBloqueadoUsuario(u"ANA"_s, banco.Conexao()));
    EXPECT_FALSE(TClassControlePedido::FExistePedidoBloqueadoUsuario(u"BETO"_s, banco.Conexao()));
}

TEST_F(TClassControlePedidoTest, ProcessosRodandoPeloNomeEmQualquerCaixa)
{
    const QString proprio = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_GE(TClassControlePedido::FQntdProcessoRodando(proprio.toLower()), 1);
    EXPECT_GE(TClassControlePedido::FQntdProcessoRodando(proprio.toUpper()), 1);
    EXPECT_EQ(TClassControlePedido::FQntdProcessoRodando(u"nenhum-programa-assim"_s), 0);
}
