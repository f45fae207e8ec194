#include "parameters/company/UFilialBO.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "platform/PastaAplicacao.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasNucleo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFilialBOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaTabelasNucleo(banco, {u"FILIAIS"_s});
        banco.Executa({u"INSERT INTO FILIAIS VALUES ('01', 'Matriz Ltda', '12.345.678/0001-95')"_s,
                       u"INSERT INTO FILIAIS VALUES ('02', 'Atacado Sul', NULL)"_s,
                       u"INSERT INTO FILIAIS VALUES ('03', 'Beira Mar', NULL)"_s});
    }
    QStringList codigos(const TColFiliais &pLista)
    {
        QStringList resultado;
        for (const TFiliais &f : pLista)
            resultado << f.Codempresa;
        return resultado;
    }

    TBancoDeTeste banco;
    TFilialBO bo{banco.Conexao()};
};

} // namespace

TEST_F(TFilialBOTest, FilialPorCodigo)
{
    const std::optional<TFiliais> matriz = bo.RetornaFilial(u"01"_s);
    ASSERT_TRUE(matriz);
    EXPECT_EQ(matriz->Nomeempresa, u"Matriz Ltda"_s);
    EXPECT_EQ(matriz->Cgc, u"12.345.678/0001-95"_s);
    EXPECT_FALSE(bo.RetornaFilial(u"99"_s));
}

TEST_F(TFilialBOTest, ListaComCondicaoEOrdem)
{
    EXPECT_EQ(codigos(bo.RetornaListaFiliais(TCondicao(), u"NOMEEMPRESA"_s)),
              (QStringList{u"02"_s, u"03"_s, u"01"_s}));
    EXPECT_EQ(codigos(bo.RetornaListaFiliais(
                  TCondicao(u"CODEMPRESA <> :C"_s).Valor(u"C"_s, u"02"_s), u"CODEMPRESA"_s)),
              (QStringList{u"01"_s, u"03"_s}));
    EXPECT_TRUE(bo.RetornaListaFiliais(TCondicao(u"CODEMPRESA = :C"_s).Valor(u"C"_s, u"99"_s), {})
                    .isEmpty());
}

TEST_F(TFilialBOTest, FalhasComOTextoDaOperacao)
{
    EXPECT_TRUE(mensagemDe([&] {
                    bo.RetornaListaFiliais(TCondicao(), u"NOMEEMPRESA; DELETE FROM FILIAIS"_s);
                }).startsWith(u"Falha ao buscar lista de filiais.\r"_s));
    banco.Executa(u"DROP TABLE FILIAIS"_s);
    EXPECT_TRUE(mensagemDe([&] {
                    bo.RetornaFilial(u"01"_s);
                }).startsWith(u"Falha ao buscar dados da Filial \"01\".\r"_s));
}

TEST_F(TFilialBOTest, SessaoLeAsFiliaisPeloObjetoDeNegocio)
{
    PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
    TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
    TFilialBO::RegistraNaSessao();
    TSessao sessao;
    sessao.DefineFilialLogada(u"03"_s);
    sessao.DefineColecaoFilial();
    sessao.DefineNomeEmpresa(u"Grupo"_s);
    EXPECT_EQ(sessao.TextoMenu(), u"Grupo/03-Beira Mar"_s);
    EXPECT_EQ(sessao.ColFilial()->size(), 3);
    sessao.DefineFilialLogada(u"99"_s);
    EXPECT_FALSE(sessao.VerificaFilialLogada());
    TSessao::DefineFonteFiliais({});
    TConexao::get().getConn().Fecha();
    PastaAplicacao::DefineCaminho(QString());
}
