#include "security/login/Calenda.h"

#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QPushButton *botaoCalenda(QWidget *pPai, const QString &pTexto, const QString &pNome)
{
    auto *bt = new QPushButton(pTexto, pPai);
    bt->setObjectName(pNome);
    bt->setAutoDefault(false);
    return bt;
}

} // namespace

TFCalendario::TFCalendario(QWidget *pParent)
    : QWidget(pParent)
{
    setObjectName(u"FCalendario"_s);
    setWindowTitle(u"Calendário"_s);
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QHBoxLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    Label2 = new QLabel(this);
    Label2->setObjectName(u"Label2"_s);
    titulo->addStretch();
    titulo->addWidget(Label1);
    titulo->addWidget(new QLabel(u"/"_s, this));
    titulo->addWidget(Label2);
    titulo->addStretch();
    layout->addLayout(titulo);
    Calendario = new QCalendarWidget(this);
    Calendario->setObjectName(u"Calendario"_s);
    Calendario->setFirstDayOfWeek(Qt::Sunday);
    Calendario->setNavigationBarVisible(false);
    Calendario->setSelectedDate(QDate::currentDate());
    layout->addWidget(Calendario);
    auto *botoes = new QGridLayout;
    BtRetornaMes = botaoCalenda(this, u"&Retorna Mês"_s, u"BtRetornaMes"_s);
    BtAvancaMes = botaoCalenda(this, u"&Avança Mês"_s, u"BtAvancaMes"_s);
    BtRetornaAno = botaoCalenda(this, u"R&etorna Ano"_s, u"BtRetornaAno"_s);
    BtAvancaAno = botaoCalenda(this, u"A&vança Ano"_s, u"BtAvancaAno"_s);
    botoes->addWidget(BtRetornaMes, 0, 0);
    botoes->addWidget(BtAvancaMes, 0, 1);
    botoes->addWidget(BtRetornaAno, 1, 0);
    botoes->addWidget(BtAvancaAno, 1, 1);
    layout->addLayout(botoes);
    connect(BtAvancaMes, &QPushButton::clicked, this, &TFCalendario::AvancaMes);
    connect(BtRetornaMes, &QPushButton::clicked, this, &TFCalendario::RetornaMes);
    connect(BtAvancaAno, &QPushButton::clicked, this, &TFCalendario::AvancaAno);
    connect(BtRetornaAno, &QPushButton::clicked, this, &TFCalendario::RetornaAno);
    connect(Calendario, &QCalendarWidget::selectionChanged, this, &TFCalendario::AtualizaLabels);
    AtualizaLabels();
}

bool TFCalendario::ValidaAnoBissexto(int Ano)
{
    return (Ano % 4 == 0 && Ano % 100 != 0) || Ano % 400 == 0;
}

void TFCalendario::defineData(int pDia, int pMes, int pAno)
{
    Calendario->setSelectedDate(QDate(pAno, pMes, pDia));
    AtualizaLabels();
}

void TFCalendario::AvancaMes()
{
    const QDate data = Calendario->selectedDate();
    int dia = data.day();
    if (data.month() == 12) {
        defineData(dia, 1, data.year() + 1);
        return;
    }
    if (dia == 31 && data.month() != 7)
        --dia;
    const int limite = ValidaAnoBissexto(data.year()) ? 29 : 28;
    if (dia >= limite && data.month() == 1)
        dia = limite;
    defineData(dia, data.month() + 1, data.year());
}

void TFCalendario::RetornaMes()
{
    const QDate data = Calendario->selectedDate();
    int dia = data.day();
    if (data.month() == 1) {
        defineData(dia, 12, data.year() - 1);
        return;
    }
    if (dia == 31 && data.month() != 8)
        --dia;
    const int limite = ValidaAnoBissexto(data.year()) ? 29 : 28;
    if (dia >= limite && data.month() == 3)
        dia = limite;
    defineData(dia, data.month() - 1, data.year());
}

// Only 29 February has no twin in the next or previous year; any other day is kept.
void TFCalendario::AvancaAno()
{
    const QDate data = Calendario->selectedDate();
    const bool ultimoDeFevereiro = data.month() == 2 && data.day() == 29;
    defineData(ultimoDeFevereiro ? 28 : data.day(), data.month(), data.year() + 1);
}

void TFCalendario::RetornaAno()
{
    const QDate data = Calendario->selectedDate();
    const bool ultimoDeFevereiro = data.month() == 2 && data.day() == 29;
    defineData(ultimoDeFevereiro ? 28 : data.day(), data.month(), data.year() - 1);
}

void TFCalendario::AtualizaLabels()
{
    const QDate data = Calendario->selectedDate();
    Label1->setText(funcoes::NomeMesTexto(QString::number(data.month())));
    Label2->setText(QString::number(data.year()));
}

void TFCalendario::showEvent(QShowEvent *pEvento)
{
    QWidget::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"Calenda"_s, windowTitle());
}

void TFCalendario::closeEvent(QCloseEvent *pEvento)
{
    QWidget::closeEvent(pEvento);
    emit Fechou();
}

void TFCalendario::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(pEvento);
}
