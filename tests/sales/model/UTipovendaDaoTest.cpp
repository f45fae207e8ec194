#include "sales/model/UTipovendaDao.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TTipovenda tipo(const QString &pCodigo, int pAtivo, bool pProgressivo = false)
{
    TTipovenda resultado;
    resultado.Codtvenda = pCodigo;
    resultado.Descricao = u"TIPO "_s + pCodigo;
    resultado.Descperc = 5;
    resultado.Acrescimoperc = 2.5;
    resultado.UsaDescontoProgressivo = pProgressivo;
    resultado.MesesDescontoProgressivo = pProgressivo ? 3 : 0;
    resultado.Ativo = pAtivo;
    return resultado;
}

class TTipovendaDaoTest : public ::testing::Test
{
protected:
    void SetUp() override { banco.Executa(u"DELETE FROM TIPOVENDA"_s); }
    TTipovendaDao dao() { return TTipovendaDao(banco.Conexao()); }
    TBancoModelo banco;
};

TEST_F(TTipovendaDaoTest, LeituraUnicaEListaDosAtivos)
{
    ASSERT_TRUE(dao().FInsereColecao(TColTipovenda{{tipo(u"0001"_s, 1, true),
                                                    tipo(u"0002"_s, 0)}}));
    const auto ativo = dao().FRetorna(u"0001"_s, true);
    ASSERT_TRUE(ativo);
    EXPECT_TRUE(ativo->UsaDescontoProgressivo);
    EXPECT_EQ(ativo->MesesDescontoProgressivo, 3);
    EXPECT_EQ(ativo->Descperc, 5.0);
    EXPECT_FALSE(dao().FRetorna(u"0002"_s, true).has_value());
    EXPECT_TRUE(dao().FRetorna(u"0002"_s, false).has_value());

    const auto ativos = dao().FRetornaColecao(TCondicao(), true);
    ASSERT_TRUE(ativos);
    ASSERT_EQ(ativos->size(), 1);
    // The list read leaves the progressive-discount fields alone.
    EXPECT_FALSE(ativos->first().UsaDescontoProgressivo);
    EXPECT_EQ(ativos->first().MesesDescontoProgressivo, 0);
    const auto filtrada = dao().FRetornaColecao(
        TCondicao(u"WHERE CODTVENDA = :C"_s).Valor(u"C"_s, u"0002"_s), false);
    ASSERT_TRUE(filtrada);
    EXPECT_EQ(filtrada->first().Codtvenda, u"0002"_s);
}

TEST_F(TTipovendaDaoTest, GravacaoParaNaPrimeiraFalha)
{
    ASSERT_TRUE(dao().FInsere(tipo(u"0001"_s, 1)));
    EXPECT_THROW(dao().FInsereColecao(TColTipovenda{{tipo(u"0002"_s, 1), tipo(u"0001"_s, 1),
                                                     tipo(u"0003"_s, 1)}}),
                 EBase);
    EXPECT_TRUE(dao().FRetorna(u"0002"_s, false).has_value());
    EXPECT_FALSE(dao().FRetorna(u"0003"_s, false).has_value());
    TTipovenda alterado = tipo(u"0001"_s, 1);
    alterado.Descperc = 7;
    EXPECT_TRUE(dao().FUpdate(alterado));
    EXPECT_EQ(dao().RetornaDescontoAcrescimoPercentual(u"0001"_s, true), 7.0);
    EXPECT_EQ(dao().RetornaDescontoAcrescimoPercentual(u"0001"_s, false), 2.5);
    EXPECT_EQ(dao().RetornaDescontoAcrescimoPercentual(u"  "_s, true), 0.0);
    EXPECT_FALSE(dao().FUpdate(tipo(u"0009"_s, 1)));
    EXPECT_TRUE(dao().FDeleta(u"0001"_s));
    EXPECT_FALSE(dao().FDeleta(u"0001"_s));
}

TEST_F(TTipovendaDaoTest, TiposDeDescontoProgressivo)
{
    ASSERT_TRUE(dao().FInsereColecao(TColTipovenda{{tipo(u"0001"_s, 1, true),
                                                    tipo(u"0002"_s, 1, true),
                                                    tipo(u"0003"_s, 1)}}));
    banco.Executa(u"INSERT INTO DESCONTOPROGRESSIVO (ID, CODTIPOVENDA, DESCONTO)"
                  " VALUES (1, '0001', 2)"_s);
    EXPECT_EQ(dao().FRetornaColecaoDescontoProgressivo(true)->first().Codtvenda, u"0001"_s);
    const auto semTabela = dao().FRetornaColecaoDescontoProgressivo(false);
    ASSERT_TRUE(semTabela);
    ASSERT_EQ(semTabela->size(), 1);
    EXPECT_EQ(semTabela->first().Codtvenda, u"0002"_s);
}

} // namespace
