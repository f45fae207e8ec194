#include "purchasing/OrdemComprasBO.h"

#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "purchasing/model/UCompradorDao.h"
#include "purchasing/model/UConferenciaocDao.h"
#include "purchasing/model/UNotaEntrada.h"
#include "purchasing/model/UOccabecDao.h"
#include "purchasing/model/UOcitensDao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <tuple>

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

/// Products of CST 000 (bound to the receipt's CFOP 1102), 040 (bound to 5102 only) and 041
/// (bound to none); product 000104, of CST 040, has a tax profile for branch 01 and operation
/// 001.
class TOrdemComprasCSTTest : public TOrdemComprasBOTest
{
protected:
    TOrdemComprasCSTTest()
    {
        TParametrosBO::DestroyInstancia();
        banco.Executa(
            {u"DELETE FROM CST_CFOP"_s,
             u"INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '1102')"_s,
             u"INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('040', '5102')"_s,
             u"DELETE FROM PERFILIMPOSTO"_s, u"DELETE FROM PERFILIMPOSTO_FILIAL"_s,
             u"DELETE FROM PERFILIMPOSTO_OPERACAO"_s, u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO"_s,
             u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO_UF"_s, u"DELETE FROM PERFILIMPOSTO_ITENS"_s,
             u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (1, 1, 'P')"_s,
             u"INSERT INTO PERFILIMPOSTO_FILIAL VALUES (0, 1, '01')"_s,
             u"INSERT INTO PERFILIMPOSTO_OPERACAO (ID, ID_PERFILIMPOSTO, CODOPER, CST) "
             "VALUES (0, 1, '001', '000')"_s,
             u"INSERT INTO PERFILIMPOSTO_ITENS VALUES (0, 1, '000104')"_s,
             u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) "
             "VALUES (10, 1, 1)"_s,
             u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, ID_PERFILIMPOSTO, "
             "ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, CSOSN) VALUES (0, 1, 10, 'SP', "
             "'000', '0102')"_s});
        for (const auto &[codigo, cst, descricao] :
             {std::tuple{u"000101"_s, u"000"_s, u"A"_s}, std::tuple{u"000102"_s, u"040"_s, u"B"_s},
              std::tuple{u"000103"_s, u"041"_s, u"C"_s}, std::tuple{u"000104"_s, u"040"_s, u"D"_s}})
            banco.Executa(u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODTRIBUT00, "
                          "CODCLASFIS) VALUES ('%1', '%3', '%2', 'C1') MATCHING (CODPROD)"_s.arg(
                              codigo, cst, descricao));
        nota.Filial = TFiliais();
        nota.Filial->Codempresa = u"01"_s;
        // The product look-up works in the logged branch.
        TSessao::DefineFonteFiliais(
            {[filial = *nota.Filial](const QString &) { return std::optional(filial); }, {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        nota.TipoOperacao.Codoper = u"001"_s;
        nota.CFOP1 = u"1102"_s;
        nota.CFOP2 = u"2102"_s;
    }
    ~TOrdemComprasCSTTest() override
    {
        TSessao::DefineFonteFiliais(
            {[](const QString &) { return std::optional<TFiliais>(); }, {}});
        TSessao::get().DefineFilialLogada(QString());
        TSessao::DefineFonteFiliais({});
        TParametrosBO::DestroyInstancia();
    }

    TNotaEntrada nota;
};

TEST_F(TOrdemComprasCSTTest, ItensComCSTForaDosCFOPsDaNota)
{
    const TOrdemComprasBO bo(conexao());
    struct Caso
    {
        QStringList itens;
        QString esperado;
    };
    const Caso casos[] = {
        {{}, QString()},
        {{u"000103"_s}, QString()}, // no CST of the order bound to any CFOP: not checked
        {{u"000101"_s}, QString()},
        {{u"000102"_s}, u"040 000102 B\r"_s},
        {{u"000104"_s}, QString()}, // the tax profile lets it through
        {{u"000101"_s, u"000102"_s, u"000103"_s, u"000104"_s}, u"040 000102 B\r041 000103 C\r"_s},
        {{u"999999"_s}, QString()}, // no product, nothing to list
    };
    for (const Caso &caso : casos) {
        TOccabec o;
        for (const QString &codigo : caso.itens) {
            TOcitens i;
            i.Coditem = codigo;
            o.vItens << i;
        }
        EXPECT_EQ(bo.VerificaCSTItensOC(nota, o), caso.esperado)
            << caso.itens.join(u',').toStdString();
    }

    nota.TipoOperacao.Codoper = u"002"_s; // no profile for this operation
    TOccabec o;
    o.vItens = {TOcitens()};
    o.vItens[0].Coditem = u"000104"_s;
    EXPECT_EQ(bo.VerificaCSTItensOC(nota, o), u"040 000104 D\r"_s);
}

TEST_F(TOrdemComprasCSTTest, UmProdutoSemPerfil)
{
    const TOrdemComprasBO bo(conexao());
    const std::pair<QString, QString> casos[] = {
        {u"000101"_s, QString()},           {u"000102"_s, u"040 000102 B\r"_s},
        {u"000103"_s, QString()},           // CST bound to no CFOP
        {u"000104"_s, u"040 000104 D\r"_s}, // the profile does not count for one product
        {u"999999"_s, QString()},
    };
    for (const auto &[codigo, esperado] : casos)
        EXPECT_EQ(bo.VerificaCSTItemOC(nota, codigo), esperado) << codigo.toStdString();
    nota.CFOP1.clear();
    nota.CFOP4 = u"5102"_s; // any of the four CFOPs binds
    EXPECT_EQ(bo.VerificaCSTItemOC(nota, u"000102"_s), QString());
}

} // namespace
