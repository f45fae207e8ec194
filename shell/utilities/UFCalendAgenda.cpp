#include "shell/utilities/UFCalendAgenda.h"

#include "core/data/ErroDao.h"
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/funcoes/funcoes.ImpressoraTexto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/CampoData.h"
#include "core/ui/uMessageUtil.h"
#include "shell/printing/UPrintFast.h"
#include "shell/printing/UTelaImp.h"
#include "shell/utilities/UAgenda.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int LinhasGrid = 16;
constexpr int TamanhoLembrete = 65;

template <class T> T *nomeadoFCalendAgenda(T *pControle, const QString &pNome)
{
    pControle->setObjectName(pNome);
    return pControle;
}

QLabel *rotuloGrande(QWidget *pDono, const QString &pNome)
{
    auto *rotulo = nomeadoFCalendAgenda(new QLabel(pDono), pNome);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() * 2);
    rotulo->setFont(fonte);
    return rotulo;
}

bool dataEmBrancoFCalendAgenda(const QLineEdit *pCampo)
{
    return textoCampoData(pCampo).trimmed() == u"/  /"_s || textoCampoData(pCampo).trimmed().isEmpty();
}

/// A text that is no date raises, so nothing is printed with it.
QDate dataDoCampoFCalendAgenda(const QLineEdit *pCampo)
{
    const QString texto = textoCampoData(pCampo);
    const QDate data = QDate::fromString(texto, u"dd/MM/yyyy"_s);
    if (!data.isValid())
        throw std::runtime_error(
            u"'%1' não é uma data válida"_s.arg(texto.trimmed()).toStdString());
    return data;
}

} // namespace

// ---------------------------------------------------------------------------------------------

TFAgenda::TFAgenda(TFbConexao &pConexao, const QString &pUsuario, QWidget *pParent)
    : QWidget(pParent)
    , vConexao(pConexao)
    , vUsuario(pUsuario)
{
    setObjectName(u"FAgenda"_s);
    setWindowTitle(u"Agenda - Cadastro de Compromissos"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    LbTitulo = nomeadoFCalendAgenda(new QLabel(this), u"LbTitulo"_s);
    QFont negrito = LbTitulo->font();
    negrito.setBold(true);
    LbTitulo->setFont(negrito);
    layout->addWidget(LbTitulo);
    GridAgenda = nomeadoFCalendAgenda(new QTableWidget(LinhasGrid, 2, this), u"GridAgenda"_s);
    GridAgenda->horizontalHeader()->hide();
    GridAgenda->verticalHeader()->hide();
    GridAgenda->setColumnWidth(0, 69);
    GridAgenda->setColumnWidth(1, 708);
    for (int linha = 0; linha < LinhasGrid; ++linha)
        GridAgenda->setRowHeight(linha, 22);
    layout->addWidget(GridAgenda);
    layout->addWidget(new QLabel(u"Lembretes:"_s, this));
    Lembrete = nomeadoFCalendAgenda(new QLineEdit(this), u"Lembrete"_s);
    Lembrete->setMaxLength(TamanhoLembrete);
    layout->addWidget(Lembrete);
    auto *botoes = new QHBoxLayout;
    BtOk = nomeadoFCalendAgenda(new QPushButton(u"&Ok"_s, this), u"BtOk"_s);
    BtSair = nomeadoFCalendAgenda(new QPushButton(u"&Sair"_s, this), u"BtSair"_s);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtSair);
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
}

void TFAgenda::showEvent(QShowEvent *pEvento)
{
    QWidget::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"Agenda"_s, windowTitle());
}

void TFAgenda::MostraDia(const QDate &pData)
{
    vData = pData;
    LbTitulo->setText(Agenda::TituloDia(pData, vUsuario));
    PMontaGrid();
    try {
        PPreencheGrid();
    } catch (const std::exception &e) {
        TMessageUtil::Erro(mensagemDe(e));
    }
}

void TFAgenda::PMontaGrid()
{
    const auto celula = [this](int pLinha, int pColuna, const QString &pTexto, bool pEditavel) {
        auto *item = new QTableWidgetItem(pTexto);
        if (!pEditavel)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        GridAgenda->setItem(pLinha, pColuna, item);
    };
    celula(0, 0, u"Horários"_s, false);
    celula(0, 1, u"Descrição"_s, false);
    for (int hora = Agenda::PrimeiraHora; hora <= Agenda::UltimaHora; ++hora) {
        celula(hora - 5, 0, QString::number(hora).rightJustified(2, u'0') + u":00"_s, false);
        celula(hora - 5, 1, {}, true);
    }
    Lembrete->clear();
}

