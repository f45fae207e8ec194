#include "security/login/SenhaLiberacao.h"

#include "core/funcoes/funcoes.Biometria.h"
#include "core/funcoes/funcoes.Senha.h"
#include "security/fingerprint/ClassSenhaBiometrica.h"
#include "security/fingerprint/classZKFingerPrint.h"
#include "tests/security/fingerprint/DispositivoDeTeste.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The login's users (JOAO "123", not a manager; MARIA "456", inactive) and GERENTE ("999").
TEST(TSenhaLiberacaoTest, LiberaSoQuemPassaNasVerificacoes)
{
    TBancoDoLogin banco;
    banco.Executa({u"INSERT INTO CADUSUA (USUARIO, SENHA, ATIVO, GERENTE) VALUES ('GERENTE', '"_s
                   + funcoes::CodificaSenha(u"999"_s, 8) + u"', 'S', 'S')"_s});
    struct Caso
    {
        const char *nome;
        bool gerente;
        QString usuario;
        QString senha;
        QString recusa; // empty: released
    };
    const Caso casos[] = {
        {"qualquer ativo sem exigir gerente", false, u"JOAO"_s, u"123"_s, {}},
        {"gerente exigido", true, u"JOAO"_s, u"123"_s, u"O usuário não é um gerente!"_s},
        {"gerente", true, u"GERENTE"_s, u"999"_s, {}},
        {"inativo", false, u"MARIA"_s, u"456"_s, u"Usuário inativo!"_s},
        {"senha errada", false, u"JOAO"_s, u"12"_s, u"Senha inválida!"_s},
        {"desconhecido", false, u"PEDRO"_s, u"1"_s, u"Usuário não cadastrado!"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMensagensGravadas mensagens;
        funcoes::MCancelouBiometria = true;
        TFSenhaLiberacao dialogo;
        dialogo.MGerente = caso.gerente;
        dialogo.show();
        dialogo.EdUsuario->setText(caso.usuario);
        dialogo.EdSenha->setText(caso.senha);
        dialogo.BtOkClick();
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(dialogo.MLiberado, caso.recusa.isEmpty());
        EXPECT_EQ(mensagens.alertas(),
                  caso.recusa.isEmpty() ? QStringList() : QStringList{caso.recusa});
        if (caso.recusa.isEmpty()) {
            EXPECT_EQ(dialogo.vUsuarioLib, caso.usuario);
            EXPECT_FALSE(funcoes::MCancelouBiometria);
        }
    }
}

TEST(TSenhaLiberacaoTest, DigitalOfereceSoGerentesQuandoExigido)
{
    TBancoDoLogin banco;
    banco.Executa({u"DELETE FROM PARACAD"_s,
                   u"INSERT INTO PARACAD (MODELOLEITORDIGITAL) VALUES ('0')"_s,
                   u"INSERT INTO CADUSUA (USUARIO, ATIVO, GERENTE, DIGITAL1, DIGITAL2, DIGITAL3) "
                   "VALUES ('GERENTE', 'S', 'S', 'G1', 'G2', 'G3')"_s,
                   u"UPDATE CADUSUA SET DIGITAL1 = 'J1', DIGITAL2 = 'J2', DIGITAL3 = 'J3' WHERE "
                   "USUARIO = 'JOAO'"_s});
    auto novo = std::make_unique<TDispositivoDeTeste>();
    TDispositivoDeTeste &dispositivo = *novo;
    ClassSenhaBiometrica::DefineLeitor(std::make_unique<TZKFingerPrint>(std::move(novo)));
    TFSenhaLiberacao dialogo;
    dialogo.MGerente = true;
    dialogo.show();
    {
        TMensagensGravadas mensagens;
        dispositivo.coloca(u"J1"_s);
        EXPECT_EQ(mensagens.alertas(), QStringList{u"Permissão não concedida."_s});
        EXPECT_FALSE(dialogo.MLiberado);
    }
    dispositivo.coloca(u"G1"_s);
    EXPECT_TRUE(dialogo.MLiberado);
    EXPECT_EQ(dialogo.vUsuarioLib, u"GERENTE"_s);
    EXPECT_FALSE(ClassSenhaBiometrica::Leitor()->OnAfterCapture);
    ClassSenhaBiometrica::DefineLeitor(nullptr);
}
