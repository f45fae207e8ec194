#include "core/data/UCamposhabilitadosusuarioDao.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasNucleo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class TCamposhabilitadosusuarioDaoTest : public ::testing::Test
{
protected:
    void SetUp() override { CriaTabelasNucleo(banco, {u"CAMPOSHABILITADOSUSUARIO"_s}); }
    static TCamposhabilitadosusuario campo(int pId, const QString &pUsuario, int pPermitido)
    {
        return TCamposhabilitadosusuario{pId, pUsuario, pPermitido};
    }

    TBancoDeTeste banco;
    TCamposhabilitadosusuarioDao dao{banco.Conexao()};
};
} // namespace

TEST_F(TCamposhabilitadosusuarioDaoTest, GravaLeEAtualiza)
{
    ASSERT_TRUE(dao.InsereColecao(TColCamposhabilitadosusuario{
        {campo(1, u"MARIA"_s, 0), campo(2, u"MARIA"_s, 0), campo(1, u"JOSE"_s, 0)}}));
    ASSERT_TRUE(dao.UpdateColecao(TColCamposhabilitadosusuario{
        {campo(1, u"MARIA"_s, 1), campo(2, u"MARIA"_s, 1), campo(1, u"JOSE"_s, 1)}}));
    const auto todos = dao.RetornaColecao(TCondicao(u"Where Permitido = :P"_s).Valor(u"P"_s, 1));
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->size(), 3);
    ASSERT_TRUE(dao.AlteraOuInsere(campo(2, u"MARIA"_s, 0)));
    ASSERT_TRUE(dao.AlteraOuInsere(campo(3, u"MARIA"_s, 1)));
    EXPECT_EQ(dao.Retorna(2, u"MARIA"_s), campo(2, u"MARIA"_s, 0));
    EXPECT_EQ(dao.Retorna(3, u"MARIA"_s), campo(3, u"MARIA"_s, 1));
    ASSERT_TRUE(dao.Deleta(3, u"MARIA"_s));
    EXPECT_FALSE(dao.Retorna(3, u"MARIA"_s));
    EXPECT_TRUE(
        mensagemDe([&] { dao.Insere(campo(1, u"JOSE"_s, 0)); })
            .startsWith(
                u"Ocorreu um erro ao tentar inserir os dados da TCamposhabilitadosusuarioDao.\rMotivo: "_s));
}

TEST_F(TCamposhabilitadosusuarioDaoTest, PermissaoNoCampo)
{
    dao.InsereColecao(
        TColCamposhabilitadosusuario{{campo(7, u"MARIA"_s, 1), campo(8, u"MARIA"_s, 2)}});
    struct Caso
    {
        int id;
        const char *usuario;
        bool permitido;
    };
    const Caso casos[] = {{7, "MARIA", true},
                          {7, "maria", true},
                          {8, "MARIA", false},
                          {7, "JOSE", false},
                          {7, "O'BRIEN", false}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.usuario);
        EXPECT_EQ(dao.UsuarioTemPermissaoNoCampo(caso.id, QString::fromLatin1(caso.usuario)),
                  caso.permitido);
    }
    banco.Executa(u"DROP TABLE CAMPOSHABILITADOSUSUARIO"_s);
    EXPECT_TRUE(mensagemDe([&] {
                    dao.UsuarioTemPermissaoNoCampo(7, u"MARIA"_s);
                }).endsWith(u"\rEBancoDados"_s));
}
