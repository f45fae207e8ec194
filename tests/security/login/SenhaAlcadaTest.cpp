#include "security/login/SenhaAlcada.h"

#include "core/funcoes/funcoes.Senha.h"
#include "security/fingerprint/ClassSenhaBiometrica.h"
#include "security/fingerprint/classZKFingerPrint.h"
#include "tests/security/fingerprint/DispositivoDeTeste.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString DescontoAcima = u"O percentual de total de descontos é maior que o percentual "
                              "máximo de descontos do usuário!"_s;

// Approvers, all with password "999": DEZ (limit 10 %, 25 % on card, manager), ZERO (limit 0,
// manager), PRAZO (no own term limit, manager), INATIVO, COMUM (limit 10, not a manager, may
// release exchanges).
class TSenhaAlcadaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString senha = funcoes::CodificaSenha(u"999"_s, 8);
        auto aprovador = [&](const QString &pNome, const QString &pColunas,
                             const QString &pValores) {
            return u"INSERT INTO CADUSUA (USUARIO, SENHA, "_s + pColunas + u") VALUES ('"_s
                   + pNome + u"', '"_s + senha + u"', "_s + pValores + u")"_s;
        };
        const QString colunas =
            u"ATIVO, GERENTE, LIBERATROCA, PERCDESCMAX, PERCDESCMAXCART, PRAZOMEDIOMAX"_s;
        banco.Executa({
            u"DELETE FROM PARACAD"_s,
            u"INSERT INTO PARACAD (PRAZOMEDIOORC) VALUES (30)"_s,
            aprovador(u"DEZ"_s, colunas, u"'S', 'S', 'S', 10, 25, 60"_s),
            aprovador(u"ZERO"_s, colunas, u"'S', 'S', 'S', 0, 0, 60"_s),
            aprovador(u"PRAZO"_s, colunas, u"'S', 'S', 'S', 0, 0, 0"_s),
            aprovador(u"INATIVO"_s, colunas, u"'N', 'S', 'S', 10, 10, 60"_s),
            aprovador(u"COMUM"_s, colunas, u"'S', 'N', 'S', 10, 10, 60"_s),
        });
        dialogo = std::make_unique<TFSenhaAlcada>();
    }

    bool aprova(const QString &pUsuario, const QString &pSenha = u"999"_s)
    {
        dialogo->EdUsuario->setText(pUsuario);
        dialogo->EdSenha->setText(pSenha);
        dialogo->BtOkClick();
        return dialogo->MLiberado;
    }

    TBancoDoLogin banco;
    std::unique_ptr<TFSenhaAlcada> dialogo;
};

} // namespace

