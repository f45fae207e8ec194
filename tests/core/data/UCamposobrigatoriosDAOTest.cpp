#include "core/data/UCamposobrigatoriosDAO.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasNucleo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class TCamposobrigatoriosDAOTest : public ::testing::Test
{
protected:
    void SetUp() override { CriaTabelasNucleo(banco, {u"CAMPOSOBRIGATORIOS"_s}); }
    TCamposobrigatorios campo(const QString &pRotina, const QString &pCampo, int pObrigatorio)
    {
        TCamposobrigatorios c;
        c.Rotina = pRotina;
        c.Campo = pCampo;
        c.Obrigatorio = pObrigatorio;
        return c;
    }

    TBancoDeTeste banco;
    TCamposobrigatoriosDAO dao{banco.Conexao()};
};
} // namespace

TEST_F(TCamposobrigatoriosDAOTest, ParQueNaoExisteViraLinhaNova)
{
    TCamposobrigatorios email = dao.Retorna(u"CLIENTE"_s, u"EMAIL"_s);
    EXPECT_EQ(email.Id, 0);
    email.Rotina = u"CLIENTE"_s;
    email.Campo = u"EMAIL"_s;
    email.Obrigatorio = 1;
    ASSERT_TRUE(dao.AlteraOuInsere(email));
    TCamposobrigatorios lido = dao.Retorna(u"CLIENTE"_s, u"EMAIL"_s);
    EXPECT_GT(lido.Id, 0) << "numbered by the trigger";
    lido.Obrigatorio = 0;
    dao.AlteraOuInsere(lido);
    EXPECT_EQ(dao.Retorna(u"CLIENTE"_s, u"EMAIL"_s), lido);
    EXPECT_EQ(dao.RetornaColecao(TCondicao())->size(), 1) << "updated, not inserted again";
    ASSERT_TRUE(dao.Deleta(lido.Id));
    EXPECT_FALSE(dao.RetornaColecao(TCondicao()));
}

TEST_F(TCamposobrigatoriosDAOTest, ColecaoComCondicao)
{
    ASSERT_TRUE(dao.InsereColecao(TColCamposobrigatorios{{campo(u"PRODUTO"_s, u"GRUPO"_s, 1),
                                                          campo(u"PRODUTO"_s, u"FAMILIA"_s, 0),
                                                          campo(u"CLIENTE"_s, u"EMAIL"_s, 1)}}));
    EXPECT_TRUE(dao.InsereColecao(TColCamposobrigatorios()));
    struct Caso
    {
        const char *nome;
        TCondicao condicao;
        qsizetype linhas;
    };
    const Caso casos[] = {
        {"sem where", TCondicao(u"ROTINA = :R"_s).Valor(u"R"_s, u"PRODUTO"_s), 2},
        {"where minusculo", TCondicao(u"where OBRIGATORIO = :O"_s).Valor(u"O"_s, 1), 2},
        {"nenhuma", TCondicao(u"ROTINA = :R"_s).Valor(u"R"_s, u"PEDIDO"_s), 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto lista = dao.RetornaColecao(caso.condicao);
        EXPECT_EQ(lista ? lista->size() : 0, caso.linhas);
    }
    EXPECT_TRUE(
        mensagemDe([&] { dao.AlteraOuInsere(campo(u"PRODUTO"_s, u"GRUPO"_s, 0)); })
            .startsWith(
                u"Ocorreu um erro ao tentar inserir os dados da TCamposobrigatoriosDAO.\rMotivo: "_s));
}
