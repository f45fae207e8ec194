#include "parameters/company/UCdopercDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TCdopercDaoTest : public ::testing::Test
{
protected:
    void SetUp() override { banco.Executa(u"DELETE FROM CDOPERC"_s); }

    /// A stored type with only its code and the one required flag, the rest null.
    void gravaMinimo(const QString &pCodigo)
    {
        banco.Executa(u"INSERT INTO CDOPERC (CODOPER, STNFNAODESTACA) VALUES ('"_s + pCodigo
                      + u"', 'N')"_s);
    }

    QVariant coluna(const QString &pCodigo, const QString &pColuna)
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT "_s + pColuna + u" FROM CDOPERC WHERE CODOPER = :C"_s);
        qry.ParamByName(u"C"_s).AsString(pCodigo);
        qry.Open();
        return qry.FieldByName(pColuna).AsVariant();
    }

    TBancoModelo banco;
    TCdopercDaoImpl dao{banco.Conexao()};
};

TEST_F(TCdopercDaoTest, TipoVoltaComoFoiGravado)
{
    EXPECT_FALSE(dao.FRetorna(u"001"_s).has_value());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    TCdoperc tipo = amostra<TCdoperc>();
    tipo.Codoper = u"001"_s;
    EXPECT_FALSE(dao.FUpdate(tipo)); // not stored yet
    EXPECT_TRUE(dao.FInsere(tipo));
    EXPECT_EQ(dao.FRetorna(u"001"_s), tipo);

    TCdoperc outro = tipo;
    outro.Codoper = u"002"_s;
    outro.Mapavenda = u"N"_s;
    EXPECT_TRUE(dao.FInsereColecao(TColCdoperc{{outro}}));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 2);
    const std::optional<TColCdoperc> vendas =
        dao.FRetornaColecao(TCondicao(u"WHERE MAPAVENDA = :M ORDER BY CODOPER"_s)
                                .Valor(u"M"_s, u"N"_s));
    ASSERT_TRUE(vendas.has_value());
    EXPECT_EQ(vendas->first().Codoper, u"002"_s);

    tipo.Descricao = u"VENDA"_s;
    EXPECT_TRUE(dao.FUpdateColecao(TColCdoperc{{tipo}}));
    EXPECT_EQ(dao.RetornaDescricaoTPO(u"001"_s), u"VENDA"_s);
    EXPECT_EQ(dao.FRetorna(u"002"_s)->Descricao, outro.Descricao);
    EXPECT_TRUE(dao.FInsereColecao(TColCdoperc()));
    EXPECT_TRUE(dao.FUpdateColecao(TColCdoperc()));
    EXPECT_TRUE(dao.FDeleta(u"002"_s));
    EXPECT_FALSE(dao.FDeleta(u"002"_s));
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(tipo); }).section(u". "_s, 0, 0),
              u"Não foi possível inserir o registro da tabela CDOPERC"_s);
}

TEST_F(TCdopercDaoTest, NuloLeComoZeroETipoNovoTemUmEDois)
{
    banco.Executa(u"INSERT INTO CDOPERC (CODOPER, STNFNAODESTACA, PISCOFINSINCIDEICMS,"
                  u" ORIGEMPROCESSOC111) VALUES ('010', 'N', NULL, NULL)"_s);
    const std::optional<TCdoperc> lido = dao.FRetorna(u"010"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->PisCofinsIncideICMS, 0);
    EXPECT_EQ(lido->OrigemProcessoC111, 0);
    EXPECT_FALSE(lido->Notacomplementodifal);
    EXPECT_EQ(TCdoperc().PisCofinsIncideICMS, 1);
    EXPECT_EQ(TCdoperc().OrigemProcessoC111, 2);
}

TEST_F(TCdopercDaoTest, BooleanoGravaUmELeVerdadeiro)
{
    TCdoperc tipo;
    tipo.Codoper = u"001"_s;
    tipo.Notacomplementodifal = true;
    ASSERT_TRUE(dao.FInsere(tipo));
    EXPECT_EQ(coluna(u"001"_s, u"NOTACOMPLEMENTODIFAL"_s).toInt(), 1);
    EXPECT_EQ(coluna(u"001"_s, u"NOTACOMPLEMENTOFCP"_s).toInt(), 0);
    banco.Executa(u"UPDATE CDOPERC SET NOTACOMPLEMENTOFCP = 1"_s);
    EXPECT_TRUE(dao.FRetorna(u"001"_s)->NotaComplementoFCP);
}

// A type written as made stores blanks and zeros, not the table's defaults.
TEST_F(TCdopercDaoTest, TipoNovoGravaVaziosEZerosNaoOsPadroesDaTabela)
{
    TCdoperc tipo;
    tipo.Codoper = u"001"_s;
    ASSERT_TRUE(dao.FInsere(tipo));
    EXPECT_EQ(coluna(u"001"_s, u"FRETEINCIDEICMS"_s).toString(), QString());
    EXPECT_EQ(coluna(u"001"_s, u"CLIENTEEMPRESANFE"_s).toInt(), 0);
    EXPECT_EQ(coluna(u"001"_s, u"PISCOFINSINCIDEICMS"_s).toInt(), 1);
    EXPECT_EQ(coluna(u"001"_s, u"ORIGEMPROCESSOC111"_s).toInt(), 2);
}

