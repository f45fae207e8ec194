#include "catalog/products/UUnidadesDao.h"
#include "catalog/products/UnidadesBO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TUnidades unidadeUnidades(const QString &pCodigo, const QString &pDescricao, double pFator,
                          const QString &pMultdivide)
{
    TUnidades u;
    u.Unidade = pCodigo;
    u.Descricao = pDescricao;
    u.Fatorconversao = pFator;
    u.Multdivide = pMultdivide;
    return u;
}

TEST(TUnidadesDaoTest, UnidadesDeMedidaIdaEVolta)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM UNIDADES"_s);
    const TUnidadesDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    const TUnidades quilo = unidadeUnidades(u"KG"_s, u"QUILO"_s, 1, u"M"_s);
    const TUnidades milheiro = unidadeUnidades(u"MIL"_s, u"MILHEIRO"_s, 1000, u"D"_s);
    EXPECT_TRUE(dao.FInsereColecao(TColUnidades{{quilo, milheiro}}));
    EXPECT_EQ(dao.FRetorna(u"KG"_s), quilo); // no trailing blanks of the fixed-width column
    EXPECT_FALSE(dao.FRetorna(u"LT"_s).has_value());
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"WHERE MULTDIVIDE = :M"_s).Valor(u"M"_s, u"D"_s)),
              TColUnidades{{milheiro}});
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"ORDER BY UNIDADE DESC"_s))->first(), milheiro);
    TUnidades alterada = quilo;
    alterada.Descricao = u"QUILOGRAMA"_s;
    EXPECT_TRUE(dao.FUpdateColecao(TColUnidades{{alterada}}));
    EXPECT_EQ(dao.FRetorna(u"KG"_s), alterada);
    EXPECT_TRUE(dao.FDeleta(u"MIL"_s));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 1);
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(quilo); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TUnidadesDao."_s);
}

TEST(TUnidadeBOTest, UnidadesDoProdutoSaoTrocadas)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM UNIDADES"_s);
    const TUnidadeBO bo(banco.Conexao());
    EXPECT_TRUE(bo.GravaUnidade(unidadeUnidades(u"CX"_s, u"CAIXA"_s, 12, u"M"_s)));
    EXPECT_EQ(bo.RetornaUnidade(u"CX"_s)->Fatorconversao, 12);
    EXPECT_FALSE(bo.RetornaUnidade(u"PC"_s).has_value());
    EXPECT_EQ(bo.RetornaColecao()->size(), 1);

    const QString codigo = u"O'1"_s; // a quote is data, not SQL
    TProdunid caixa;
    caixa.Codprod = codigo;
    caixa.Unidade = u"CX"_s;
    caixa.Codempresa = u"01"_s;
    TProdunid pacote = caixa;
    pacote.Unidade = u"PC"_s;
    EXPECT_TRUE(bo.GravaColProdUnid(TColProdunid{{caixa, pacote}}));
    EXPECT_EQ(bo.RetornaColProdUnid(codigo)->size(), 2);
    EXPECT_TRUE(bo.ApagaProdUnid(codigo, u"01"_s));
    EXPECT_FALSE(bo.RetornaColProdUnid(codigo).has_value());
}

} // namespace
