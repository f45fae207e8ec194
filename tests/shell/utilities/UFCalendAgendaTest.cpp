#include "shell/utilities/UFCalendAgenda.h"

#include "shell/printing/UPrintFast.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void tecla(QWidget *pAlvo, int pTecla)
{
    QKeyEvent evento(QEvent::KeyPress, pTecla, Qt::NoModifier);
    QApplication::sendEvent(pAlvo, &evento);
}

class TFCalendAgendaTest : public ::testing::Test
{
protected:
    TFCalendAgendaTest()
    {
        banco.Executa(u"CREATE TABLE AGENDA (USUARIO VARCHAR(10) NOT NULL, DATAAGEN DATE NOT "
                      "NULL, HORA INTEGER NOT NULL, OBRIGACAO VARCHAR(250), "
                      "PRIMARY KEY (USUARIO, DATAAGEN, HORA))"_s);
    }

    QStringList linhas()
    {
        return linhasDe(banco.Conexao(), u"SELECT USUARIO || '|' || HORA || '|' || OBRIGACAO "
                                         "FROM AGENDA ORDER BY HORA"_s);
    }

    TMensagensGravadas mensagens;
    TBancoDeTeste banco;
};

} // namespace

TEST_F(TFCalendAgendaTest, BotoesMovemOCalendarioEAtualizamOsRotulos)
{
    TFCalendAgenda calendario(banco.Conexao(), u"ANA"_s, QDate(2024, 3, 5));
    calendario.show();
    calendario.Calendario->setSelectedDate(QDate(2024, 1, 31));
    calendario.AvancaMes->click();
    EXPECT_EQ(calendario.Calendario->selectedDate(), QDate(2024, 2, 29));
    EXPECT_EQ(calendario.LbMes->text(), u"Fevereiro"_s);
    calendario.AvancaAno->click();
    EXPECT_EQ(calendario.Calendario->selectedDate(), QDate(2025, 2, 28));
    EXPECT_EQ(calendario.LbAno->text(), u"2025"_s);
    calendario.RetornaMes->click();
    EXPECT_EQ(calendario.Calendario->selectedDate(), QDate(2025, 1, 28));
    EXPECT_EQ(calendario.LbMes->text(), u"Janeiro"_s);
    EXPECT_EQ(calendario.Calendario->firstDayOfWeek(), Qt::Sunday);
}

TEST_F(TFCalendAgendaTest, DiaAbertoComEnterEditadoEGravado)
{
    banco.Executa({u"INSERT INTO AGENDA VALUES ('ANA', '2024-03-05', 8, 'apagar')"_s,
                   u"INSERT INTO AGENDA VALUES ('ANA', '2024-03-05', 99, 'lembrete')"_s,
                   u"INSERT INTO AGENDA VALUES ('BIA', '2024-03-05', 9, 'de outra')"_s});
    auto *calendario = new TFCalendAgenda(banco.Conexao(), u"ANA"_s, QDate(2024, 3, 5));
    calendario->show();
    calendario->Calendario->setSelectedDate(QDate(2024, 3, 5));
    tecla(calendario->Calendario, Qt::Key_Return);
    TFAgenda *agenda = calendario->JanelaAgenda();
    ASSERT_NE(agenda, nullptr);
    EXPECT_EQ(agenda->LbTitulo->text(), u"Agenda do dia 5 de Março de 2024 do Usuário ANA"_s);
    EXPECT_EQ(agenda->GridAgenda->item(0, 0)->text(), u"Horários"_s);
    EXPECT_EQ(agenda->GridAgenda->item(15, 0)->text(), u"20:00"_s);
    EXPECT_EQ(agenda->GridAgenda->item(3, 1)->text(), u"apagar"_s);
    EXPECT_TRUE(agenda->GridAgenda->item(4, 1)->text().isEmpty());
    EXPECT_EQ(agenda->Lembrete->text(), u"lembrete"_s);
    agenda->GridAgenda->item(3, 1)->setText({});
    agenda->GridAgenda->item(1, 1)->setText(u"café"_s);
    agenda->Lembrete->setText(u"outro lembrete"_s);
    QPointer<TFAgenda> aberta(agenda);
    agenda->BtOk->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta.isNull());
    EXPECT_EQ(linhas(), (QStringList{u"ANA|6|café"_s, u"BIA|9|de outra"_s,
                                     u"ANA|99|outro lembrete"_s}));
    EXPECT_TRUE(mensagens.todas().isEmpty());
    calendario->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TFCalendAgendaTest, GravacaoQueFalhaAvisaEMantemAJanela)
{
    banco.Executa({u"CREATE EXCEPTION E_AGENDA 'agenda bloqueada'"_s,
                   u"CREATE TRIGGER AGENDA_BI_TESTE FOR AGENDA BEFORE INSERT AS BEGIN "
                   "EXCEPTION E_AGENDA; END"_s});
    TFAgenda agenda(banco.Conexao(), u"ANA"_s);
    agenda.setAttribute(Qt::WA_DeleteOnClose, false);
    agenda.MostraDia(QDate(2024, 3, 5));
    agenda.show();
    agenda.GridAgenda->item(1, 1)->setText(u"café"_s);
    agenda.BtOk->click();
    ASSERT_EQ(mensagens.erros().size(), 1);
    EXPECT_TRUE(mensagens.erros().at(0).contains(u"agenda bloqueada"_s));
    EXPECT_TRUE(agenda.isVisible());
    EXPECT_TRUE(linhas().isEmpty());
}

