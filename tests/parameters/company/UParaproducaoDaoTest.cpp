#include "parameters/company/UParaproducaoDao.h"
#include "parameters/company/UParafatempDAO.h"

#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TParaproducaoDaoTest, LinhaDaFilialVoltaComoFoiGravada)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARAPRODUCAO"_s);
    const TParaproducaoDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna(u"01"_s).has_value());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    TParaproducao p = amostra<TParaproducao>();
    p.Codempresa = u"01"_s;
    EXPECT_FALSE(dao.FUpdate(p)); // no row yet
    EXPECT_TRUE(dao.FInsere(p));
    EXPECT_EQ(dao.FRetorna(u"01"_s), p);
    p.Mascaraquant = u"###0.00"_s;
    EXPECT_TRUE(dao.FUpdate(p));
    const TColParaproducao todas = dao.FRetornaColecao().value();
    ASSERT_EQ(todas.size(), 1);
    EXPECT_EQ(todas.first(), p);
    EXPECT_TRUE(dao.FInsereColecao({}));
    EXPECT_TRUE(dao.FDeleta(u"01"_s));
    EXPECT_FALSE(dao.FDeleta(u"01"_s));
}

TEST(TParaproducaoDaoTest, BancoSemAColunaNovaLeMasNaoGrava)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAPRODUCAO"_s,
                   u"ALTER TABLE PARAPRODUCAO DROP VALIDAQUANTIDADEPRODUZIDA"_s,
                   u"INSERT INTO PARAPRODUCAO (CODEMPRESA, FORMAPRODUCAO) VALUES ('01', 1)"_s});
    const TParaproducaoDao dao(banco.Conexao());
    EXPECT_EQ(dao.FRetorna(u"01"_s)->ValidaQuantidadeProduzida, 0);
    TParaproducao p;
    p.Codempresa = u"02"_s;
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(p); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TParaproducaoDao."_s);
}

TEST(TParafatempDAOTest, LinhaDaFilialECondicao)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARAFATEMP"_s);
    const TParafatempDAO dao(banco.Conexao());
    EXPECT_EQ(dao.Retorna(u"01"_s).TipoBoleto, -1);
    TParafatemp p = amostra<TParafatemp>();
    p.Codempresa = u"01"_s;
    p.Bancoboletonf = u"341"_s;
    EXPECT_TRUE(dao.Update(p)); // true also when no row changed
    EXPECT_TRUE(dao.Insere(p));
    EXPECT_EQ(dao.Retorna(u"01"_s), p);
    TParafatemp q = p;
    q.Codempresa = u"02"_s;
    dao.Insere(q);
    struct Caso
    {
        const char *nome;
        TCondicao condicao;
        qsizetype linhas;
    };
    const Caso casos[] = {
        {"vazia", TCondicao(), 2},
        {"sem a palavra", TCondicao(u" CODEMPRESA = :C"_s).Valor(u"C"_s, u"02"_s), 1},
        {"com a palavra", TCondicao(u"where CODEMPRESA = :C"_s).Valor(u"C"_s, u"01"_s), 1},
        {"nenhuma", TCondicao(u" CODEMPRESA = :C"_s).Valor(u"C"_s, u"03"_s), 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(dao.RetornaColecao(caso.condicao).value_or(TColParafatemp()).size(), caso.linhas);
    }
}

} // namespace
