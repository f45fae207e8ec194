#include "security/login/SenhaIni.h"

#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/session/USessao.h"
#include "security/fingerprint/ClassSenhaBiometrica.h"
#include "security/fingerprint/classZKFingerPrint.h"
#include "security/login/NovaSenha.h"
#include "security/login/TempoOcioso.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/security/fingerprint/DispositivoDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString textoData(const QDate &pData) { return pData.toString(u"dd/MM/yyyy"_s); }

class TTelaSenhaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TJanelaDoLogin janela;
        janela.Menu = [this] { return &menu; };
        janela.EncerraPrograma = [this] { encerrou = true; };
        tela = std::make_unique<TTelaSenha>(banco.Conexao(), std::move(janela));
        tela->show();
    }

    void entra(const QString &pUsuario, const QString &pSenha, const QString &pFilial,
               const QString &pData = QString())
    {
        tela->Usuario->setText(pUsuario);
        tela->Senha->setText(pSenha);
        tela->CodEmpresa->setText(pFilial);
        if (!pData.isEmpty())
            tela->DataMov->setText(pData);
        tela->BtOk->click();
    }

    TBancoDoLogin banco;
    QMenuBar menu;
    bool encerrou = false;
    std::unique_ptr<TTelaSenha> tela;
};

} // namespace

TEST_F(TTelaSenhaTest, LoginPreencheASessao)
{
    TMensagensGravadas mensagens;
    const QString data = textoData(QDate::currentDate().addDays(-3));
    entra(u"JOAO"_s, u"123"_s, u"1"_s, data);
    EXPECT_TRUE(mensagens.todas().isEmpty());
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_EQ(funcoes::UsuarioAtual, u"JOAO"_s);
    // A typed branch "1" is looked up as "01".
    EXPECT_EQ(funcoes::CodEmpresaAtual, u"01"_s);
    EXPECT_EQ(funcoes::DataMovimentoAtual, data);
    EXPECT_EQ(TSessao::getInstancia().Usuario().Usuario, u"JOAO"_s);
    EXPECT_EQ(TSessao::getInstancia().Filial().Codempresa, u"01"_s);
    EXPECT_EQ(TSessao::getInstancia().DataMov(), QDate::currentDate().addDays(-3));
}