TEST_F(TFCalendAgendaTest, PainelDeImpressaoImprimeOPeriodo)
{
    banco.Executa({u"INSERT INTO AGENDA VALUES ('ANA', '2024-03-05', 8, 'consulta')"_s,
                   u"INSERT INTO AGENDA VALUES ('ANA', '2024-03-05', 9, 'desmarcada')"_s});
    TPastaTemporaria pasta;
    TFCalendAgenda calendario(banco.Conexao(), u"ANA"_s, QDate(2024, 3, 5));
    calendario.show();
    calendario.DefineEscolhaImpressao([](QWidget *) { return u"I"_s; });
    calendario.DefineConfiguraImpressora([&](TPrintFast &pImpressora) {
        pImpressora.PrinterPort = pasta.Arquivo(u"agenda.prn"_s);
        pImpressora.NameFilePage = pasta.Arquivo(u"paginas.txt"_s);
        return pImpressora.IniciaImpr();
    });
    tecla(&calendario, Qt::Key_F6);
    ASSERT_TRUE(calendario.PainelImpressaoVisivel());
    EXPECT_FALSE(calendario.Calendario->isVisible());
    EXPECT_EQ(calendario.DataIni->text(), u"05/03/2024"_s);
    for (QCheckBox *hora : std::as_const(calendario.Horas))
        EXPECT_TRUE(hora->isChecked()) << hora->objectName().toStdString();
    calendario.findChild<QCheckBox *>(u"H09"_s)->setChecked(false);
    calendario.BtImprimir->click();
    EXPECT_TRUE(mensagens.todas().isEmpty());
    QFile arquivo(pasta.Arquivo(u"agenda.prn"_s));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray saida = arquivo.readAll();
    EXPECT_TRUE(saida.contains("08:00 - consulta\r\n"));
    EXPECT_FALSE(saida.contains("desmarcada"));
    EXPECT_TRUE(calendario.PainelImpressaoVisivel());

    // A period without rows warns and goes back to the calendar.
    calendario.DataIni->setText(u"01/01/2020"_s);
    calendario.DataFim->setText(u"02/01/2020"_s);
    calendario.BtImprimir->click();
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Não existe dado para este relatório"_s});
    EXPECT_FALSE(calendario.PainelImpressaoVisivel());
}

TEST_F(TFCalendAgendaTest, EscCancelaOPainelDepoisFecha)
{
    bool fechou = false;
    auto *calendario = new TFCalendAgenda(banco.Conexao(), u"ANA"_s, QDate(2024, 3, 5));
    QObject::connect(calendario, &TFCalendAgenda::Fechou, [&] { fechou = true; });
    calendario->show();
    calendario->BtImprimirAgenda->click();
    tecla(calendario, Qt::Key_Escape);
    EXPECT_FALSE(calendario->PainelImpressaoVisivel());
    EXPECT_FALSE(fechou);
    tecla(calendario, Qt::Key_Escape);
    EXPECT_TRUE(fechou);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