void TFAgenda::PPreencheGrid()
{
    const QMap<int, QString> textos = Agenda::LeDia(vConexao, vUsuario, vData);
    for (auto it = textos.cbegin(); it != textos.cend(); ++it) {
        if (it.key() == Agenda::HoraLembrete)
            Lembrete->setText(it.value());
        else if (it.key() >= Agenda::PrimeiraHora && it.key() <= Agenda::UltimaHora)
            GridAgenda->item(it.key() - 5, 1)->setText(it.value());
    }
}

void TFAgenda::BtOkClick()
{
    QMap<int, QString> textos;
    for (int hora = Agenda::PrimeiraHora; hora <= Agenda::UltimaHora; ++hora)
        textos.insert(hora, GridAgenda->item(hora - 5, 1)->text());
    textos.insert(Agenda::HoraLembrete, Lembrete->text());
    try {
        Agenda::GravaDia(vConexao, vUsuario, vData, textos);
    } catch (const std::exception &e) {
        TMessageUtil::Erro(mensagemDe(e));
        return;
    }
    close();
}

void TFAgenda::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(pEvento);
}

void TFAgenda::closeEvent(QCloseEvent *pEvento)
{
    QWidget::closeEvent(pEvento);
    emit Fechou();
}

// ---------------------------------------------------------------------------------------------

