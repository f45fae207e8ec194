#include "security/login/SenhaLiberacaoParametro.h"

#include "core/funcoes/funcoes.Senha.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// GERENTE (password "999") is an active manager; JOAO (password "123") is not a manager.
class TSenhaLParamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({
            u"DELETE FROM PARACAD"_s,
            u"INSERT INTO PARACAD (SOLICITASENHAALCADAPARAMETROS) VALUES ('S')"_s,
            u"INSERT INTO CADUSUA (USUARIO, SENHA, ATIVO, GERENTE) VALUES ('GERENTE', '"_s
                + funcoes::CodificaSenha(u"999"_s, 8) + u"', 'S', 'S')"_s,
            u"UPDATE CADUSUA SET GERENTE = 'S', ATIVO = 'S' WHERE USUARIO = 'ADMIN'"_s,
        });
    }

    /// Types user and password in the open dialog and confirms; cancels when refused.
    static void confirma(const QString &pUsuario, const QString &pSenha, QStringList &pRecusas)
    {
        aoAbrirModal([=, &pRecusas](QDialog &pDialogo) {
            auto &dialogo = static_cast<TFSenhaLParam &>(pDialogo);
            TMensagensGravadas mensagens;
            if (dialogo.EdUsuario->isEnabled())
                dialogo.EdUsuario->setText(pUsuario);
            dialogo.EdSenha->setText(pSenha);
            dialogo.BtOk->click();
            pRecusas = mensagens.todas().isEmpty() ? QStringList()
                                                   : QStringList{mensagens.todas().at(0).texto};
            if (dialogo.isVisible())
                dialogo.BtCancelar->click();
        });
    }

    int linhasMovlog() { return banco.Le(u"SELECT COUNT(*) FROM MOVLOG"_s).toInt(); }

    TBancoDoLogin banco;
};

} // namespace

TEST_F(TSenhaLParamTest, GerenteConfirmaEAMudancaFicaRegistrada)
{
    TFSenhaLParam dialogo;
    QStringList recusas;
    confirma(u"GERENTE"_s, u"999"_s, recusas);
    EXPECT_TRUE(dialogo.FValidaSenhaAlcada(u"FParametrosDoFaturamentoGeral"_s, true));
    EXPECT_TRUE(recusas.isEmpty());
    ASSERT_EQ(linhasMovlog(), 1);
    // The key holds the screen's first 20 characters; the time is hours and minutes.
    EXPECT_EQ(banco.Le(u"SELECT NOMETAB || '|' || TRIM(CHAVE) || '|' || ACAO || '|' || USUARIO "
                       "|| '|' || SISTEMA FROM MOVLOG"_s),
              u"PARAMETRO|FParametrosDoFaturam|A|GERENTE|TRV"_s);
    EXPECT_TRUE(QRegularExpression(u"^\\d\\d:\\d\\d$"_s)
                    .match(banco.Le(u"SELECT TRIM(HORA) FROM MOVLOG"_s))
                    .hasMatch());
    EXPECT_EQ(banco.LeData(u"SELECT DATA FROM MOVLOG"_s), QDate::currentDate());
}

TEST_F(TSenhaLParamTest, RecusasNaoRegistramNada)
{
    struct Caso
    {
        const char *nome;
        QString usuario;
        QString senha;
        QString recusa;
    };
    const Caso casos[] = {
        {"desconhecido", u"NINGUEM"_s, u"1"_s, u"Usuário não cadastrado!"_s},
        {"senha errada", u"GERENTE"_s, u"1"_s, u"Senha inválida!"_s},
        {"não é gerente", u"JOAO"_s, u"123"_s, u"Usuário não é gerente!"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TFSenhaLParam dialogo;
        QStringList recusas;
        confirma(caso.usuario, caso.senha, recusas);
        EXPECT_FALSE(dialogo.FValidaSenhaAlcada(u"FParam"_s, true));
        EXPECT_EQ(recusas, QStringList{caso.recusa});
    }
    EXPECT_EQ(linhasMovlog(), 0);
}

TEST_F(TSenhaLParamTest, SemOParametroNaoPergunta)
{
    banco.Executa({u"UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'N'"_s});
    TFSenhaLParam dialogo;
    EXPECT_TRUE(dialogo.FValidaSenhaAlcada(u"FParam"_s, true));
    EXPECT_EQ(linhasMovlog(), 0);
    // Without the check the password is always asked, and nothing is recorded.
    QStringList recusas;
    confirma(u"GERENTE"_s, u"999"_s, recusas);
    EXPECT_TRUE(dialogo.FValidaSenhaAlcada(u"FParam"_s, false));
    EXPECT_EQ(linhasMovlog(), 0);
}

TEST_F(TSenhaLParamTest, ParametroIlegivelMostraOErroEPergunta)
{
    banco.Executa({u"ALTER TABLE PARACAD DROP SOLICITASENHAALCADAPARAMETROS"_s});
    TFSenhaLParam dialogo;
    TMensagensGravadas mensagens;
    aoAbrirModal([](QDialog &pDialogo) { pDialogo.reject(); });
    EXPECT_FALSE(dialogo.FValidaSenhaAlcada(u"FParam"_s, true));
    ASSERT_EQ(mensagens.erros().size(), 1);
    EXPECT_TRUE(mensagens.erros().at(0).startsWith(
        u"Ocorreu um erro ao buscar o parametro \"solicitasenhaalcadaparametros,\"\r"_s));
}

TEST_F(TSenhaLParamTest, SenhaDoAdminSoParaOAdmin)
{
    TFSenhaLParam dialogo;
    QStringList recusas;
    confirma(u"GERENTE"_s, u"ADMIN"_s, recusas);
    EXPECT_TRUE(dialogo.FValidaSenhaAdmin(u"FParam"_s, true));
    EXPECT_FALSE(dialogo.EdUsuario->isEnabled());
    EXPECT_EQ(banco.Le(u"SELECT USUARIO FROM MOVLOG"_s), u"ADMIN"_s);
    confirma(u"GERENTE"_s, u"999"_s, recusas);
    EXPECT_FALSE(dialogo.FValidaSenhaAdmin(u"FParam"_s, true));
    EXPECT_EQ(recusas, QStringList{u"Senha inválida!"_s});
}
