#include "partners/records/UFinanceiraDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TFinanceira financeira(const QString &pCodigo, const QString &pJava)
{
    TFinanceira f;
    f.Codfinanceira = pCodigo;
    f.Descricao = u"FINANCEIRA "_s + pCodigo;
    f.Codcliente = u"00000009"_s;
    f.Diascompensacao = 30;
    f.Limiteajusteparcela = 0.05;
    f.Cod_conv_java = pJava;
    return f;
}

TPlanosfinanc plano(const QString &pFinanceira, const QString &pPlano)
{
    TPlanosfinanc p;
    p.Codfinanceira = pFinanceira;
    p.Codformapgto = u"01"_s;
    p.Codplano = pPlano;
    p.Numparc = 12;
    p.Coeficientemenos15 = 0.9;
    p.Coeficientemais150 = 1.75;
    p.Cod_plano_java = u"P'"_s + pPlano;
    return p;
}

TEST(TFinanceiraDaoTest, FinanceirasEPlanosIdaEVolta)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PLANOSFINANC"_s, u"DELETE FROM FINANCEIRA"_s,
                   u"DELETE FROM CLIENTE"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000009', 'CLI')"_s});
    const TFinanceiraDaoImpl dao(banco.Conexao());
    const TPlanosfinancDaoImpl planos(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(), TCondicao()).has_value());

    const TFinanceira f1 = financeira(u"01"_s, u"A'B"_s);
    EXPECT_TRUE(dao.FInsereColecao(TColFinanceira{{f1, financeira(u"02"_s, u"C"_s)}}));
    EXPECT_EQ(dao.FRetorna(u"01"_s), f1);
    EXPECT_EQ(dao.FRetorna2(u"A'B"_s), f1); // exactly the code with the quote
    EXPECT_FALSE(dao.FRetorna2(u"A"_s).has_value());
    // Never set: the version is written as 30/12/1899.
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT EXTRACT(YEAR FROM VERSION) FROM FINANCEIRA "
                                        "WHERE CODFINANCEIRA = '01'"_s),
              QStringList{u"1899"_s});
    // A join and no condition: only the join line.
    const std::optional<TColFinanceira> comCliente = dao.FRetornaColecao(
        TCondicao(), TCondicao(u"INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = FINANCEIRA.CODCLIENTE "
                               "AND CLIENTE.NOME = :NOME"_s)
                         .Valor(u"NOME"_s, u"CLI"_s));
    ASSERT_TRUE(comCliente.has_value());
    EXPECT_EQ(comCliente->size(), 2);

    const TPlanosfinanc p1 = plano(u"01"_s, u"0001"_s);
    EXPECT_TRUE(planos.FInsereColecao(TColPlanosfinanc{{p1, plano(u"01"_s, u"0002"_s)}}));
    const std::optional<TPlanosfinanc> lido = planos.FRetorna(u"01"_s, u"01"_s, u"0001"_s);
    EXPECT_EQ(lido, p1);
    EXPECT_EQ(lido->Coeficientemais145, 0.0);
    EXPECT_EQ(planos.FRetorna2(u"P'0002"_s)->Codplano, u"0002"_s);
    TPlanosfinanc alterado = p1;
    alterado.Taxaretencao = 4;
    EXPECT_TRUE(planos.FUpdate(alterado));
    EXPECT_EQ(planos.FRetorna(u"01"_s, u"01"_s, u"0001"_s)->Taxaretencao, 4.0);
    EXPECT_FALSE(planos.FUpdate(plano(u"01"_s, u"9999"_s)));
    EXPECT_FALSE(planos.FUpdateColecao(TColPlanosfinanc{{plano(u"01"_s, u"9999"_s), alterado}}));

    // Deleting a finance company leaves its plans.
    EXPECT_TRUE(dao.FDeleta(u"01"_s));
    EXPECT_FALSE(dao.FDeleta(u"01"_s));
    EXPECT_EQ(
        planos.FRetornaColecao(TCondicao(u"CODFINANCEIRA = :F"_s).Valor(u"F"_s, u"01"_s))->size(),
        2);
    EXPECT_TRUE(planos.FDeleta(u"01"_s, u"01"_s, u"0002"_s));
    EXPECT_FALSE(planos.FRetorna(u"01"_s, u"01"_s, u"0002"_s).has_value());
    EXPECT_EQ(mensagemDe([&] { planos.FInsere(p1); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TPlanosfinancDaoImpl."_s);
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(financeira(u"02"_s, QString())); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TFinanceiraDaoImpl."_s);
}

} // namespace
