#include "shell/startup/UAgendarAtualizacao.h"

#include "core/session/USessao.h"
#include "platform/Relogio.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime g_agora(QDate(2026, 3, 10), QTime(14, 0, 20));

class TfrmAgendarAtualizacaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Relogio::define([this] { return m_agora; });
        TSessao::getInstancia().DefineUsuarioLogado(u"JOAO"_s);
        m_banco.Executa(
            {u"DELETE FROM VERSOESCAB"_s, u"INSERT INTO VERSOESCAB (CAMINHOVALIDO) VALUES (0)"_s,
             u"DELETE FROM PARACAD"_s, u"INSERT INTO PARACAD (ANOBASE) VALUES (1990)"_s,
             u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
             "('DIASPARAATUALIZAR', 'I', 3) MATCHING (ID_DESCRICAO)"_s});
    }
    void TearDown() override { Relogio::define({}); }

    /// Types the date and hour and presses "Agendar"; true when the dialog closed.
    bool agenda(const QString &pData, const QString &pHora)
    {
        TfrmAgendarAtualizacao dialogo(m_banco.Conexao());
        dialogo.show();
        dialogo.edtDataAgendamento->setText(pData);
        dialogo.edtHoraAgendamento->setText(pHora);
        dialogo.btnAgendar->click();
        return !dialogo.isVisible();
    }

    QString gravado(const QString &pColuna)
    {
        return m_banco.Le(u"SELECT "_s + pColuna + u" FROM VERSOESCAB"_s);
    }

    QDateTime m_agora = g_agora;
    TBancoDoLogin m_banco;
    TMensagensGravadas m_mensagens;
};

} // namespace

TEST_F(TfrmAgendarAtualizacaoTest, DataEHoraConferidas)
{
    struct Caso
    {
        const char *nome;
        QString data;
        QString hora;
        QString alerta; // empty: scheduled
    };
    const Caso casos[] = {
        {"ontem", u"09/03/2026"_s, u"15:00"_s,
         u"A data de agendamento não pode ser menor que a data atual!"_s},
        {"daqui a quatro dias", u"14/03/2026"_s, u"15:00"_s,
         u"A data de agendamento não pode ter mais de 3 dia(s) a partir da data atual!"_s},
        {"sem hora", u"11/03/2026"_s, QString(),
         u"Informe a hora de agendamento para atualização da versão."_s},
        {"hoje, um minuto antes", u"10/03/2026"_s, u"13:59"_s,
         u"A hora deve ser superior a hora atual."_s},
        {"hoje, neste minuto", u"10/03/2026"_s, u"14:00"_s, QString()},
        {"daqui a três dias", u"13/03/2026"_s, u"08:00"_s, QString()},
        {"data vazia vira hoje", QString(), u"18:00"_s, QString()},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        m_mensagens.limpa();
        m_banco.Executa({u"UPDATE VERSOESCAB SET DT_AGENDAMENTO = NULL, HR_AGENDAMENTO = NULL"_s});
        const bool fechou = agenda(caso.data, caso.hora);
        if (caso.alerta.isEmpty()) {
            EXPECT_TRUE(fechou);
            EXPECT_TRUE(m_mensagens.alertas().isEmpty());
            EXPECT_EQ(m_mensagens.informacoes().size(), 1);
            EXPECT_EQ(gravado(u"HR_AGENDAMENTO"_s), caso.hora);
            EXPECT_EQ(gravado(u"USUARIOAGENDOUATUALIZACAO"_s), u"JOAO"_s);
            const QDate data = caso.data.isEmpty()
                                   ? g_agora.date()
                                   : QDate::fromString(caso.data, u"dd/MM/yyyy"_s);
            EXPECT_EQ(m_banco.LeData(u"SELECT DT_AGENDAMENTO FROM VERSOESCAB"_s), data);
        } else {
            EXPECT_FALSE(fechou);
            EXPECT_EQ(m_mensagens.alertas(), QStringList{caso.alerta});
            EXPECT_EQ(gravado(u"HR_AGENDAMENTO"_s), QString());
        }
    }
}

TEST_F(TfrmAgendarAtualizacaoTest, MeiaNoiteEQuinzeViraDezesseis)
{
    m_agora = QDateTime(QDate(2026, 3, 10), QTime(0, 5));
    const QPair<QString, QString> casos[] = {
        {u"00:15"_s, u"00:16"_s}, {u"00:14"_s, u"00:14"_s}, {u"01:15"_s, u"01:15"_s}};
    for (const auto &[digitada, guardada] : casos) {
        SCOPED_TRACE(digitada.toStdString());
        EXPECT_TRUE(agenda(u"10/03/2026"_s, digitada));
        EXPECT_EQ(gravado(u"HR_AGENDAMENTO"_s), guardada);
    }
}

TEST_F(TfrmAgendarAtualizacaoTest, AvisoCincoMinutosAntesUmaVez)
{
    m_banco.Executa({u"UPDATE VERSOESCAB SET DT_AGENDAMENTO = '2026-03-10', HR_AGENDAMENTO = "
                     "'14:30', USUARIOAGENDOUATUALIZACAO = 'JOAO'"_s});
    for (const int minuto : {23, 24, 25, 26}) {
        m_agora = QDateTime(QDate(2026, 3, 10), QTime(14, minuto, 40));
        VerificaAgendamentoAtualizacao(m_banco.Conexao());
    }
    EXPECT_EQ(m_mensagens.informacoes(),
              QStringList{u"Atenção\nConforme agendado pelo usuário JOAO,\nas 14h30m será "
                          "iniciado a atualização automática do sistema Pelvora.\nVocê tem "
                          "apenas 5 minutos para fechar todo o sistema."_s});
}
