#include "catalog/products/UProdgradeDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TProdgrade prodgrade(const QString &pCodprod, const QString &pCodgrade, const QString &pAtiva,
                     const QString &pCodbarra)
{
    TProdgrade p;
    p.Codprod = pCodprod;
    p.Codgrade = pCodgrade;
    p.Codbarra = pCodbarra;
    p.Precograde = 12.5;
    p.Codgradebaixar = u"0003"_s;
    p.Ativa = pAtiva;
    p.Idprodgradeecom = 4;
    p.Ecommerce = 1;
    return p;
}

TEST(TProdgradeDaoImplTest, GradesDoProduto)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PRODGRADE"_s);
    const TProdgradeDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u" "_s)).has_value());
    EXPECT_TRUE(dao.FInsereColecao(TColProdgrade{{
        prodgrade(u"000001"_s, u"0001"_s, u"S"_s, u"789001"_s),
        prodgrade(u"000001"_s, u"0002"_s, u"N"_s, u"789002"_s),
        prodgrade(u"000001"_s, u"0003"_s, u""_s, u"789002"_s), // same barcode
        prodgrade(u"000002"_s, u"0001"_s, u"S"_s, u"789004"_s),
    }}));
    EXPECT_EQ(dao.FRetorna(u"000001"_s, u"0001"_s),
              prodgrade(u"000001"_s, u"0001"_s, u"S"_s, u"789001"_s));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u" "_s))->size(), 4); // blank: every row
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"CODPROD = :P"_s).Valor(u"P"_s, u"000002"_s))->size(),
              1);
    const QString codBarraRepetido = dao.FRetorna(u"789002"_s)->Codgrade;
    EXPECT_TRUE(codBarraRepetido == u"0002"_s || codBarraRepetido == u"0003"_s);
    EXPECT_FALSE(dao.FRetorna(u"000000"_s).has_value());

    struct Caso
    {
        const char *grade;
        bool desativada;
    };
    const Caso casos[] = {{"0001", false}, {"0002", true}, {"0003", true}, {"0009", false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.grade);
        EXPECT_EQ(dao.GradeDesativada(u"000001"_s, QString::fromUtf8(caso.grade)), caso.desativada);
    }

    TProdgrade alterada = prodgrade(u"000001"_s, u"0002"_s, u"S"_s, u"111"_s);
    alterada.Precograde = 3.25;
    EXPECT_TRUE(dao.FUpdate(alterada));
    EXPECT_EQ(dao.FRetorna(u"000001"_s, u"0002"_s), alterada);
    EXPECT_TRUE(dao.FUpdate(prodgrade(u"000009"_s, u"0001"_s, u"S"_s, u"1"_s))); // no row: true
    EXPECT_FALSE(dao.FRetorna(u"000009"_s, u"0001"_s).has_value());

    alterada.Ativa = u"N"_s;
    EXPECT_TRUE(dao.UpdateInsere(alterada));
    EXPECT_TRUE(dao.UpdateInsere(prodgrade(u"000003"_s, u"0001"_s, u"S"_s, u"5"_s)));
    EXPECT_EQ(dao.FRetorna(u"000001"_s, u"0002"_s)->Ativa, u"N"_s);
    EXPECT_TRUE(dao.FRetorna(u"000003"_s, u"0001"_s).has_value());

    EXPECT_TRUE(dao.FDeleta(u"000002"_s, u"0001"_s));
    EXPECT_TRUE(dao.DeletaGeral(u"000001"_s));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 1);
}

TEST(TProdgradeDaoImplTest, FalhasComOTextoDoDao)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PRODGRADE"_s);
    const TProdgradeDaoImpl dao(banco.Conexao());
    TProdgrade longa = prodgrade(u"0000001"_s, u"0001"_s, u"S"_s, u""_s); // code too long
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(longa); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TProdgradeDaoImpl."_s);
    EXPECT_EQ(mensagemDe([&] { dao.UpdateInsere(longa); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir/alterar os dados da TProdgradeDaoImpl."_s);
    EXPECT_EQ(mensagemDe([&] { dao.DeletaGeral(u"0000001"_s); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar apagar os dados da TProdgradeDaoImpl."_s);
}

TEST(TProdgradeDaoImplTest, TabelaSemAsColunasTardiasAindaLe)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PRODGRADE"_s,
                   u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) "
                   "VALUES ('000001', '0001', '789001')"_s,
                   u"ALTER TABLE PRODGRADE DROP IDPRODGRADEECOM"_s,
                   u"ALTER TABLE PRODGRADE DROP ECOMMERCE"_s});
    const TProdgradeDaoImpl dao(banco.Conexao());
    const std::optional<TProdgrade> lida = dao.FRetorna(u"000001"_s, u"0001"_s);
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->Codbarra, u"789001"_s);
    EXPECT_EQ(lida->Ecommerce, 0);
    EXPECT_EQ(dao.FRetorna(u"789001"_s)->Codgrade, u"0001"_s);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 1);
}

} // namespace