TEST_F(TTelaSenhaTest, LoginsRecusadosDizemPorque)
{
    banco.Executa({u"DELETE FROM PARACAD"_s,
                   u"INSERT INTO PARACAD (BLOQLOGINDATASUPSERV) VALUES ('S')"_s});
    struct Caso
    {
        const char *nome;
        QString usuario;
        QString senha;
        QString filial;
        QString data;
        TTipoCaixa tipo;
        QString titulo;
        QString mensagem;
    };
    const QString amanha = textoData(QDate::currentDate().addDays(1));
    const Caso casos[] = {
        {"senha errada", u"JOAO"_s, u"999"_s, u"01"_s, {}, TTipoCaixa::Alerta, u"Atenção"_s,
         u"Senha inválida!"_s},
        {"usuário desativado", u"MARIA"_s, u"456"_s, u"01"_s, {}, TTipoCaixa::Informacao,
         u"Informação! "_s, u"Usuário desativado!"_s},
        {"filial desconhecida", u"JOAO"_s, u"123"_s, u"09"_s, {}, TTipoCaixa::Alerta,
         u"Atenção"_s, u"Código de filial inválido."_s},
        {"filial inativa", u"JOAO"_s, u"123"_s, u"03"_s, {}, TTipoCaixa::Alerta, u"Atenção"_s,
         u"Código de filial inválido."_s},
        {"usuário desconhecido", u"PEDRO"_s, u"1"_s, u"01"_s, {}, TTipoCaixa::Alerta,
         u"Atenção"_s, u"Usuário inválido."_s},
        {"data além da do servidor", u"JOAO"_s, u"123"_s, u"01"_s, amanha, TTipoCaixa::Alerta,
         u"Atenção"_s, u"Data de movimento não pode ser maior que a data do servidor."_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMensagensGravadas mensagens;
        entra(caso.usuario, caso.senha, caso.filial, caso.data);
        ASSERT_EQ(mensagens.todas().size(), 1);
        EXPECT_EQ(mensagens.todas().at(0).tipo, caso.tipo);
        EXPECT_EQ(mensagens.todas().at(0).titulo, caso.titulo);
        EXPECT_EQ(mensagens.todas().at(0).texto, caso.mensagem);
        EXPECT_NE(tela->result(), QDialog::Accepted);
        EXPECT_FALSE(encerrou);
    }
    // The refused date goes back to the server's.
    EXPECT_EQ(tela->DataMov->text(), textoData(QDate::currentDate()));
}

TEST_F(TTelaSenhaTest, QuintaTentativaErradaEncerra)
{
    TMensagensGravadas mensagens;
    for (int tentativa = 1; tentativa <= 5; ++tentativa)
        entra(u"JOAO"_s, u"000"_s, u"01"_s);
    EXPECT_EQ(tela->Tentativas(), 5);
    EXPECT_EQ(mensagens.alertas().last(), u"Você não tem permissão para usar o sistema!"_s);
    EXPECT_TRUE(encerrou);
}

TEST_F(TTelaSenhaTest, AtualizacaoEmAndamentoBarraOsDoisLogins)
{
    const QString aviso =
        u"Existe um processo de atualização de base de dados em andamento sendo realizado pela "
        "máquina \"CAIXA2\".\rPor segurança, o acesso ao sistema não é permitido durante o "
        "processo.\rAguarde um momento e tente novamente."_s;
    struct Caso
    {
        const char *nome;
        bool automatico;
    };
    for (const Caso caso : {Caso{"digitado", false}, Caso{"pelo lançador", true}}) {
        SCOPED_TRACE(caso.nome);
        banco.Executa({u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                       "VALUES ('ATUALIZANDO_BD', 'I', 1) MATCHING (ID_DESCRICAO)"_s,
                       u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) "
                       "VALUES ('MAQUINA_ATLZ_BD', 'S', 'CAIXA2') MATCHING (ID_DESCRICAO)"_s});
        TJanelaDoLogin janela;
        janela.Menu = [this] { return &menu; };
        bool fim = false;
        janela.EncerraPrograma = [&fim] { fim = true; };
        TTelaSenha outra(banco.Conexao(), std::move(janela));
        TMensagensGravadas mensagens;
        if (caso.automatico) {
            outra.PVerificaUsuario(u"JOAO"_s, u"123"_s, textoData(QDate::currentDate()), u"01"_s);
        } else {
            outra.show();
            outra.Usuario->setText(u"JOAO"_s);
            outra.Senha->setText(u"123"_s);
            outra.CodEmpresa->setText(u"01"_s);
            outra.BtOk->click();
        }
        EXPECT_EQ(mensagens.informacoes(), QStringList{aviso});
        EXPECT_TRUE(fim);
        EXPECT_NE(outra.result(), QDialog::Accepted);
    }
}

TEST_F(TTelaSenhaTest, AdminLiberaATravaDeAtualizacao)
{
    banco.Executa({u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('ATUALIZANDO_BD', 'I', 1) MATCHING (ID_DESCRICAO)"_s});
    TMensagensGravadas mensagens;
    entra(u"ADMIN"_s, u"ADMIN"_s, u"01"_s);
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_EQ(banco.Le(u"SELECT CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = 'ATUALIZANDO_BD'"_s)
                  .toDouble(),
              0.0);
}

TEST_F(TTelaSenhaTest, LoginAbreOPeriodoDeCaixaEmVoltaDaDataDeMovimento)
{
    banco.Executa({u"DELETE FROM PARACXA"_s,
                   u"INSERT INTO PARACXA (PERLANCAUT, DIASANTERIORES, DIASPOSTERIORES) VALUES "
                   "('S', 2, 3)"_s,
                   u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL) VALUES ('01', "
                   "'01.01.2026', 'S')"_s});
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s, u"01"_s, u"10/03/2026"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());
    // The automatic period follows the server's date, whatever the movement date.
    const QDate hoje = banco.LeData(u"SELECT CAST('TODAY' AS TIMESTAMP) FROM RDB$DATABASE"_s);
    EXPECT_EQ(banco.LeData(u"SELECT DATAINI FROM PERICXA WHERE CODEMPRESA = '01'"_s),
              hoje.addDays(-2));
    EXPECT_EQ(banco.LeData(u"SELECT DATAFIM FROM PERICXA WHERE CODEMPRESA = '01'"_s),
              hoje.addDays(3));
}

TEST_F(TTelaSenhaTest, PeriodoDeCaixaQueComecaDepoisFicaComoEsta)
{
    banco.Executa({u"DELETE FROM PARACXA"_s,
                   u"INSERT INTO PARACXA (PERLANCAUT, DIASANTERIORES, DIASPOSTERIORES) VALUES "
                   "('S', 2, 3)"_s,
                   u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL) VALUES ('01', "
                   "'01.01.2026', 'S')"_s,
                   u"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', "
                   "'01.04.2026', '30.04.2026')"_s});
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s, u"01"_s, u"10/03/2026"_s);
    EXPECT_EQ(banco.LeData(u"SELECT DATAINI FROM PERICXA WHERE CODEMPRESA = '01'"_s),
              QDate(2026, 4, 1));
    EXPECT_EQ(banco.LeData(u"SELECT DATAFIM FROM PERICXA WHERE CODEMPRESA = '01'"_s),
              QDate(2026, 4, 30));
    EXPECT_EQ(banco.Le(u"SELECT COUNT(*) FROM PERICXA"_s), u"1"_s);
}

