#include "sales/payments/UCondpagDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TCondpagDaoImplTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TCondpagDaoImpl dao{banco.Conexao()};
};

TEST_F(TCondpagDaoImplTest, IdaEVoltaSemDesativado)
{
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    TCondpag c;
    c.Codprazo = u"013"_s;
    c.Descricao = u"TREZE VEZES"_s;
    c.Desativado = u"S"_s; // never written: the row takes its default
    c.Prazo13 = 390;
    c.Percent13 = 7.5;
    c.Numparcelas = 0;
    c.IntervaloDiasParcelas = 30;
    c.Version = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5));
    c.Cod_condpag_java = u"J13"_s;
    ASSERT_TRUE(dao.FInsere(c));
    std::optional<TCondpag> lido = dao.FRetorna(u"013"_s);
    ASSERT_TRUE(lido.has_value());
    TCondpag esperado = c;
    esperado.Desativado.clear();
    EXPECT_EQ(*lido, esperado);
    EXPECT_EQ(dao.FRetornaColecao()->first().Desativado, u"N"_s);
    EXPECT_EQ(dao.FRetorna2(u"J13"_s)->Codprazo, u"013"_s);

    lido->Descricao = u"OUTRA"_s;
    EXPECT_TRUE(dao.FUpdate(*lido));
    EXPECT_EQ(dao.RetornaDescricaoCondPagamento(u"013"_s), u"OUTRA"_s);
    EXPECT_EQ(dao.RetornaDescricaoCondPagamento(u"0'3"_s), QString());
    EXPECT_EQ(dao.RetornaDescricaoCondPagamento(u"  "_s), QString());
    EXPECT_TRUE(dao.FDeleta(u"013"_s));
    EXPECT_FALSE(dao.FRetorna(u"013"_s).has_value());
}

TEST_F(TCondpagDaoImplTest, QuantidadeDeParcelas)
{
    banco.Executa({u"INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, PRAZO1) VALUES ('004', 4, 9)"_s,
                   u"INSERT INTO CONDPAG (CODPRAZO, PRAZO1, PRAZO2, PRAZO4) "
                   "VALUES ('002', 30, 60, 90)"_s});
    EXPECT_EQ(dao.retornaQuantParcelas(u"004"_s), 4);
    EXPECT_EQ(dao.retornaQuantParcelas(u"002"_s), 2);
    EXPECT_EQ(dao.retornaQuantParcelas(u"999"_s), 0);
}

TEST_F(TCondpagDaoImplTest, FalhaDeGravacaoTemOTextoDoDao)
{
    TCondpag c;
    c.Codprazo = u"001"_s;
    ASSERT_TRUE(dao.FInsere(c));
    EXPECT_TRUE(mensagemDe([&] { dao.FInsere(c); })
                    .startsWith(u"Ocorreu um erro ao tentar inserir os dados da TCondpagDaoImpl."
                                "\rMotivo: "_s));
}

} // namespace
