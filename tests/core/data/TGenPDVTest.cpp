#include "core/data/TGenPDV.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"
#include "platform/db/FbComando.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class TGenPDVTest : public TBancoCompartilhadoTest
{
protected:
    void SetUp() override
    {
        criaPedidoc();
        banco.Executa({u"CREATE GENERATOR GENPDV01"_s, u"SET GENERATOR GENPDV01 TO 41"_s,
                       u"CREATE GENERATOR GENPREVENDA01"_s,
                       u"SET GENERATOR GENPREVENDA01 TO 41"_s});
    }
    void pedido(const QString &pEmpresa, const QString &pCodigo, const QString &pFaturado = u"N"_s)
    {
        banco.Executa(
            u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO) VALUES ('%1', '55', '%2', '%3')"_s
                .arg(pEmpresa, pCodigo, pFaturado));
    }
    qint64 valor(const QString &pGerador)
    {
        TFbComando cmd(TConexao::get().getConn());
        cmd.DefineSql(u"SELECT GEN_ID("_s + pGerador + u", 0) FROM RDB$DATABASE"_s);
        cmd.Executa();
        return cmd.Campo(0).AsLargeInt();
    }
};
} // namespace

TEST_F(TGenPDVTest, PulaCodigosQueJaExistem)
{
    pedido(u"01"_s, u"00000042"_s);
    pedido(u"01"_s, u"00000043"_s);
    TGenPDV gen(TConexao::get().getConn());
    EXPECT_EQ(gen.FProximoCodGenPDV(u"01"_s, false), 44);
    EXPECT_EQ(valor(u"GENPDV01"_s), 44);
}

TEST_F(TGenPDVTest, FaturadoXLiberaNumeroSoParaOPDV)
{
    pedido(u"01"_s, u"00000042"_s, u"X"_s);
    TGenPDV gen(TConexao::get().getConn());
    EXPECT_EQ(gen.FProximoCodGenPDV(u"01"_s, false), 42);
    EXPECT_EQ(gen.FProximoCodGenPreVenda(u"01"_s), 43);
}

TEST_F(TGenPDVTest, UltimoCodigoDePedido)
{
    pedido(u"01"_s, u"00000007"_s);
    pedido(u"02"_s, u"00000009"_s);
    pedido(u"02"_s, u"000P0099"_s);
    TGenPDV gen(TConexao::get().getConn());
    EXPECT_EQ(gen.FRetornaUltimoCodPedido(QString(), false), 9);
    EXPECT_EQ(gen.FRetornaUltimoCodPedido(u"01"_s, false), 7);
    EXPECT_EQ(gen.FRetornaUltimoCodPedido(u"01"_s, true), 42); // pre-sale generator advances
    EXPECT_EQ(gen.FRetornaUltimoCodPedido(u"03"_s, true), 0);
}

TEST_F(TGenPDVTest, CriaAtualizaEExclui)
{
    TGenPDV gen(TConexao::get().getConn());
    EXPECT_TRUE(TGenPDV::verificaExistencia(u"genpdv01"_s));
    EXPECT_FALSE(gen.FCriaGenerator(u"GENPDV01"_s));
    EXPECT_TRUE(gen.FCriaGenerator(u"GEN_DAV01"_s));
    gen.PAtualizaGenerator(u"GENPDV01"_s, 10, false);
    EXPECT_EQ(valor(u"GENPDV01"_s), 41); // below the current value: unchanged
    gen.PAtualizaGenerator(u"GENPDV01"_s, 10, true);
    EXPECT_EQ(valor(u"GENPDV01"_s), 10);
    EXPECT_TRUE(gen.FDropGenerator(u"GEN_DAV01"_s));
    EXPECT_FALSE(gen.FDropGenerator(u"GEN_DAV01"_s));
    {
        const QString erro = mensagemDe([&] { gen.PAtualizaGenerator(u"NAO_EXISTE"_s, 1, true); });
        EXPECT_TRUE(erro.startsWith(u"Problemas ao atualizar generator.\rMotivo: "_s))
            << erro.toStdString();
    }
    EXPECT_THROW(gen.FCriaGenerator(u"X; DROP TABLE PEDIDOC"_s), EBase);
}
