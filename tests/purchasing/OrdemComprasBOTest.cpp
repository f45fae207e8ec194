#include "purchasing/OrdemComprasBO.h"

#include "core/data/Util.Conexao.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "purchasing/model/UCompradorDao.h"
#include "purchasing/model/UConferenciaocDao.h"
#include "purchasing/model/UOccabecDao.h"
#include "purchasing/model/UOcitensDao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// The template copy is the program's shared connection, which the numbering uses.
class TOrdemComprasBOTest : public ::testing::Test
{
protected:
    TOrdemComprasBOTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
    }
    ~TOrdemComprasBOTest() override
    {
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }

    TBancoModelo banco;
};

TOccabec ordem(const QString &pNumero)
{
    TOccabec o;
    o.Numerooc = pNumero;
    o.Codempresa = u"01"_s;
    o.Codcomprador = u"001"_s;
    o.Codfornec = u"F00001"_s;
    o.Dt_emissao = QDateTime(QDate(2024, 1, 2), QTime(0, 0));
    TOcitens i;
    i.Numerooc = pNumero;
    i.Codempresa = u"01"_s;
    i.Coditem = u"000001"_s;
    i.Tipoitem = u"P"_s;
    i.Codgrade = u"0000"_s;
    i.Dt_entrega = QDateTime(QDate(2024, 2, 1), QTime(0, 0));
    i.Quantidade = 10;
    o.vItens = {i};
    return o;
}

TEST_F(TOrdemComprasBOTest, NumeroPassaDoMaiorGravado)
{
    const TOrdemComprasBO bo(conexao());
    banco.Executa(u"SET GENERATOR G_NUMEROOC TO 120"_s);
    EXPECT_EQ(bo.ProximoNumeroOC(), u"000121"_s); // empty table: the first value drawn
    ASSERT_TRUE(bo.GravaOrdemCompra(ordem(u"000150"_s), u"I"_s));
    banco.Executa(u"SET GENERATOR G_NUMEROOC TO 120"_s);
    EXPECT_EQ(bo.ProximoNumeroOC(), u"000151"_s);
    EXPECT_EQ(bo.ProximoNumeroOC(), u"000152"_s);
    banco.Executa(u"CREATE SEQUENCE G_NUMORD"_s); // a new database lacks it
    EXPECT_EQ(bo.ProximoNumOrd(), u"000000000001"_s);
}

TEST_F(TOrdemComprasBOTest, GravaLeFechaEExclui)
{
    const TOrdemComprasBO bo(conexao());
    TOccabec o = ordem(u"000200"_s);
    ASSERT_TRUE(bo.GravaOrdemCompra(o, u"I"_s));
    std::optional<TOccabec> lida = bo.RetornaOrdemCompra(u"01"_s, u"000200"_s, false);
    ASSERT_TRUE(lida.has_value());
    ASSERT_EQ(lida->vItens.size(), 1);
    EXPECT_FALSE(bo.RetornaOrdemCompra(u"02"_s, u"000200"_s, false).has_value());
    EXPECT_EQ(bo.RetornaListaOrdensCompra(u"01"_s, QString(), u"  "_s)->size(), 1);
    EXPECT_FALSE(bo.RetornaListaOrdensCompra(u"01"_s, QString(), u"F00009"_s).has_value());

    // 10 ordered, 9.999 delivered: stays open
    lida->vItens[0].Quantentregue = 9.999;
    bo.FecharOrdemCompraEntradaProduto(&*lida);
    EXPECT_NE(TOccabecDao(conexao()).FRetorna(u"000200"_s, u"01"_s)->Fechado, u"S"_s);
    lida->vItens[0].Quantentregue = 10;
    bo.FecharOrdemCompraEntradaProduto(&*lida);
    EXPECT_EQ(TOccabecDao(conexao()).FRetorna(u"000200"_s, u"01"_s)->Fechado, u"S"_s);
    bo.FecharOrdemCompraEntradaProduto(nullptr);

    // negative deliveries become 0 in the table
    lida->vItens[0].Quantentregue = -2;
    EXPECT_TRUE(bo.ZeraEntregasNegativas(*lida));
    EXPECT_EQ(bo.RetornaOrdemCompra(u"01"_s, u"000200"_s, false)->vItens.first().Quantentregue,
              0.0);

    // an update replaces the items
    TOccabec nova = ordem(u"000200"_s);
    nova.vItens[0].Coditem = u"000002"_s;
    ASSERT_TRUE(bo.GravaOrdemCompra(nova, u"A"_s));
    lida = bo.RetornaOrdemCompra(u"01"_s, u"000200"_s, false);
    ASSERT_EQ(lida->vItens.size(), 1);
    EXPECT_EQ(lida->vItens.first().Coditem, u"000002"_s);

    EXPECT_TRUE(bo.ExcluiOrdemCompra(*lida));
    EXPECT_FALSE(bo.RetornaOrdemCompra(u"01"_s, u"000200"_s, false).has_value());
    EXPECT_EQ(linhasDe(conexao(), u"SELECT COUNT(*) FROM OCITENS"_s).value(0), u"0"_s);
}

TEST_F(TOrdemComprasBOTest, ConferenciaCompradoresEParcelas)
{
    const TOrdemComprasBO bo(conexao());
    EXPECT_FALSE(bo.OrdemCompraConferida(u"000300"_s)); // no check row
    TConferenciaoc c;
    c.Numerooc = u"000300"_s;
    c.Codstatusconf = 1;
    ASSERT_TRUE(TConferenciaocDao(conexao()).FInsere(c));
    EXPECT_FALSE(bo.OrdemCompraConferida(u"000300"_s));
    c.Codstatusconf = 2;
    ASSERT_TRUE(TConferenciaocDao(conexao()).FUpdate(c));
    EXPECT_TRUE(bo.OrdemCompraConferida(u"000300"_s));

    EXPECT_FALSE(bo.RetornaCompradores().has_value());
    ASSERT_TRUE(TCompradorDao(conexao()).FInsere({u"001"_s, u"ANA"_s, 500, u"a@b.c"_s}));
    EXPECT_EQ(bo.RetornaComprador(u"001"_s)->Nome, u"ANA"_s);
    EXPECT_EQ(bo.RetornaCompradores()->size(), 1);

    EXPECT_TRUE(bo.RetornaParcelas(u"000000000300"_s).isEmpty());
    EXPECT_EQ(bo.VerificaItemFatorConversao(TOccabec()), QString());
}

} // namespace
