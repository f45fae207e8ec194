#include "catalog/products/UProdunidDao.h"

#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TProdunid unidadeProdunid(const QString &pCodprod, const QString &pUnidade,
                          const QString &pCodempresa, const QString &pCodbarra)
{
    TProdunid u = amostra<TProdunid>();
    u.Codprod = pCodprod;
    u.Unidade = pUnidade;
    u.Codempresa = pCodempresa;
    u.Codbarra = pCodbarra;
    return u;
}

TEST(TProdunidDaoTest, UnidadesDoProdutoIdaEVolta)
{
    TBancoModelo banco;
    const TProdunidDao dao(banco.Conexao());
    const TProdunid caixa = unidadeProdunid(u"000012"_s, u"CX"_s, u"01"_s, u"7891"_s);
    const TProdunid todas = unidadeProdunid(u"000012"_s, u"PC"_s, QString(), u"7892"_s);
    EXPECT_TRUE(dao.FInsereColecao(TColProdunid{{caixa, todas}}));
    EXPECT_EQ(dao.FRetorna(u"000012"_s, u"CX"_s, u"02"_s, false), caixa); // any branch
    EXPECT_FALSE(dao.FRetorna(u"000012"_s, u"CX"_s, u"02"_s, true).has_value());
    EXPECT_EQ(dao.FRetorna(u"000012"_s, u"CX"_s, u"01"_s, true), caixa);
    EXPECT_EQ(dao.FRetorna(u"000012"_s, u"PC"_s, QString(), true), todas);
    EXPECT_FALSE(dao.FRetorna(u"000012"_s, u"PC"_s, u"01"_s, true).has_value());
    EXPECT_EQ(dao.FRetornaPorCodBarra(u"7891"_s, u"01"_s), caixa);
    EXPECT_FALSE(dao.FRetornaPorCodBarra(u"7891"_s, QString()).has_value());

    TProdunid alterada = caixa;
    alterada.Fatorconversao = 12;
    alterada.Preco3 = 30;
    EXPECT_TRUE(dao.FUpdateColecao(TColProdunid{{alterada}}));
    QString multDivide;
    EXPECT_EQ(dao.RetornaFatorConversao(u"000012"_s, u"CX"_s, u"01"_s, multDivide), 12);
    EXPECT_EQ(multDivide, u"S"_s);
    EXPECT_EQ(dao.RetornaFatorConversao(u"000012"_s, u"KG"_s, u"01"_s, multDivide), 1);
    EXPECT_EQ(multDivide, u"M"_s);
    banco.Executa(u"UPDATE PRODUNID SET FATORCONVERSAO = NULL WHERE UNIDADE = 'PC'"_s);
    EXPECT_EQ(dao.RetornaFatorConversao(u"000012"_s, u"PC"_s, QString(), multDivide), 1);

    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"CODPROD = :P"_s).Valor(u"P"_s, u"000012"_s))->size(),
              2);
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u"CODPROD = '999999'"_s)).has_value());
    EXPECT_TRUE(dao.FDeleta(u"000012"_s, u"PC"_s, QString()));
    EXPECT_TRUE(dao.FDeletaCompleta(u"000012"_s, u"01"_s));
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    EXPECT_TRUE(dao.FInsere(caixa));
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(caixa); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TProdunidDao."_s);
}

TEST(TProdunidDaoTest, PrecoEUsoDaMultiplaUnidade)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, PRECO, PRECO2, PRECO3, "
                   "PRECO4) VALUES ('000012', 'CX', '01', 1, 2, 3, 4)"_s,
                   u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('A12345', 'CX', "
                   "'01')"_s});
    const TProdunidDao dao(banco.Conexao());
    struct Caso
    {
        const char *produto;
        const char *unidade;
        const char *coluna;
        double preco;
    };
    const Caso casos[] = {
        {"000012", "CX", "preco3", 3},
        {"000012", "CX", "PRECO", 1},
        {"000012", "CX", "", 0},
        {"000012", "CX", "CODBARRA", 0},
        {"000012", "CX", "PRECO4 FROM RDB$DATABASE --", 0},
        {"000012", "UN", "PRECO2", 0},
        {" ", "CX", "PRECO2", 0},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(dao.RetornaPrecoMultUnidade(QString::fromLatin1(caso.produto),
                                              QString::fromLatin1(caso.unidade),
                                              QString::fromLatin1(caso.coluna)),
                  caso.preco)
            << caso.coluna;

    EXPECT_TRUE(dao.UtilizaMultUnidade(u"12"_s));
    EXPECT_TRUE(dao.UtilizaMultUnidade(u"A12345"_s));
    EXPECT_FALSE(dao.UtilizaMultUnidade(u"1234567"_s)); // as given: no code is that long
    EXPECT_FALSE(dao.UtilizaMultUnidade(u"13"_s));
    EXPECT_FALSE(dao.UtilizaMultUnidade(u"  "_s));

    banco.Executa(u"ALTER TABLE PRODUNID DROP PRECO4"_s);
    EXPECT_EQ(dao.RetornaPrecoMultUnidade(u"000012"_s, u"CX"_s, u"PRECO4"_s), 0);
    EXPECT_EQ(dao.FRetorna(u"000012"_s, u"CX"_s, u"01"_s, true)->Preco3, 3);
}

} // namespace
