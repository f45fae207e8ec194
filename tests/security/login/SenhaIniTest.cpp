#include "security/login/SenhaIni.h"

#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/session/USessao.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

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
    EXPECT_EQ(banco.LeData(u"SELECT DATAINI FROM PERICXA WHERE CODEMPRESA = '01'"_s),
              QDate(2026, 3, 8));
    EXPECT_EQ(banco.LeData(u"SELECT DATAFIM FROM PERICXA WHERE CODEMPRESA = '01'"_s),
              QDate(2026, 3, 13));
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