TFCalendAgenda::TFCalendAgenda(TFbConexao &pConexao, const QString &pUsuario,
                               const QDate &pDataMov, QWidget *pParent)
    : QWidget(pParent)
    , vConexao(pConexao)
    , vUsuario(pUsuario)
    , vDataMov(pDataMov)
{
    setObjectName(u"FCalendAgenda"_s);
    setWindowTitle(u"Agenda "_s);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);

    vVistaCalendario = new QWidget(this);
    auto *vista = new QGridLayout(vVistaCalendario);
    const auto botao = [this](const QString &pTexto, const QString &pNome) {
        auto *b = nomeadoFCalendAgenda(new QPushButton(pTexto, this), pNome);
        b->setAutoDefault(false);
        return b;
    };
    RetornaAno = botao(u"<<"_s, u"RetornaAno"_s);
    RetornaMes = botao(u"<"_s, u"RetornaMes"_s);
    AvancaMes = botao(u">"_s, u"AvancaMes"_s);
    AvancaAno = botao(u">>"_s, u"AvancaAno"_s);
    LbMes = rotuloGrande(this, u"LbMes"_s);
    LbAno = rotuloGrande(this, u"LbAno"_s);
    vista->addWidget(RetornaAno, 0, 0);
    vista->addWidget(RetornaMes, 0, 1);
    vista->addWidget(LbMes, 0, 2, Qt::AlignCenter);
    vista->addWidget(LbAno, 0, 3, Qt::AlignCenter);
    vista->addWidget(AvancaMes, 0, 4);
    vista->addWidget(AvancaAno, 0, 5);
    Calendario = nomeadoFCalendAgenda(new QCalendarWidget(this), u"Calendario"_s);
    Calendario->setFirstDayOfWeek(Qt::Sunday);
    Calendario->setNavigationBarVisible(false);
    Calendario->setSelectedDate(QDate::currentDate());
    Calendario->installEventFilter(this);
    vista->addWidget(Calendario, 1, 0, 1, 6);
    BtImprimirAgenda = botao(u" &Imprimir Agenda- F6"_s, u"BtImprimirAgenda"_s);
    BtSair = botao(u"&Sair"_s, u"BtSair"_s);
    vista->addWidget(BtImprimirAgenda, 2, 0, 1, 3);
    vista->addWidget(BtSair, 2, 3, 1, 3);
    vista->addWidget(new QLabel(u"Para consultar o calendário de um duplo click no dia desejado."_s,
                                this),
                     3, 0, 1, 6);
    layout->addWidget(vVistaCalendario);

    vPainel = nomeadoFCalendAgenda(new QFrame(this), u"PainelImpressao"_s);
    auto *painel = new QGridLayout(vPainel);
    painel->addWidget(new QLabel(u"Impressão da agenda"_s, vPainel), 0, 0, 1, 5);
    DataIni = nomeadoFCalendAgenda(new QLineEdit(vPainel), u"DataIni"_s);
    DataFim = nomeadoFCalendAgenda(new QLineEdit(vPainel), u"DataFim"_s);
    aplicaMascaraData(DataIni);
    aplicaMascaraData(DataFim);
    DataIni->installEventFilter(this);
    DataFim->installEventFilter(this);
    painel->addWidget(new QLabel(u"Período:"_s, vPainel), 1, 0);
    painel->addWidget(DataIni, 1, 1, 1, 2);
    painel->addWidget(DataFim, 1, 3, 1, 2);
    for (int hora = Agenda::PrimeiraHora; hora <= Agenda::UltimaHora; ++hora) {
        const QString texto = QString::number(hora).rightJustified(2, u'0');
        auto *caixa =
            nomeadoFCalendAgenda(new QCheckBox(texto + u":00"_s, vPainel), u"H"_s + texto);
        const int indice = hora - Agenda::PrimeiraHora;
        painel->addWidget(caixa, 2 + indice / 5, indice % 5);
        Horas.append(caixa);
    }
    HTodos = nomeadoFCalendAgenda(new QCheckBox(u"&Marcar todos"_s, vPainel), u"HTodos"_s);
    UmPorPagina =
        nomeadoFCalendAgenda(new QCheckBox(u"&Um dia por página"_s, vPainel), u"UmPorPagina"_s);
    painel->addWidget(HTodos, 5, 0, 1, 2);
    painel->addWidget(UmPorPagina, 5, 2, 1, 3);
    BtImprimir = nomeadoFCalendAgenda(new QPushButton(u"&Imprimir"_s, vPainel), u"BtImprimir"_s);
    BtCancelar = nomeadoFCalendAgenda(new QPushButton(u"&Cancelar"_s, vPainel), u"BtCancelar"_s);
    BtImprimir->setAutoDefault(false);
    BtCancelar->setAutoDefault(false);
    painel->addWidget(BtImprimir, 6, 0, 1, 2);
    painel->addWidget(BtCancelar, 6, 3, 1, 2);
    vPainel->hide();
    layout->addWidget(vPainel);

    vEscolha = [this](QWidget *pDono) {
        TTelaImp tela(vConexao, pDono);
        tela.MNomeForm = pDono->objectName();
        tela.exec();
        return tela.OpcaoImpressao();
    };
    vConfigura = [this](TPrintFast &pImpressora) {
        return funcoes::ConfiguraImpressoraTexto(pImpressora, vConexao, objectName());
    };

    connect(RetornaMes, &QPushButton::clicked, this,
            [this] { mudaData(Agenda::RetornaMes(Calendario->selectedDate())); });
    connect(AvancaMes, &QPushButton::clicked, this,
            [this] { mudaData(Agenda::AvancaMes(Calendario->selectedDate())); });
    connect(RetornaAno, &QPushButton::clicked, this,
            [this] { mudaData(Agenda::MudaAno(Calendario->selectedDate(), -1)); });
    connect(AvancaAno, &QPushButton::clicked, this,
            [this] { mudaData(Agenda::MudaAno(Calendario->selectedDate(), 1)); });
    connect(Calendario, &QCalendarWidget::activated, this, [this] { AbreDia(); });
    connect(Calendario, &QCalendarWidget::currentPageChanged, this, [this] { PAtualizaLabels(); });
    connect(BtImprimirAgenda, &QPushButton::clicked, this, [this] { MostraPainel(); });
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    connect(HTodos, &QCheckBox::toggled, this, [this](bool pMarcado) {
        for (QCheckBox *caixa : std::as_const(Horas))
            caixa->setChecked(pMarcado);
    });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { CancelaPainel(); });
    connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
    PAtualizaLabels();
}

bool TFCalendAgenda::PainelImpressaoVisivel() const
{
    return !vPainel->isHidden();
}

void TFCalendAgenda::PAtualizaLabels()
{
    LbMes->setText(Agenda::NomeMes(Calendario->monthShown()));
    LbAno->setText(QString::number(Calendario->yearShown()));
}

