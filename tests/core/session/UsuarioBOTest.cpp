#include "core/session/UsuarioBO.h"
#include "core/data/Util.Conexao.h"
#include "core/session/UCadusuaDao.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasNucleo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TUsuarioBOTest : public TBancoCompartilhadoTest
{
protected:
    void SetUp() override
    {
        CriaTabelasNucleo(banco, {u"CADUSUA"_s, u"ACESSOS"_s, u"ABERTURACAIXA"_s});
    }
    void usuario(const QString &pUsuario, const QString &pPrecos, bool pPesquisaPorCpf = false)
    {
        TCadusua c;
        c.Usuario = pUsuario;
        c.Precosaalterar = pPrecos;
        c.PesqClienteCPFCNPJ = pPesquisaPorCpf;
        TCadusuaDao(banco.Conexao()).FInsere(c);
    }

    TUsuarioBO &bo = TUsuarioBO::getInstancia();
};

} // namespace

TEST(ProximoPrecoPermitidoTest, CicloDosPrecos)
{
    struct Caso
    {
        const char *precos;
        int preco;
        bool promo;
        bool menos1;
        int esperado;
    };
    const Caso casos[] = {
        {"1/2/3/4/C/", 1, false, false, 2},
        {"1/2/3/4/C/", 4, false, false, 1},
        {"1/2/3/4/C/", 1, false, true, 1},
        {"2/", 2, false, false, 2},  // passes 3, 4 and 1
        {"3", 9, false, false, 10},  // item 3 belongs to price 10
        {"3", 10, false, false, 10}, // passes 11, 8 and 9
        {"3", 10, false, true, 9},
        {"4", 10, false, true, 10}, // 11 gives 10 back
        {"1", 11, false, true, 11}, // 8 steps back to 11
        {"1/2/3/4/C/", 4, true, false, 5},
        {"2", 4, true, true, 4},
        {"C", 3, false, false, 1},
        {"C", 3, false, true, 0},
        {"", 3, false, false, 3},
        {"1/2/3/4/C/", 0, false, false, 1},
        {"1/2/3/4/C/", 99, false, false, 1},
        // No number of the cycle is allowed: the walk ends and the price stays.
        {"5", 2, false, false, 2},
        {"C/", 1, false, false, 1},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.precos) + " de " + std::to_string(caso.preco));
        EXPECT_EQ(ProximoPrecoPermitido(QString::fromLatin1(caso.precos), caso.preco, caso.promo,
                                        caso.menos1),
                  caso.esperado);
    }
}

TEST_F(TUsuarioBOTest, PrecoPermitidoDoUsuario)
{
    usuario(u"ANA"_s, u"1/2/3/4/C/"_s);
    EXPECT_EQ(bo.retornaProximoPrecoPermitido(u"ANA"_s, 1, false, false), 2);
    EXPECT_EQ(bo.retornaProximoPrecoPermitido(u"NINGUEM"_s, 1, false, false), 0);
}

TEST_F(TUsuarioBOTest, UsuarioQueNaoExiste)
{
    EXPECT_FALSE(bo.RetornaUsuario(u"NINGUEM"_s));
    EXPECT_FALSE(bo.VerificaBloqueioPesquisaCliente(u"NINGUEM"_s));
    EXPECT_FALSE(bo.VerificaPermissao(u"NINGUEM"_s, u"GRAVARDAV"_s));
    EXPECT_EQ(bo.RetornaNivelAcesso(u"NINGUEM"_s, u"PRODUTO"_s), 0);
    usuario(u"BIA"_s, QString(), true);
    EXPECT_TRUE(bo.VerificaBloqueioPesquisaCliente(u"BIA"_s));
}