TEST_F(TCdopercDaoTest, DavEPreVendaTomamOsDoisCodigosSeguintes)
{
    ASSERT_TRUE(dao.CriaTPOPadraoParaDAVPreVenda());
    const std::optional<TCdoperc> dav = dao.FRetorna(u"002"_s);
    const std::optional<TCdoperc> preVenda = dao.FRetorna(u"003"_s);
    ASSERT_TRUE(dav && preVenda);
    EXPECT_EQ(dav->Descricao, u"DAV"_s);
    EXPECT_EQ(preVenda->Descricao, u"PRE-VENDA"_s);
    for (const TCdoperc &t : {*dav, *preVenda}) {
        EXPECT_EQ(t.Tpoperacao, u"4"_s);
        EXPECT_EQ(t.Gerarec, u"N"_s);
        EXPECT_EQ(t.Nop, u"5102/"_s);
        EXPECT_EQ(t.Nop2, u"    /"_s);
        EXPECT_EQ(t.Imprimenf, u"D"_s);
        EXPECT_EQ(t.Freteincideicms, u"N"_s);
        EXPECT_EQ(t.Naogerapiscofins, 1);
        EXPECT_EQ(t.PisCofinsIncideICMS, 1);
        EXPECT_EQ(t.OrigemProcessoC111, 2);
    }
}

TEST_F(TCdopercDaoTest, PedidosCSLancamentoEAutorizacao)
{
    ASSERT_TRUE(dao.CriaTPOPedidosCS(true));
    const std::optional<TCdoperc> lancamento = dao.FRetorna(u"002"_s);
    ASSERT_TRUE(lancamento.has_value());
    EXPECT_EQ(lancamento->Descricao, u"LANÇAMENTO"_s);
    EXPECT_EQ(lancamento->Tpoperacao + lancamento->Gerarec + lancamento->Atualest, u"3SN"_s);
    EXPECT_EQ(lancamento->Nop2, u" /"_s);
    EXPECT_EQ(lancamento->Naogerapiscofins, 0);

    ASSERT_TRUE(dao.CriaTPOPedidosCS(false));
    const std::optional<TCdoperc> autorizacao = dao.FRetorna(u"003"_s);
    ASSERT_TRUE(autorizacao.has_value());
    EXPECT_EQ(autorizacao->Descricao, u"AUTORIZAÇÃO DE SAÍDA"_s);
    EXPECT_EQ(autorizacao->Tpoperacao + autorizacao->Gerarec + autorizacao->Atualest, u"BNS"_s);
}

TEST_F(TCdopercDaoTest, ProximoCodigoDepoisDoMaior)
{
    gravaMinimo(u"041"_s);
    ASSERT_TRUE(dao.CriaTPOPedidosCS(true));
    EXPECT_TRUE(dao.FRetorna(u"042"_s).has_value());

    gravaMinimo(u"ABC"_s);
    const QString erro = mensagemDe([&] { dao.CriaTPOPedidosCS(true); });
    EXPECT_TRUE(erro.startsWith(
        u"Houve um problema ao criar o tipo de operação próprio para o PedidosCS.\r"_s))
        << erro.toStdString();
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 3);
}

TEST_F(TCdopercDaoTest, BaixaEstoqueOuGeraVendas)
{
    struct TCaso
    {
        QString mapavenda, atualest;
        bool esperado;
    };
    const TCaso casos[] = {
        {u"S"_s, u"N"_s, true},
        {u"S"_s, QString(), true},
        {u"N"_s, u"S"_s, true},
        {u"N"_s, u"N"_s, false},
        {u"s"_s, u"s"_s, false},
    };
    for (const TCaso &c : casos) {
        TCdoperc tipo;
        tipo.Codoper = u"001"_s;
        tipo.Mapavenda = c.mapavenda;
        tipo.Atualest = c.atualest;
        dao.FDeleta(tipo.Codoper);
        ASSERT_TRUE(dao.FInsere(tipo));
        EXPECT_EQ(dao.VerificaSeTPOBaixaEstoqueOuGeraVendas(u"001"_s), c.esperado)
            << c.mapavenda.toStdString() << c.atualest.toStdString();
    }
    EXPECT_FALSE(dao.VerificaSeTPOBaixaEstoqueOuGeraVendas(u"   "_s));
    EXPECT_FALSE(dao.VerificaSeTPOBaixaEstoqueOuGeraVendas(u"999"_s));
}

TEST_F(TCdopercDaoTest, ContaContabilGravadaSemBrancos)
{
    gravaMinimo(u"001"_s);
    EXPECT_TRUE(dao.GravaContaContabilNoTipoDeOperacao(u" 001 "_s, u" 1.1.01 "_s, u"O'B"_s));
    EXPECT_EQ(dao.FRetorna(u"001"_s)->ContaAnal, u"1.1.01"_s);
    EXPECT_EQ(dao.FRetorna(u"001"_s)->Contacontabilservico, u"O'B"_s);
    EXPECT_FALSE(dao.GravaContaContabilNoTipoDeOperacao(u"002"_s, u"1"_s, u"2"_s));
}

TEST_F(TCdopercDaoTest, DescricaoEGeraReceber)
{
    gravaMinimo(u"001"_s);
    EXPECT_EQ(dao.RetornaDescricaoTPO(u"001"_s), QString());
    EXPECT_EQ(dao.RetornaDescricaoTPO(u"999"_s), QString());
    EXPECT_FALSE(dao.retornaGeraReceber(u"001"_s)); // null
    EXPECT_FALSE(dao.retornaGeraReceber(u"999"_s));
    for (const auto &[valor, esperado] :
         {std::pair{u"S"_s, true}, std::pair{u"s"_s, false}, std::pair{u"N"_s, false}}) {
        banco.Executa(u"UPDATE CDOPERC SET GERAREC = '"_s + valor + u"'"_s);
        EXPECT_EQ(dao.retornaGeraReceber(u"001"_s), esperado) << valor.toStdString();
    }
}

} // namespace