TEST_F(TTelaSenhaTest, TempoOciosoDoUsuarioArmaOVigia)
{
    const struct
    {
        const char *valor;
        bool ativo;
        int periodo;
    } casos[] = {{"NULL", false, 0},
                 {"0", false, 0},
                 {"5", true, 300000},
                 // Beyond what a timer counts: the longest it can.
                 {"99999", true, std::numeric_limits<int>::max()}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.valor);
        banco.Executa({u"UPDATE CADUSUA SET TEMPOOCIOSO = "_s + QLatin1String(caso.valor)
                       + u" WHERE USUARIO = 'JOAO'"_s});
        tela->show();
        entra(u"JOAO"_s, u"123"_s, u"01"_s);
        ASSERT_EQ(tela->result(), QDialog::Accepted);
        EXPECT_EQ(tela->TempoOcioso1->Contando(), caso.ativo);
        if (caso.ativo) {
            EXPECT_EQ(tela->TempoOcioso1->TempoOcioso(), caso.periodo);
        }
    }
}

TEST_F(TTelaSenhaTest, TravaPorOciosidadePedeSoASenhaDoMesmoUsuario)
{
    banco.Executa({u"UPDATE CADUSUA SET TEMPOOCIOSO = 1 WHERE USUARIO = 'JOAO'"_s});
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s, u"02"_s);
    ASSERT_EQ(tela->result(), QDialog::Accepted);
    ASSERT_FALSE(tela->isVisible());
    aoAbrirModal([&](QDialog &pDialogo) {
        EXPECT_EQ(&pDialogo, tela.get());
        EXPECT_TRUE(tela->MTempoOcioso);
        EXPECT_FALSE(tela->TempoOcioso1->Active());
        EXPECT_EQ(tela->Usuario->text(), u"JOAO"_s);
        EXPECT_FALSE(tela->Usuario->isEnabled());
        EXPECT_FALSE(tela->CodEmpresa->isEnabled());
        EXPECT_FALSE(tela->DataMov->isEnabled());
        EXPECT_TRUE(tela->Senha->isEnabled());
        EXPECT_TRUE(tela->Senha->text().isEmpty());
        tela->Senha->setText(u"999"_s);
        tela->BtOk->click();
        EXPECT_EQ(mensagens.alertas(), QStringList{u"Senha inválida!"_s});
        tela->Senha->setText(u"123"_s);
        tela->BtOk->click();
    });
    tela->TempoOcioso1Ocioso();
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_FALSE(tela->MTempoOcioso);
    EXPECT_EQ(funcoes::UsuarioAtual, u"JOAO"_s);
    EXPECT_EQ(funcoes::CodEmpresaAtual, u"02"_s);
    EXPECT_TRUE(tela->TempoOcioso1->Contando());
    // While the screen is shown the watcher's event does nothing.
    tela->show();
    tela->TempoOcioso1Ocioso();
    EXPECT_FALSE(tela->MTempoOcioso);
}

TEST_F(TTelaSenhaTest, TrocaDeSenhaCurtaGuardaCompletadaEValeNoProximoLogin)
{
    TMensagensGravadas mensagens;
    tela->Usuario->setText(u"JOAO"_s);
    tela->Senha->setText(u"123"_s);
    aoAbrirModal([](QDialog &pDialogo) {
        auto &dialogo = static_cast<TFNovaSenha &>(pDialogo);
        EXPECT_EQ(dialogo.windowTitle(), u"Altera Senha"_s);
        dialogo.SenhaNova->setText(u"AB1"_s);
        dialogo.ConfirmaSenha->setText(u"AB1"_s);
        dialogo.BtOk->click();
    });
    tela->Image1->click();
    EXPECT_TRUE(mensagens.todas().isEmpty());
    EXPECT_EQ(banco.Le(u"SELECT SENHA FROM CADUSUA WHERE USUARIO = 'JOAO'"_s),
              funcoes::CodificaSenha(u"AB1     "_s, 8));
    EXPECT_EQ(tela->Senha->text(), u"AB1"_s);
    entra(u"JOAO"_s, u"AB1"_s, u"01"_s);
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TTelaSenhaTest, TrocaDeSenhaPedeASenhaAtualEAdminNaoTroca)
{
    TMensagensGravadas mensagens;
    tela->Usuario->setText(u"JOAO"_s);
    tela->Senha->setText(u"999"_s);
    tela->Image1->click();
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Senha inválida!"_s});
    tela->Usuario->setText(u"ADMIN"_s);
    tela->Senha->setText(u"ADMIN"_s);
    tela->Image1->click();
    EXPECT_EQ(mensagens.todas().size(), 1);
    EXPECT_FALSE(tela->NovaSenha());
}