TEST_F(TUsuarioBOTest, FalhasComOTextoDaOperacao)
{
    banco.Executa({u"DROP TABLE ACESSOS"_s, u"DROP TABLE CADUSUA"_s});
    struct Caso
    {
        const char *nome;
        std::function<void()> acao;
        QString inicio;
    };
    const Caso casos[] = {
        {"usuario", [&] { bo.RetornaUsuario(u"ANA"_s); },
         u"Falha ao buscar dados do usuário \"ANA\".\r"_s},
        {"todos", [&] { bo.RetornaTodos(QString(), true, true); },
         u"Falha ao buscar dados de todos os usuários.\r"_s},
        {"permissao", [&] { bo.VerificaPermissao(u"ANA"_s, u"GRAVARDAV"_s); },
         u"Falha ao buscar dados da permissão \"GRAVARDAV\".\r"_s},
        {"bloqueio", [&] { bo.VerificaBloqueioPesquisaCliente(u"ANA"_s); },
         u"Falha ao buscar dados de permissão.\r"_s},
        {"concede", [&] { bo.concedePermissaoListaCliente(u"ANA"_s); },
         u"Erro ao conceder permissões na lista de clientes.\rMotivo: Ocorreu um erro ao tentar atualizar os dados da TCadusuaDao.\rMotivo: "_s},
        {"retira", [&] { bo.retiraPermissaoListaCliente(u"ANA"_s); },
         u"Erro ao retirar permissões na lista de clientes.\rMotivo: "_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString erro = mensagemDe(caso.acao);
        EXPECT_TRUE(erro.startsWith(caso.inicio)) << erro.toStdString();
    }
    EXPECT_EQ(bo.RetornaNivelAcesso(u"ANA"_s, u"  "_s), 0) << "no query for a blank option";
    const QString erroNivel =
        mensagemDe([&] { bo.RetornaNivelAcesso(u"ANA"_s, u"PRODUTO"_s); });
    EXPECT_TRUE(erroNivel.startsWith(u"Houve um erro ao consultar o usuário.\r"_s))
        << erroNivel.toStdString();
    EXPECT_TRUE(erroNivel.endsWith(u"\rEBancoDados\rEBase"_s)) << erroNivel.toStdString();
}

TEST_F(TUsuarioBOTest, PermissaoDeVariosUsuariosQueFalhaNoSegundoNaoGravaNenhum)
{
    usuario(u"ANA"_s, QString());
    usuario(u"BIA"_s, QString());
    banco.Executa(u"ALTER TABLE CADUSUA ADD CONSTRAINT CK_TESTE CHECK (PERCDESCMAX < 100)"_s);
    TCadusua ana;
    ana.Usuario = u"ANA"_s;
    ana.Percdescmax = 10;
    TCadusua bia;
    bia.Usuario = u"BIA"_s;
    bia.Percdescmax = 500; // the check refuses it
    const QString erro = mensagemDe(
        [&] { bo.GravaPermissaoUsuarios(u"PERCDESCMAX"_s, TColCadusua{{ana, bia}}); });
    EXPECT_TRUE(erro.startsWith(u"Falha ao buscar dados da permissão \"PERCDESCMAX\".\r"_s))
        << erro.toStdString();
    EXPECT_DOUBLE_EQ(bo.RetornaUsuario(u"ANA"_s)->Percdescmax, 0.0);

    ana.Nome = u"Ana"_s;
    EXPECT_THROW(bo.atualizaColecao(TColCadusua{{ana, bia}}), EBase);
    EXPECT_EQ(bo.RetornaUsuario(u"ANA"_s)->Nome, QString());
    EXPECT_FALSE(TConexao::get().getConn().EmTransacao());
}

TEST_F(TUsuarioBOTest, TurnoDoCaixaAberto)
{
    banco.Executa(
        {u"INSERT INTO ABERTURACAIXA VALUES ('01', 'ANA', '2024-03-09', 'T1', 0, NULL)"_s,
         u"INSERT INTO ABERTURACAIXA VALUES ('01', 'ANA', '2024-03-08', 'T9', 0, '2024-03-08')"_s,
         u"INSERT INTO ABERTURACAIXA VALUES ('02', 'ANA', '2024-03-09', 'T2', 0, NULL)"_s});
    EXPECT_EQ(bo.RetornaTurnoUsuario(u"01"_s, u"ANA"_s, 0, QDate(2024, 3, 9)), u"T1"_s);
    EXPECT_EQ(bo.RetornaTurnoUsuario(u"01"_s, u"ANA"_s, 0, QDate(2024, 3, 8)), QString())
        << "closed";
    EXPECT_EQ(bo.RetornaTurnoUsuario(u"01"_s, u"BIA"_s, 0, QDate(2024, 3, 9)), QString());
    banco.Executa(u"DROP TABLE ABERTURACAIXA"_s);
    EXPECT_TRUE(
        mensagemDe([&] { bo.RetornaTurnoUsuario(u"01"_s, u"ANA"_s, 0, QDate(2024, 3, 9)); })
            .startsWith(
                u"Ocorreu um erro ao tentar consulta os dados da TAberturacaixaDao.\rMotivo: "_s));
}
