#include "tax/config/UFormulasdifalDao.h"

#include "tax/config/UFormulasdifalporestadoDao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TFormulasdifal formula(int pId, const QString &pDescricao)
{
    TFormulasdifal f;
    f.Id = pId;
    f.Descricao = pDescricao;
    f.Formulaufdestino = u"DF_VALORBASE * 0,1"_s;
    f.Formulauforigem = u"DF_VALORBASE * (100 - DF_ALIQICMSINTER) / 100"_s;
    return f;
}

TFormulasdifalporestado par(const QString &pOrigem, const QString &pDestino, int pContrib,
                            int pNaoContrib)
{
    TFormulasdifalporestado p;
    p.Uforigem = pOrigem;
    p.Ufdestino = pDestino;
    p.Formulaclicontrib = pContrib;
    p.Formulaclinaocontrib = pNaoContrib;
    return p;
}

class TFormulasdifalDaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM FORMULASDIFAL"_s, u"DELETE FROM FORMULASDIFALPORESTADO"_s});
    }

    TBancoModelo banco;
    const TFormulasdifalDao formulas{banco.Conexao()};
    const TFormulasdifalporestadoDao pares{banco.Conexao()};
};

TEST_F(TFormulasdifalDaoTest, FormulaNovaNumeradaPeloBanco)
{
    EXPECT_FALSE(formulas.FRetornaColecao().has_value());
    const TFormulasdifal nova = formula(0, u"Fórmula com acento ção"_s);
    EXPECT_TRUE(formulas.FInsereColecao(TColFormulasdifal{{nova, formula(0, u"Segunda"_s)}}));
    EXPECT_EQ(nova.Id, 0);
    const TColFormulasdifal lidas = formulas.FRetornaColecao().value();
    ASSERT_EQ(lidas.size(), 2);
    EXPECT_GT(lidas[0].Id, 0);
    EXPECT_LT(lidas[0].Id, lidas[1].Id); // ascending ID
    TFormulasdifal esperada = nova;
    esperada.Id = lidas[0].Id;
    EXPECT_EQ(lidas[0], esperada);
    esperada.FormulaBCPorDentro = u"DF_VALORBASE / 0,82"_s;
    EXPECT_TRUE(formulas.FUpdate(esperada));
    EXPECT_EQ(formulas.FRetorna(esperada.Id), esperada);
    EXPECT_TRUE(formulas.FDeleta(esperada.Id));
    EXPECT_FALSE(formulas.FRetorna(esperada.Id).has_value());
}

TEST_F(TFormulasdifalDaoTest, FormulasPorParDeEstados)
{
    EXPECT_FALSE(pares.FRetorna(u"SP"_s, u"BA"_s).has_value());
    EXPECT_TRUE(pares.FInsere(par(u"SP"_s, u"BA"_s, 1, 0)));
    EXPECT_EQ(mensagemDe([&] { pares.FInsere(par(u"SP"_s, u"BA"_s, 2, 2)); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TFormulasdifalporestadoDao."_s);
    TFormulasdifalporestado trocado = par(u"SP"_s, u"BA"_s, 0, 7);
    trocado.BCDifalNaoContribDentro = 1;
    EXPECT_TRUE(
        pares.FInsereColecao(TColFormulasdifalporestado{{trocado, par(u"SP"_s, u"RJ"_s, 3, 3)}}));
    EXPECT_EQ(pares.FRetorna(u"SP"_s, u"BA"_s), trocado);
    EXPECT_EQ(pares.FRetornaColecao(u"SP"_s)->size(), 2);
    EXPECT_FALSE(pares.FRetornaColecao(u"BA"_s).has_value());
    EXPECT_TRUE(pares.FormulaDifalEmUso(7)); // only for customers that do not pay ICMS
    EXPECT_TRUE(pares.FormulaDifalEmUso(3));
    EXPECT_FALSE(pares.FormulaDifalEmUso(1));
    EXPECT_TRUE(pares.FDeleta(u"SP"_s, u"RJ"_s));
    EXPECT_FALSE(pares.FormulaDifalEmUso(3));
}

} // namespace