TEST(TFNovaSenhaTest, SemConfirmacaoIgualNadaEGravadoNemSemUsuario)
{
    TBancoDoLogin banco;
    const QString antes = banco.Le(u"SELECT SENHA FROM CADUSUA WHERE USUARIO = 'JOAO'"_s);
    const struct
    {
        const char *nome;
        QString usuario;
        QString nova;
        QString confirma;
        QString alerta;
        bool fecha;
    } casos[] = {
        {"nova em branco", u"JOAO"_s, {}, u"X"_s, u"Nova Senha não pode ficar em Branco !!!"_s,
         false},
        {"confirmação em branco", u"JOAO"_s, u"X"_s, {},
         u"Senha de Confirmação não pode ficar em Branco !!!"_s, false},
        {"diferentes", u"JOAO"_s, u"NOVA1"_s, u"NOVA2"_s,
         u"Senha de Confirmação diferente da Nova Senha !!!"_s, false},
        {"usuário sem cadastro", u"PEDRO"_s, u"NOVA1"_s, u"NOVA1"_s, {}, true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMensagensGravadas mensagens;
        QLineEdit usuario(caso.usuario);
        QLineEdit senha;
        TFNovaSenha dialogo(banco.Conexao(), usuario, senha);
        dialogo.SenhaNova->setText(caso.nova);
        dialogo.ConfirmaSenha->setText(caso.confirma);
        dialogo.BtOkClick();
        EXPECT_EQ(mensagens.alertas(),
                  caso.alerta.isEmpty() ? QStringList() : QStringList{caso.alerta});
        EXPECT_EQ(dialogo.result() == QDialog::Accepted, caso.fecha);
        // A login screen without a user row still gets the new password.
        EXPECT_EQ(senha.text(), caso.fecha ? caso.nova : QString());
        if (caso.alerta.contains(u"diferente"_s)) {
            EXPECT_TRUE(dialogo.ConfirmaSenha->text().isEmpty());
        }
        EXPECT_EQ(banco.Le(u"SELECT SENHA FROM CADUSUA WHERE USUARIO = 'JOAO'"_s), antes);
        EXPECT_EQ(banco.Le(u"SELECT COUNT(*) FROM CADUSUA WHERE USUARIO = 'PEDRO'"_s), u"0"_s);
    }
}

TEST_F(TTelaSenhaTest, DigitalDeUmUsuarioCadastradoEntraSemDigitar)
{
    banco.Executa({u"DELETE FROM PARACAD"_s,
                   u"INSERT INTO PARACAD (MODELOLEITORDIGITAL) VALUES ('0')"_s,
                   u"UPDATE CADUSUA SET DIGITAL1 = 'J1', DIGITAL2 = 'J2', DIGITAL3 = 'J3' WHERE "
                   "USUARIO = 'JOAO'"_s});
    TMensagensGravadas mensagens;
    // No reader on this platform: the screen goes on without one, and says nothing.
    tela->hide();
    tela->show();
    EXPECT_FALSE(ClassSenhaBiometrica::Leitor());
    EXPECT_TRUE(mensagens.todas().isEmpty());
    auto novo = std::make_unique<TDispositivoDeTeste>();
    TDispositivoDeTeste &dispositivo = *novo;
    ClassSenhaBiometrica::DefineLeitor(std::make_unique<TZKFingerPrint>(std::move(novo)));
    tela->hide();
    tela->show();
    EXPECT_EQ(ClassSenhaBiometrica::Leitor()->Status(), sVerificando);
    tela->CodEmpresa->setText(u"01"_s);
    dispositivo.coloca(u"X9"_s);
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Permissão não concedida."_s});
    EXPECT_NE(tela->result(), QDialog::Accepted);
    dispositivo.coloca(u"J2"_s);
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_EQ(funcoes::UsuarioAtual, u"JOAO"_s);
    // Hidden, the screen no longer listens to the reader.
    EXPECT_FALSE(ClassSenhaBiometrica::Leitor()->OnAfterCapture);
}