void TFCalendAgenda::mudaData(const QDate &pData)
{
    Calendario->setSelectedDate(pData);
    Calendario->setCurrentPage(pData.year(), pData.month());
    PAtualizaLabels();
}

void TFCalendAgenda::AbreDia()
{
    if (!vAgenda) {
        // A top-level window: the calendar may sit in the main window's workspace.
        vAgenda = new TFAgenda(vConexao, vUsuario);
        connect(vAgenda, &TFAgenda::Fechou, this, [this] {
            show();
            raise();
        });
    }
    vAgenda->MostraDia(Calendario->selectedDate());
    vAgenda->show();
    vAgenda->raise();
    vAgenda->activateWindow();
}

void TFCalendAgenda::MostraPainel()
{
    vVistaCalendario->hide();
    vPainel->show();
    const QString hoje = vDataMov.toString(u"dd/MM/yyyy"_s);
    defineTextoCampoData(DataIni, hoje);
    defineTextoCampoData(DataFim, hoje);
    HTodos->setChecked(false); // so that checking it reaches every hour
    HTodos->setChecked(true);
    DataIni->setFocus();
}

void TFCalendAgenda::CancelaPainel()
{
    vPainel->hide();
    vVistaCalendario->show();
    Calendario->setFocus();
}

void TFCalendAgenda::saiData(QLineEdit *pEdit, const QString &pQual)
{
    if (dataEmBrancoFCalendAgenda(pEdit)) {
        defineTextoCampoData(pEdit, vDataMov.toString(u"dd/MM/yyyy"_s));
        return;
    }
    funcoes::ValidaPeriodoDatas(DataIni, DataFim, u"Data Inicial"_s, u"Data Final"_s, pQual, true);
}

void TFCalendAgenda::BtImprimirClick()
{
    for (QLineEdit *edit : {DataIni, DataFim})
        if (dataEmBrancoFCalendAgenda(edit))
            defineTextoCampoData(edit, vDataMov.toString(u"dd/MM/yyyy"_s));
    const QString opcao = vEscolha(this);
    if (opcao == u"C"_s) {
        CancelaPainel();
        return;
    }
    try {
        const QDate ini = dataDoCampoFCalendAgenda(DataIni);
        const QDate fim = dataDoCampoFCalendAgenda(DataFim);
        QList<int> horas;
        for (QCheckBox *caixa : std::as_const(Horas))
            if (caixa->isChecked())
                horas.append(caixa->objectName().mid(1).toInt());
        const QList<Agenda::TLinhaAgenda> linhas =
            Agenda::LePeriodo(vConexao, vUsuario, ini, fim, horas);
        if (linhas.isEmpty()) {
            TMessageUtil::Alerta(u"Não existe dado para este relatório"_s);
            CancelaPainel();
            return;
        }
        TPrintFast impressora;
        impressora.Preview = opcao == u"V"_s;
        if (!vConfigura(impressora))
            return;
        if (impressora.PrintFileSaved) {
            impressora.PPrintFileSaved();
            return;
        }
        Agenda::Imprime(impressora, vUsuario, linhas, UmPorPagina->isChecked());
    } catch (const std::exception &e) {
        TMessageUtil::Erro(mensagemDe(e));
    }
}

bool TFCalendAgenda::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (enter && pObjeto == Calendario) {
            AbreDia();
            return true;
        }
        if (enter && (pObjeto == DataIni || pObjeto == DataFim)) {
            saiData(static_cast<QLineEdit *>(pObjeto), pObjeto == DataIni ? u"Ini"_s : u"Fim"_s);
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(pObjeto, pEvento);
}

void TFCalendAgenda::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Escape:
        if (PainelImpressaoVisivel())
            CancelaPainel();
        else
            close();
        return;
    case Qt::Key_F6:
        if (BtImprimirAgenda->isVisible())
            BtImprimirAgenda->click();
        return;
    case Qt::Key_Up:
        if (PainelImpressaoVisivel()) {
            focusPreviousChild();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(pEvento);
}

void TFCalendAgenda::closeEvent(QCloseEvent *pEvento)
{
    if (vAgenda) {
        disconnect(vAgenda, nullptr, this, nullptr); // the calendar is going, not coming back
        vAgenda->close();
    }
    QWidget::closeEvent(pEvento);
    emit Fechou();
}