TEST_F(TSenhaAlcadaTest, DescontoDeUmaVendaContraOLimiteDoAprovador)
{
    struct Caso
    {
        const char *nome;
        QString usuario;
        QString castelo;
        QString prazo;
        double percentual;
        double valor;
        bool libera;
    };
    const Caso casos[] = {
        {"no limite, arredondado a 4 casas", u"DEZ"_s, {}, {}, 10.00004, 0, true},
        {"acima do limite na 4ª casa", u"DEZ"_s, {}, {}, 10.0001, 0, false},
        {"percentual e valor somados", u"DEZ"_s, {}, {}, 6, 4, true},
        {"percentual e valor acima", u"DEZ"_s, {}, {}, 6, 4.01, false},
        {"cartão usa o limite do cartão", u"DEZ"_s, {}, u"CARTÃO DE CRÉDITO"_s, 20, 0, true},
        {"limite zero não limita", u"ZERO"_s, {}, {}, 50, 0, true},
        {"limite zero limita na outra regra", u"ZERO"_s, u"S"_s, {}, 0.01, 0, false},
        {"outra regra sem desconto", u"ZERO"_s, u"S"_s, {}, 0, 0, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMensagensGravadas mensagens;
        dialogo = std::make_unique<TFSenhaAlcada>();
        dialogo->MVendaTroca = u"V"_s;
        dialogo->MCastelo = caso.castelo;
        dialogo->MPrazo = caso.prazo;
        dialogo->MDescPerc = caso.percentual;
        dialogo->MDescValor = caso.valor;
        dialogo->MTotalOrc = 100;
        EXPECT_EQ(aprova(caso.usuario), caso.libera);
        if (caso.libera) {
            EXPECT_EQ(dialogo->MUsuLibera, caso.usuario);
            EXPECT_TRUE(mensagens.todas().isEmpty());
        } else {
            EXPECT_EQ(mensagens.informacoes(), QStringList{DescontoAcima});
        }
    }
}

TEST_F(TSenhaAlcadaTest, PrazoMedioSemLimiteProprioUsaODosParametros)
{
    const QString recusa = u"O prazo médio é superior ao autorizado para este usuário!"_s;
    struct Caso
    {
        const char *nome;
        QString prazoOrc;
        double prazoMedio;
        bool libera;
    };
    const Caso casos[] = {
        {"dentro do prazo dos parâmetros", u"30"_s, 30, true},
        {"acima do prazo dos parâmetros", u"30"_s, 31, false},
        {"prazo negativo não limita", u"-1"_s, 400, true},
        {"prazo vazio não limita", u"NULL"_s, 400, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa({u"UPDATE PARACAD SET PRAZOMEDIOORC = "_s + caso.prazoOrc});
        TMensagensGravadas mensagens;
        dialogo = std::make_unique<TFSenhaAlcada>();
        dialogo->MVendaTroca = u"V"_s;
        dialogo->MPrazoMedio = caso.prazoMedio;
        EXPECT_EQ(aprova(u"PRAZO"_s), caso.libera);
        EXPECT_EQ(mensagens.informacoes(), caso.libera ? QStringList() : QStringList{recusa});
    }
    // An own limit holds over the parameters'.
    TMensagensGravadas mensagens;
    dialogo = std::make_unique<TFSenhaAlcada>();
    dialogo->MVendaTroca = u"V"_s;
    dialogo->MPrazoMedio = 45;
    EXPECT_TRUE(aprova(u"DEZ"_s));
}

TEST_F(TSenhaAlcadaTest, AprovadorRecusadoDizPorqueELimpaOsCampos)
{
    {
        // Inactive before the password is looked at.
        TMensagensGravadas mensagens;
        EXPECT_FALSE(aprova(u"INATIVO"_s, u"errada"_s));
        EXPECT_EQ(mensagens.alertas(), QStringList{u"Usuário informado não está ativo."_s});
        EXPECT_TRUE(dialogo->EdUsuario->text().isEmpty());
        EXPECT_TRUE(dialogo->EdSenha->text().isEmpty());
    }
    {
        TMensagensGravadas mensagens;
        EXPECT_FALSE(aprova(u"DEZ"_s, u"123"_s));
        EXPECT_EQ(mensagens.alertas(), QStringList{u"Senha inválida!"_s});
        EXPECT_EQ(dialogo->EdUsuario->text(), u"DEZ"_s);
        EXPECT_TRUE(dialogo->EdSenha->text().isEmpty());
    }
    {
        TMensagensGravadas mensagens;
        EXPECT_FALSE(aprova(u"NINGUEM"_s));
        EXPECT_EQ(mensagens.alertas(), QStringList{u"Usuário não cadastrado!"_s});
    }
    {
        // A release other than a sale needs a manager, unless the caller waived it.
        TMensagensGravadas mensagens;
        dialogo->MVendaTroca = u"T"_s;
        EXPECT_FALSE(aprova(u"COMUM"_s));
        EXPECT_EQ(mensagens.informacoes(), QStringList{u"O usuário não é um gerente!"_s});
        dialogo->MGerente = true;
        EXPECT_TRUE(aprova(u"COMUM"_s));
    }
}

TEST_F(TSenhaAlcadaTest, OperacaoNomeadaExigeAColunaDoUsuario)
{
    banco.Executa({u"UPDATE CADUSUA SET CANCELAFATURAMENTOAPOSPRAZO = 1 WHERE USUARIO = 'DEZ'"_s,
                   u"UPDATE CADUSUA SET CANCELAFATURAMENTOAPOSPRAZO = 1 WHERE USUARIO = "
                   "'INATIVO'"_s});
    dialogo->vParametro = u"cancelaFaturamentoAposPrazo"_s;
    {
        TMensagensGravadas mensagens;
        EXPECT_FALSE(aprova(u"COMUM"_s));
        EXPECT_EQ(mensagens.informacoes(),
                  QStringList{
                      u"Usuário não autorizado a realizar cancelamento fora do prazo!"_s});
    }
    {
        // An inactive user is refused also here.
        TMensagensGravadas mensagens;
        EXPECT_FALSE(aprova(u"INATIVO"_s));
        EXPECT_EQ(mensagens.alertas(), QStringList{u"Usuário informado não está ativo."_s});
    }
    {
        TMensagensGravadas mensagens;
        EXPECT_TRUE(aprova(u"DEZ"_s));
        EXPECT_TRUE(mensagens.todas().isEmpty());
    }
    // Any other operation needs only a known, active user and the password.
    dialogo = std::make_unique<TFSenhaAlcada>();
    dialogo->vParametro = u"OUTRA"_s;
    EXPECT_TRUE(aprova(u"COMUM"_s));
}

TEST_F(TSenhaAlcadaTest, DigitalReconhecidaValeComoSenha)
{
    banco.Executa({u"UPDATE PARACAD SET MODELOLEITORDIGITAL = '0'"_s,
                   u"UPDATE CADUSUA SET DIGITAL1 = 'C1', DIGITAL2 = 'C2', DIGITAL3 = 'C3' WHERE "
                   "USUARIO = 'COMUM'"_s});
    auto novo = std::make_unique<TDispositivoDeTeste>();
    TDispositivoDeTeste &dispositivo = *novo;
    ClassSenhaBiometrica::DefineLeitor(std::make_unique<TZKFingerPrint>(std::move(novo)));
    // A named operation by fingerprint runs the operation's checks, not the discount's.
    dialogo->vParametro = u"CANCELAFATURAMENTOAPOSPRAZO"_s;
    dialogo->show();
    EXPECT_TRUE(dialogo->PanelBiometria->isVisibleTo(dialogo.get()));
    {
        TMensagensGravadas mensagens;
        dispositivo.coloca(u"X9"_s);
        EXPECT_EQ(mensagens.alertas(), QStringList{u"Permissão não concedida."_s});
        dispositivo.coloca(u"C2"_s);
        EXPECT_FALSE(dialogo->MLiberado);
        EXPECT_EQ(dialogo->lbMensagemSenhaBiometrica->text(),
                  u"Não foi possível validar usuário."_s);
    }
    banco.Executa({u"UPDATE CADUSUA SET CANCELAFATURAMENTOAPOSPRAZO = 1 WHERE USUARIO = "
                   "'COMUM'"_s});
    dispositivo.coloca(u"C3"_s);
    EXPECT_TRUE(dialogo->MLiberado);
    EXPECT_EQ(dialogo->MUsuLibera, u"COMUM"_s);
    // The stored password never reaches the dialog.
    EXPECT_TRUE(dialogo->EdSenha->text().isEmpty());
    EXPECT_FALSE(ClassSenhaBiometrica::Leitor()->OnAfterCapture);
    ClassSenhaBiometrica::DefineLeitor(nullptr);
}
