#include "catalog/products/UProdutodetalheDao.h"

#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TProdutodetalhe detalhe(const QString &pCodprod)
{
    TProdutodetalhe d = amostra<TProdutodetalhe>();
    d.Codprod = pCodprod;
    return d;
}

TEST(TProdutodetalheDaoTest, DetalheDoProdutoIdaEVolta)
{
    TBancoModelo banco;
    const TProdutodetalheDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u"  "_s)).has_value());
    const TProdutodetalhe primeiro = detalhe(u"000001"_s);
    EXPECT_TRUE(dao.FUpdate(primeiro)); // no row: true, and nothing written
    EXPECT_FALSE(dao.FRetorna(u"000001"_s).has_value());
    EXPECT_TRUE(dao.FInsereColecao(TColProdutodetalhe{{primeiro, detalhe(u"000002"_s)}}));
    EXPECT_EQ(dao.FRetorna(u"000001"_s), primeiro);
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT COMISSAOPROFISSIONAL FROM PRODUTODETALHE WHERE CODPROD = '000001'"_s),
              QStringList{u"0"_s});

    TProdutodetalhe alterado = primeiro;
    alterado.VlrPautaFiscal = 8.25;
    alterado.Codcsosn = u"102"_s;
    EXPECT_TRUE(dao.FUpdateColecao(TColProdutodetalhe{{alterado}}));
    EXPECT_TRUE(dao.atualizaPromocao(u"000001"_s, 44));
    alterado.Codpromocao = 44;
    EXPECT_TRUE(dao.AtualizaEspelhoProduto(u"d41d8cd98f00b204e9800998ecf8427e"_s, u"000001"_s));
    alterado.Espelhomercserv = u"d41d8cd98f00b204e9800998ecf8427e"_s;
    EXPECT_EQ(dao.FRetorna(u"000001"_s), alterado);
    EXPECT_FALSE(dao.AtualizaEspelhoProduto(u"x"_s, u"000009"_s));

    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"Where CODPROD > :P"_s).Valor(u"P"_s, u"000001"_s))
                  ->size(),
              1);
    EXPECT_TRUE(dao.FDeleta(u"000002"_s));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 1);
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(primeiro); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TProdutodetalheDao."_s);
}

TEST(TProdutodetalheDaoTest, ImpostoDoPerfilDoSistemaWeb)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO PRODUTO (CODPROD, IDIMPOSTOPRODUTOJAVA) VALUES ('000001', 7)"_s,
                   u"INSERT INTO PRODUTO (CODPROD, IDIMPOSTOPRODUTOJAVA) VALUES ('000002', 7)"_s,
                   u"INSERT INTO PRODUTO (CODPROD, IDIMPOSTOPRODUTOJAVA) VALUES ('000003', 8)"_s,
                   u"INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('000001')"_s,
                   u"INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('000003')"_s});
    const TProdutodetalheDao dao(banco.Conexao());
    EXPECT_FALSE(dao.AtualizaImpostoProdutoJava(u"01"_s, u"01"_s, u"102"_s, 1.65, 7.6, 99));
    EXPECT_TRUE(dao.AtualizaImpostoProdutoJava(u"01"_s, u"02"_s, u"102"_s, 1.65, 7.6, 7));
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT CODPROD, PIS_CST, CAST(ALIQPIS * 100 AS INTEGER), COFINS_CST, "
                       "CAST(ALIQCOFINS * 100 AS INTEGER), CODCSOSN "
                       "FROM PRODUTODETALHE ORDER BY CODPROD"_s),
              (QStringList{u"000001|01|165|02|760|102"_s, u"000003|||||"_s}));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM PRODUTODETALHE"_s),
              QStringList{u"2"_s}); // no row made for 000002
}

TEST(TProdutodetalheDaoTest, TabelaSemAsColunasTardiasAindaLe)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO PRODUTODETALHE (CODPROD, ALIQPIS) VALUES ('000001', 1.5)"_s,
                   u"ALTER TABLE PRODUTODETALHE DROP VLRPAUTAFISCAL"_s,
                   u"ALTER TABLE PRODUTODETALHE DROP TRIBUTACAOMONOFASICA"_s});
    EXPECT_EQ(TProdutodetalheDao(banco.Conexao()).FRetorna(u"000001"_s)->Aliqpis, 1.5);
}

} // namespace
