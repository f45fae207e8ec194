#include "shell/printing/UPFPreview.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/ui/EscolhaArquivo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "platform/PastaAplicacao.h"
#include "platform/Relogio.h"
#include "platform/ui/TPreviewPaginas.h"
#include "shell/printing/UPrintFast.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStatusBar>
#include <QStringConverter>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cfenv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kResolucaoTela = 96;
constexpr int kResolucaoImagens = 300;
// The last two entries of the zoom list are the zoom modes.
constexpr int kZoomLarguraPagina = 6;
constexpr int kZoomPaginaInteira = 7;

QFont fonteTexto()
{
    QFont fonte(u"Courier New"_s);
    fonte.setStyleHint(QFont::Monospace);
    fonte.setFixedPitch(true);
    fonte.setPixelSize(13);
    return fonte;
}

// Turns the mouse wheel into the arrow keys inside the preview, so the text moves one line per
// step. It is a child of the window: it stops with it and never touches other windows. The report
// view's page view keeps its own wheel.
class TFiltroRodaMouse : public QObject
{
public:
    TFiltroRodaMouse(QWidget *pJanela, QWidget *pPaginasPacote)
        : QObject(pJanela)
        , m_janela(pJanela)
        , m_pacote(pPaginasPacote)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pEvento->type() != QEvent::Wheel)
            return false;
        auto *widget = qobject_cast<QWidget *>(pObjeto);
        if (!widget || (widget != m_janela && !m_janela->isAncestorOf(widget)))
            return false;
        if (widget == m_pacote || m_pacote->isAncestorOf(widget))
            return false;
        const auto *roda = static_cast<QWheelEvent *>(pEvento);
        const int tecla = roda->angleDelta().y() > 0 ? Qt::Key_Up : Qt::Key_Down;
        QWidget *alvo = widget;
        // A scroll area's viewport receives the wheel; the area itself takes the keys.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget->parentWidget()))
            alvo = area;
        QKeyEvent tecla1(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(alvo, &tecla1);
        return true;
    }

private:
    QWidget *m_janela;
    QWidget *m_pacote;
};

QToolButton *botaoPFPreview(QWidget *pPai, const QString &pNome, const QString &pTexto,
                            const QString &pDica = {})
{
    auto *b = new QToolButton(pPai);
    b->setObjectName(pNome);
    b->setText(pTexto);
    b->setToolTip(pDica);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// Halves go to the even number, as the zoom box shows them.
int arredondaPar(double pValor)
{
    const int anterior = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const int resultado = int(std::nearbyint(pValor));
    std::fesetround(anterior);
    return resultado;
}

// A file choice that starts in the program's folder.
TEscolhaArquivoSalvar escolhaNaPasta(const QString &pFiltro, const QString &pExtensao)
{
    TEscolhaArquivoSalvar escolha;
    escolha.filtro = pFiltro;
    escolha.extensaoPadrao = pExtensao;
    escolha.pastaInicial = PastaAplicacao::Caminho();
    return escolha;
}

bool gravaArquivo(const QString &pArquivo, const QByteArray &pBytes)
{
    QFile saida(pArquivo);
    return saida.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && saida.write(pBytes) == pBytes.size();
}

QString rtfEscapado(const QString &pTexto)
{
    QString saida;
    for (const QChar c : pTexto) {
        if (c == u'\\' || c == u'{' || c == u'}')
            saida += u'\\' + QString(c);
        else if (c.unicode() < 0x80)
            saida += c;
        else
            saida += u"\\u%1?"_s.arg(qint16(c.unicode()));
    }
    return saida;
}

} // namespace

TPFPreview::TPFPreview(QWidget *pParent, TMotorImpressaoTexto *pMotor, TFbConexao *pConexao)
    : QDialog(pParent)
    , m_motor(pMotor)
    , m_conexao(pConexao)
    , m_layoutPacote(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 0, 0),
                     QPageLayout::Millimeter)
{
    setObjectName(u"PFPreview"_s);
    setWindowTitle(u"Visualização de Impressão"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(u"RichEdit1"_s);
    RichEdit1->setReadOnly(true);
    // Read-only with a caret, so the arrow keys (and the wheel) move line by line.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setFont(fonteTexto());
    QRPreview1 = new TPreviewPaginas(this);
    QRPreview1->setObjectName(u"QRPreview1"_s);
    QRPreview1->hide();
    FPreview = new TPreviewPaginas(this);
    FPreview->setObjectName(u"FPreview"_s);
    FPreview->RodaDoPacote = true;
    FPreview->DefineZoomMinimo(0.25);
    FPreview->hide();
    m_estrutura = new QTreeWidget(this);
    m_estrutura->setObjectName(u"Estrutura"_s);
    m_estrutura->setHeaderHidden(true);
    m_estrutura->hide();
    m_miniaturas = new QListWidget(this);
    m_miniaturas->setObjectName(u"Miniaturas"_s);
    m_miniaturas->setViewMode(QListView::IconMode);
    m_miniaturas->setFlow(QListView::TopToBottom);
    m_miniaturas->setMaximumWidth(180);
    m_miniaturas->hide();
    m_estrutura->setMaximumWidth(180);

    montaBarraTexto();
    montaBarraPacote();

    CoolBar1 = new QWidget(this);
    CoolBar1->setObjectName(u"CoolBar1"_s);
    StatusBar1 = new QStatusBar(CoolBar1);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar1->setSizeGripEnabled(false);
    m_status = new QLabel(StatusBar1);
    StatusBar1->addWidget(m_status, 1);
    ProgressBar1 = new QProgressBar(CoolBar1);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    auto *faixa = new QHBoxLayout(CoolBar1);
    faixa->setContentsMargins(0, 0, 0, 0);
    faixa->addWidget(StatusBar1, 1);
    faixa->addWidget(ProgressBar1, 1);
    CoolBar1->hide();

    auto *centro = new QHBoxLayout;
    centro->addWidget(m_estrutura);
    centro->addWidget(m_miniaturas);
    centro->addWidget(RichEdit1, 1);
    centro->addWidget(QRPreview1, 1);
    centro->addWidget(FPreview, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(ToolBar);
    layout->addLayout(centro, 1);
    layout->addWidget(CoolBar1);
    layout->addWidget(StatusBar);

    QRPreview1->OnPaginaAlterada = [this](int pPagina) {
        PanStatus->setText(u"%1/%2"_s.arg(pPagina).arg(NumPaginas));
    };
    FPreview->OnPaginaAlterada = [this](int pPagina) { PPaginaAlterada(pPagina); };
    FPreview->OnZoomAlterado = [this] { PAtualizaZoom(); };
    FPreview->OnDuploClique = [this] {
        if (m_telaCheia)
            SwitchToFullScreen();
    };
    connect(m_miniaturas, &QListWidget::currentRowChanged, this, [this](int pLinha) {
        if (pLinha >= 0)
            FPreview->MostraPagina(pLinha + 1);
    });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &pPonto) {
        if (UtilizarFastReport && FWin)
            RightMenu->popup(mapToGlobal(pPonto));
    });
    new TFiltroRodaMouse(this, FPreview);
    resize(900, 650);
}

TPFPreview::~TPFPreview() = default;

void TPFPreview::montaBarraTexto()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto *barra = new QHBoxLayout(Panel1);
    auto *sair =
        botaoPFPreview(Panel1, u"SpeedButton1"_s, u"Sai&r"_s, u"Sair do Preview de Impressão"_s);
    auto *salvar =
        botaoPFPreview(Panel1, u"SpeedButton5"_s, u"&Salvar"_s, u"Salvar em Arquivo TXT"_s);
    auto *impressora =
        botaoPFPreview(Panel1, u"SpeedButton3"_s, u"I&mpressora"_s, u"Selecionar Impressora"_s);
    auto *imprimir =
        botaoPFPreview(Panel1, u"SpeedButton2"_s, u"&Imprimir"_s, u"Imprime Relatório"_s);
    auto *localizar = botaoPFPreview(Panel1, u"SpeedButton13"_s, u"&Localizar"_s);
    CheckBox1 = new QCheckBox(u"Im&prime para Windows"_s, Panel1);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    QFont negrito = CheckBox1->font();
    negrito.setBold(true);
    CheckBox1->setFont(negrito);
    lblCancelamento = new QLabel(u"Aguarde, saindo do relatório..."_s, Panel1);
    lblCancelamento->setObjectName(u"lblCancelamento"_s);
    lblCancelamento->setStyleSheet(u"color: red; font-weight: bold"_s);
    lblCancelamento->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{sair, salvar, impressora, imprimir,
                                                       localizar, CheckBox1, lblCancelamento})
        barra->addWidget(w);
    barra->addStretch();

    PanWindows = new QWidget(Panel1);
    PanWindows->setObjectName(u"PanWindows"_s);
    auto *janelas = new QHBoxLayout(PanWindows);
    janelas->setContentsMargins(0, 0, 0, 0);
    auto *primeira =
        botaoPFPreview(PanWindows, u"SpeedButton6"_s, u"|<"_s, u"Vai para a primeira página"_s);
    auto *anterior =
        botaoPFPreview(PanWindows, u"SpeedButton7"_s, u"<"_s, u"Vai para a página anterior"_s);
    PanStatus = new QLabel(PanWindows);
    PanStatus->setObjectName(u"PanStatus"_s);
    auto *proxima =
        botaoPFPreview(PanWindows, u"SpeedButton8"_s, u">"_s, u"Vai para a próxima página"_s);
    auto *ultima =
        botaoPFPreview(PanWindows, u"SpeedButton9"_s, u">|"_s, u"Vai para a última página"_s);
    auto *natural = botaoPFPreview(PanWindows, u"SpeedButton10"_s, u"1:1"_s, u"Tamanho natural"_s);
    auto *inteira = botaoPFPreview(PanWindows, u"SpeedButton11"_s, u"[ ]"_s, u"Página completa"_s);
    auto *largura =
        botaoPFPreview(PanWindows, u"SpeedButton12"_s, u"<->"_s, u"Ajustar à largura da página"_s);
    Fonte = new QSpinBox(PanWindows);
    Fonte->setObjectName(u"Fonte"_s);
    Fonte->setRange(1, 20);
    Fonte->setValue(8);
    Zoom = new QSpinBox(PanWindows);
    Zoom->setObjectName(u"Zoom"_s);
    Zoom->setRange(1, 800);
    Zoom->setValue(100);
    for (QWidget *w : std::initializer_list<QWidget *>{primeira, anterior, PanStatus, proxima,
                                                       ultima, natural, inteira, largura})
        janelas->addWidget(w);
    janelas->addWidget(new QLabel(u"Fonte"_s, PanWindows));
    janelas->addWidget(Fonte);
    janelas->addWidget(new QLabel(u"Zoom"_s, PanWindows));
    janelas->addWidget(Zoom);
    janelas->addWidget(new QLabel(u"%"_s, PanWindows));
    barra->addWidget(PanWindows);
    PanWindows->hide();

    const auto liga = [this](QToolButton *pBotao, auto pAcao) {
        connect(pBotao, &QToolButton::clicked, this,
                [this, pAcao] { protegido(this, [this, pAcao] { (this->*pAcao)(); }); });
    };
    liga(sair, &TPFPreview::SpeedButton1Click);
    liga(salvar, &TPFPreview::SpeedButton5Click);
    liga(impressora, &TPFPreview::SpeedButton3Click);
    liga(imprimir, &TPFPreview::SpeedButton2Click);
    liga(localizar, &TPFPreview::SpeedButton13Click);
    const auto navega = [this](QToolButton *pBotao, auto pAcao) {
        connect(pBotao, &QToolButton::clicked, this, [this, pAcao] {
            (QRPreview1->*pAcao)();
            PanStatus->setText(u"%1/%2"_s.arg(QRPreview1->PaginaAtual()).arg(NumPaginas));
        });
    };
    navega(primeira, &TPreviewPaginas::Primeira);
    navega(anterior, &TPreviewPaginas::Anterior);
    navega(proxima, &TPreviewPaginas::Proxima);
    navega(ultima, &TPreviewPaginas::Ultima);
    const auto zoom = [this](QToolButton *pBotao, auto pAcao) {
        connect(pBotao, &QToolButton::clicked, this, [this, pAcao] {
            pAcao();
            const QSignalBlocker bloqueio(Zoom);
            Zoom->setValue(std::max(1, arredondaPar(QRPreview1->Zoom() * 100)));
        });
    };
    zoom(natural, [this] { QRPreview1->DefineZoom(1.0); });
    zoom(inteira,
         [this] { QRPreview1->DefineModoZoom(TPreviewPaginas::TModoZoom::PaginaInteira); });
    zoom(largura,
         [this] { QRPreview1->DefineModoZoom(TPreviewPaginas::TModoZoom::LarguraPagina); });
    connect(Zoom, &QSpinBox::valueChanged, this, [this] { ZoomChange(); });
    connect(Fonte, &QSpinBox::valueChanged, this,
            [this] { protegido(this, [this] { FonteChange(); }); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBoxClick(CheckBox1); });
}

void TPFPreview::montaBarraPacote()
{
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(u"ToolBar"_s);
    const auto acao = [this](const QString &pNome, const QString &pTexto, auto pAcao) {
        auto *b = botaoPFPreview(ToolBar, pNome, pTexto, pTexto);
        ToolBar->addWidget(b);
        connect(b, &QToolButton::clicked, this,
                [this, pAcao] { protegido(this, [this, pAcao] { pAcao(); }); });
        return b;
    };
    acao(u"PrintB"_s, u"Imprimir"_s, [this] { PrintBClick(); });
    acao(u"OpenB"_s, u"Abrir"_s, [this] { OpenBClick(); });
    acao(u"SaveB"_s, u"Salvar"_s, [this] { SaveBClick(); });
    auto *exportar = botaoPFPreview(ToolBar, u"ExportB"_s, u"Exportar"_s, u"Exportar"_s);
    ExportPopup = new QMenu(exportar);
    ExportPopup->setObjectName(u"ExportPopup"_s);
    for (int i = 0; i < FiltrosExportacao().size(); ++i)
        ExportPopup->addAction(FiltrosExportacao().at(i).first + u"..."_s, this,
                               [this, i] { protegido(this, [this, i] { PExportaFiltro(i); }); });
    ExportPopup->addAction(u"Arquivo Texto..."_s, this,
                           [this] { protegido(this, [this] { PExportaArquivoTexto(); }); });
    exportar->setMenu(ExportPopup);
    exportar->setPopupMode(QToolButton::InstantPopup);
    ToolBar->addWidget(exportar);
    auto *word = acao(u"WordB"_s, u"Word"_s, [this] {
        if (!RelatorioVazio)
            PExportaFiltro(1);
    });
    word->setToolTip(u"Exportar para Word"_s);
    auto *pdf = acao(u"PdfB"_s, u"PDF"_s, [this] {
        if (!RelatorioVazio)
            PExportaFiltro(0);
    });
    pdf->setToolTip(u"Exportar para PDF"_s);
    // No e-mail export is registered in this program: the button stays hidden.
    auto *email = botaoPFPreview(ToolBar, u"EmailB"_s, u"E-mail"_s, u"Enviar por e-mail"_s);
    ToolBar->addWidget(email)->setVisible(false);
    acao(u"FindB"_s, u"Localizar"_s, [this] { FindBClick(); });
    ToolBar->addSeparator();
    acao(u"ZoomPlusB"_s, u"Aumentar zoom"_s,
         [this] { FPreview->DefineZoom(FPreview->Zoom() + 0.25); });
    ZoomCB = new QComboBox(ToolBar);
    ZoomCB->setObjectName(u"ZoomCB"_s);
    ZoomCB->setEditable(true);
    ZoomCB->setToolTip(u"Zoom"_s);
    ZoomCB->addItems({u"25%"_s, u"50%"_s, u"75%"_s, u"100%"_s, u"150%"_s, u"200%"_s,
                      u"Largura da página"_s, u"Página inteira"_s});
    ZoomCB->setInsertPolicy(QComboBox::NoInsert);
    ZoomCB->setCurrentText(u"100%"_s);
    ToolBar->addWidget(ZoomCB);
    connect(ZoomCB, &QComboBox::activated, this,
            [this] { protegido(this, [this] { ZoomCBClick(); }); });
    acao(u"ZoomMinusB"_s, u"Diminuir zoom"_s,
         [this] { FPreview->DefineZoom(FPreview->Zoom() - 0.25); });
    acao(u"FullScreenBtn"_s, u"Tela cheia"_s, [this] { SwitchToFullScreen(); });
    ToolBar->addSeparator();
    auto *estrutura = botaoPFPreview(ToolBar, u"OutlineB"_s, u"Estrutura"_s, u"Estrutura"_s);
    auto *miniaturas = botaoPFPreview(ToolBar, u"ThumbB"_s, u"Miniaturas"_s, u"Miniaturas"_s);
    for (auto *b : {estrutura, miniaturas}) {
        b->setCheckable(true);
        ToolBar->addWidget(b);
    }
    connect(estrutura, &QToolButton::toggled, this,
            [this](bool pLigado) { mostraPainelLateral(true, pLigado); });
    connect(miniaturas, &QToolButton::toggled, this,
            [this](bool pLigado) { mostraPainelLateral(false, pLigado); });
    acao(u"PageSettingsB"_s, u"Configurar página"_s, [this] { PageSettingsBClick(); });
    auto *rotulo = new QLabel(u" Tam. Fonte "_s, ToolBar);
    rotulo->setObjectName(u"lblTamFonte"_s);
    rotulo->setStyleSheet(u"font-weight: bold"_s);
    ToolBar->addWidget(rotulo);
    speTamFonte = new QSpinBox(ToolBar);
    speTamFonte->setObjectName(u"speTamFonte"_s);
    speTamFonte->setRange(5, 30);
    speTamFonte->setValue(8);
    speTamFonte->setToolTip(u"Tamanho da Fonte"_s);
    ToolBar->addWidget(speTamFonte);
    connect(speTamFonte, &QSpinBox::valueChanged, this,
            [this] { protegido(this, [this] { speTamFonteChange(); }); });
    acao(u"FirstB"_s, u"Primeira página"_s, [this] { FPreview->Primeira(); });
    acao(u"PriorB"_s, u"Página anterior"_s, [this] { FPreview->Anterior(); });
    ToolBar->addSeparator();
    PageE = new QLineEdit(u"1"_s, ToolBar);
    PageE->setObjectName(u"PageE"_s);
    PageE->setToolTip(u"Página"_s);
    PageE->setFrame(false);
    PageE->setMaximumWidth(50);
    PageE->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), PageE));
    ToolBar->addWidget(PageE);
    connect(PageE, &QLineEdit::returnPressed, this,
            [this] { protegido(this, [this] { PageEClick(); }); });
    acao(u"NextB"_s, u"Próxima página"_s, [this] { FPreview->Proxima(); });
    acao(u"LastB"_s, u"Última página"_s, [this] { FPreview->Ultima(); });
    acao(u"CancelB"_s, u"Fechar"_s, [this] { close(); });
    CheckBox2 = new QCheckBox(u"Im&prime para Windows"_s, ToolBar);
    CheckBox2->setObjectName(u"CheckBox2"_s);
    QFont negrito = CheckBox2->font();
    negrito.setBold(true);
    CheckBox2->setFont(negrito);
    m_acaoCheckBox2 = ToolBar->addWidget(CheckBox2);
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBoxClick(CheckBox2); });
    ToolBar->hide();

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    m_painelPagina = new QLabel(StatusBar);
    m_painelPagina->setObjectName(u"PainelPagina"_s);
    m_painelPagina->setFixedWidth(200);
    m_painel2 = new QLabel(StatusBar);
    m_painel3 = new QLabel(StatusBar);
    StatusBar->addWidget(m_painelPagina);
    StatusBar->addWidget(m_painel2);
    StatusBar->addWidget(m_painel3);
    StatusBar->hide();
    RightMenu = new QMenu(this);
    RightMenu->setObjectName(u"RightMenu"_s);
}

const QList<QPair<QString, QString>> &TPFPreview::FiltrosExportacao()
{
    static const QList<QPair<QString, QString>> filtros = {
        {u"Arquivo PDF"_s, u"pdf"_s}, {u"Documento Word (RTF)"_s, u"rtf"_s},
        {u"Figura BMP"_s, u"bmp"_s},  {u"Figura JPEG"_s, u"jpg"_s},
        {u"Arquivo CSV"_s, u"csv"_s},
    };
    return filtros;
}

void TPFPreview::SetPath(const QString &pValor)
{
    if (Path != pValor)
        Path = pValor;
}

void TPFPreview::SetProgress(int pValor)
{
    ProgressBar1->setValue(pValor);
}

void TPFPreview::SetProgressMin(int pValor)
{
    ProgressBar1->setMinimum(pValor);
}

void TPFPreview::SetProgressMax(int pValor)
{
    ProgressBar1->setMaximum(pValor);
}

int TPFPreview::Progress() const
{
    return ProgressBar1->value();
}

int TPFPreview::ProgressMax() const
{
    return ProgressBar1->maximum();
}

void TPFPreview::SetStatus(const QString &pStatus)
{
    m_status->setText(pStatus);
    // The text shows at once, also while pages load.
    QApplication::processEvents();
}

QString TPFPreview::Status() const
{
    return m_status->text();
}

void TPFPreview::PZeraStatus()
{
    SetProgress(0);
    SetProgressMin(0);
    SetStatus({});
}

void TPFPreview::PAguardaStatus()
{
    PZeraStatus();
    SetStatus(u"Aguarde, processando..."_s);
}

void TPFPreview::PPaginaStatus(int pPagina)
{
    SetStatus(u"Carregando página %1 de %2 ..."_s.arg(pPagina).arg(ProgressMax()));
    SetProgress(pPagina);
}

void TPFPreview::PConcluiStatus()
{
    RichEdit1->setPlainText(m_linhas.join(u'\n'));
    RichEdit1->moveCursor(QTextCursor::Start);
    SetStatus(u"Concluído !"_s);
    m_carregado = true;
    CoolBar1->hide();
    findChild<QToolButton *>(u"SpeedButton2"_s)->setEnabled(true);
}

QString TPFPreview::textoRelatorio() const
{
    return RichEdit1->toPlainText();
}

QPrinter &TPFPreview::Impressora()
{
    if (!m_impressora)
        m_impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_impressora;
}

bool TPFPreview::DialogoImpressora(QPrinter &pImpressora)
{
    QPrintDialog dialogo(&pImpressora, this);
    return dialogo.exec() == QDialog::Accepted;
}

bool TPFPreview::DialogoConfiguraPagina(QPageLayout &pLayout)
{
    QPrinter &impressora = Impressora();
    impressora.setPageLayout(pLayout);
    QPageSetupDialog dialogo(&impressora, this);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    pLayout = impressora.pageLayout();
    return true;
}

void TPFPreview::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    protegido(this, [this] {
        FormShow();
        FormActivate();
    });
}

void TPFPreview::changeEvent(QEvent *pEvento)
{
    QDialog::changeEvent(pEvento);
    if (pEvento->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        protegido(this, [this] { FormActivate(); });
}

void TPFPreview::FormShow()
{
    if (UtilizarFastReport) {
        PConfiguraFastReport();
        CheckBox1->setChecked(FWin);
        CheckBox2->setChecked(FWin);
        PAplicaModoExibicao();
        if (!AbrirRelSalvoFastReport) {
            preparaPacote();
            // A different size re-prepares the report through the box.
            speTamFonte->setValue(std::clamp(TamanhoFonte, 5, 30));
        }
        return;
    }
    // A printer that cannot be reached keeps its orientation.
    Impressora().setPageOrientation(Orientation);
    PZeraStatus();
    CoolBar1->hide();
    if (m_printFileSaved) {
        for (const QString &nome : {u"SpeedButton1"_s, u"SpeedButton3"_s, u"SpeedButton5"_s})
            findChild<QToolButton *>(nome)->setEnabled(false);
        CheckBox1->setEnabled(false);
        if (!m_carregado) {
            findChild<QToolButton *>(u"SpeedButton2"_s)->setEnabled(false);
            CoolBar1->show();
        }
    }
}

void TPFPreview::FormActivate()
{
    CheckBox1->setChecked(FWin);
    CheckBox2->setChecked(FWin);
    PAplicaModoExibicao();
}

void TPFPreview::PAplicaModoExibicao()
{
    if (UtilizarFastReport) {
        for (QWidget *w : std::initializer_list<QWidget *>{Panel1, CoolBar1, QRPreview1})
            w->setVisible(false);
        const bool pacote = FWin;
        ToolBar->setVisible(pacote);
        StatusBar->setVisible(pacote);
        FPreview->setVisible(pacote);
        Panel1->setVisible(!pacote);
        CheckBox1->setVisible(!pacote);
        m_acaoCheckBox2->setVisible(pacote);
        if (AbrirRelSalvoFastReport) {
            CheckBox1->setVisible(false);
            m_acaoCheckBox2->setVisible(false);
            CheckBox1->setEnabled(false);
            CheckBox2->setEnabled(false);
        }
        RichEdit1->setVisible(!pacote);
        (pacote ? static_cast<QWidget *>(FPreview) : RichEdit1)->setFocus();
        if (!pacote) {
            m_estrutura->hide();
            m_miniaturas->hide();
        }
        return;
    }
    ToolBar->hide();
    StatusBar->hide();
    FPreview->hide();
    PanWindows->setVisible(FWin);
    findChild<QToolButton *>(u"SpeedButton5"_s)->setVisible(!FWin);
    findChild<QToolButton *>(u"SpeedButton13"_s)->setVisible(!FWin);
    QRPreview1->setVisible(FWin);
    RichEdit1->setVisible(!FWin);
    if (FWin) {
        PanStatus->setText(u"Aguarde..."_s);
        QApplication::processEvents();
        preparaRelatorioPaginas();
    } else if (RichEdit1->isVisible()) {
        RichEdit1->setFocus();
    }
}

void TPFPreview::preparaRelatorioPaginas()
{
    if (!m_relatorio)
        m_relatorio = std::make_unique<TRPFQReport>();
    m_relatorio->Paisagem = m_motor && m_motor->Paisagem;
    m_relatorio->Dados = textoRelatorio().replace(u'\n', u"\r\n"_s);
    m_relatorio->NumLinhas = NumLinhas;
    m_relatorio->NumColunas = NumColunas;
    if (m_motor) {
        TPaginasTexto pagina;
        pagina.Paisagem = m_relatorio->Paisagem;
        const QSize area = pagina.AreaUtilPixels();
        const int tamanho = m_motor->TamFonteWin >= 1
                                ? m_motor->TamFonteWin
                                : FCalculaTamanhoFonte(m_relatorio->Dados, area.height(), NumLinhas,
                                                       NumColunas, 0, area.width());
        m_relatorio->TamFonte = tamanho;
        if (m_motor->Zoom != 0) {
            const QSignalBlocker bloqueio(Zoom);
            Zoom->setValue(m_motor->Zoom);
        }
    }
    m_paginas = m_relatorio->Prepara();
    NumPaginas = int(m_paginas.Paginas.size());
    QRPreview1->DefinePaginas(NumPaginas, m_paginas.Layout(),
                              [this](QPainter &pPintor, int pPagina, int pResolucao) {
                                  m_paginas.PintaPagina(pPintor, pPagina - 1, pResolucao);
                              });
    QRPreview1->DefineZoom(Zoom->value() / 100.0);
    PanStatus->setText(u"1/%1"_s.arg(NumPaginas));
    const QSignalBlocker bloqueio(Fonte);
    Fonte->setValue(std::clamp(m_relatorio->TamFonte, 1, 20));
}

int TPFPreview::FCalculaTamanhoFonte(const QString &pTexto, int pAltura, int pLinhas, int pColunas,
                                     int pTamanho, int pLargura)
{
    Q_UNUSED(pTexto);
    if (pTamanho >= 1)
        return pTamanho;
    // Measured in the font the page report draws with, on the screen.
    const auto metricas = [](int pPontos) {
        TPaginasTexto pagina;
        pagina.TamFonte = pPontos;
        return QFontMetricsF(pagina.Fonte(kResolucaoTela));
    };
    int tamanho = 20;
    while (tamanho >= 2 && pColunas * metricas(tamanho).horizontalAdvance(u'_') > pLargura)
        --tamanho;
    while (tamanho >= 2 && pLinhas * metricas(tamanho).height() > pAltura)
        --tamanho;
    return std::max(1, tamanho);
}

QString TPFPreview::FEstiloFonteTexto(TFontStyles pEstilo)
{
    QStringList nomes;
    const std::pair<TFontStyle, QString> estilos[] = {
        {TFontStyle::fsBold, u"fsBold"_s},
        {TFontStyle::fsItalic, u"fsItalic"_s},
        {TFontStyle::fsUnderline, u"fsUnderline"_s},
        {TFontStyle::fsStrikeOut, u"fsStrikeOut"_s},
    };
    for (const auto &[estilo, nome] : estilos)
        if (pEstilo.testFlag(estilo))
            nomes << nome;
    return u'[' + nomes.join(u',') + u']';
}

void TPFPreview::PSalvaConfigImpressao(const QString &pSistema, const QString &pOpcaoMenu,
                                       const QString &pConfigLocal, int pZoom, int pTamFonte,
                                       TFontStyles pEstilo, const QString &pNomeFonte)
{
    if (!m_conexao)
        return;
    // A transaction the caller holds stays the caller's to end.
    const bool propria = !m_conexao->EmTransacao();
    try {
        if (propria)
            m_conexao->IniciaTransacao();
        const auto valores = [&](TQueryBdeDbExpress &pQry) {
            pQry.ParamByName(u"PSistema"_s).AsString(pSistema);
            pQry.ParamByName(u"POpcaoMenu"_s).AsString(pOpcaoMenu);
            pQry.ParamByName(u"PConfigLocal"_s).AsString(pConfigLocal);
            pQry.ParamByName(u"TamFonteWin"_s).AsInteger(pTamFonte);
            pQry.ParamByName(u"Zoom"_s).AsInteger(pZoom);
            pQry.ParamByName(u"NomeFonte"_s).AsString(pNomeFonte);
            pQry.ParamByName(u"EstiloFonte"_s).AsString(FEstiloFonteTexto(pEstilo));
        };
        TQueryBdeDbExpress altera(*m_conexao);
        altera.SQL(u"UPDATE RELATORP SET TAMFONTEWIN = :TamFonteWin, ZOOM = :Zoom, "
                   "NOMEFONTE = :NomeFonte, ESTILOFONTE = :EstiloFonte "
                   "WHERE SISTEMA = :PSistema AND OPCAOMENU = :POpcaoMenu "
                   "AND CONFIGLOCAL = :PConfigLocal"_s);
        valores(altera);
        altera.ExecSql();
        if (altera.RowsAffected() == 0) {
            TQueryBdeDbExpress insere(*m_conexao);
            insere.SQL(u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, "
                       "TAMFONTEWIN, ZOOM, NOMEFONTE, ESTILOFONTE) VALUES (:PSistema, "
                       ":POpcaoMenu, :PConfigLocal, 0, :TamFonteWin, :Zoom, :NomeFonte, "
                       ":EstiloFonte)"_s);
            valores(insere);
            insere.ExecSql();
        }
        if (propria)
            m_conexao->ConfirmaTransacao();
    } catch (const std::exception &e) {
        if (propria && m_conexao->EmTransacao())
            m_conexao->CancelaTransacao();
        TMessageUtil::Alerta(u"Ocorreu um erro ao tentar salvar as configurações de impressão:\r"_s
                             + QString::fromUtf8(e.what()));
    }
}

void TPFPreview::closeEvent(QCloseEvent *pEvento)
{
    if (!UtilizarFastReport && m_printFileSaved && !m_carregado) {
        TMessageUtil::Informacao(u"Aguarde, carregando relatório..."_s);
        pEvento->ignore();
        return;
    }
    // A configuration with no key would be a row no report reads.
    const bool comChave = m_motor && !m_motor->Sistema.trimmed().isEmpty()
                          && !m_motor->OpcaoMenu.trimmed().isEmpty()
                          && !m_motor->ConfigLocal.trimmed().isEmpty();
    if (UtilizarFastReport) {
        if (comChave)
            PSalvaConfigImpressao(m_motor->Sistema, m_motor->OpcaoMenu, m_motor->ConfigLocal, 1,
                                  TamanhoFonte, EstiloFonte, NomeFonte);
    } else if (m_relatorio) {
        if (m_motor && CheckBox1->isChecked()) {
            m_motor->TamFonteWin = m_relatorio->TamFonte;
            m_motor->Zoom = Zoom->value();
            if (comChave)
                PSalvaConfigImpressao(m_motor->Sistema, m_motor->OpcaoMenu, m_motor->ConfigLocal,
                                      m_motor->Zoom, m_motor->TamFonteWin, m_motor->EstiloFonte,
                                      m_motor->NomeFonte);
        }
        m_relatorio.reset();
    }
    QDialog::closeEvent(pEvento);
}

void TPFPreview::keyPressEvent(QKeyEvent *pEvento)
{
    const bool pacote = UtilizarFastReport && FWin;
    if (pEvento->key() == Qt::Key_Escape) {
        // Also while the exit button is disabled: that is how a re-print window is left.
        if (pacote)
            close();
        else
            SpeedButton1Click();
        return;
    }
    if (pacote && pEvento->key() == Qt::Key_P && pEvento->modifiers() == Qt::ControlModifier) {
        protegido(this, [this] { PrintBClick(); });
        return;
    }
    if (pacote && pEvento->key() == Qt::Key_F11) {
        SwitchToFullScreen();
        return;
    }
    if (pacote && pEvento->key() == Qt::Key_F3 && !m_ultimaBusca.isEmpty()) {
        localizaNasPaginas(m_ultimaBusca, false, false);
        return;
    }
    if (pEvento->key() == Qt::Key_Return || pEvento->key() == Qt::Key_Enter)
        return; // a dialog's default button must not close the preview
    QDialog::keyPressEvent(pEvento);
}

void TPFPreview::resizeEvent(QResizeEvent *pEvento)
{
    QDialog::resizeEvent(pEvento);
    const int resto = (StatusBar->width() - m_painelPagina->width()) / 2;
    m_painel2->setFixedWidth(std::max(0, resto));
    m_painel3->setFixedWidth(std::max(0, resto));
}

void TPFPreview::CheckBoxClick(QCheckBox *pClicado)
{
    QCheckBox *outro = pClicado == CheckBox1 ? CheckBox2 : CheckBox1;
    outro->setChecked(pClicado->isChecked());
    FWin = pClicado->isChecked();
    protegido(this, [this] { PAplicaModoExibicao(); });
}

void TPFPreview::SpeedButton1Click()
{
    if (UtilizarFastReport)
        lblCancelamento->show();
    close();
}

bool TPFPreview::imprimePaginas()
{
    return m_paginas.Imprime(Impressora());
}

void TPFPreview::SpeedButton2Click()
{
    if (CheckBox1->isChecked()) {
        if (!imprimePaginas())
            TMessageUtil::Alerta(u"Impressora sendo utilizada ou não pronta."_s);
        return;
    }
    QStringList linhas = m_linhas;
    QStringList selecao = RichEdit1->textCursor().selectedText().split(QChar::ParagraphSeparator);
    for (QString &linha : selecao)
        linha.truncate(160);
    const bool soSelecao = !selecao.join(QString()).trimmed().isEmpty()
                           && TMessageUtil::Pergunta(u"Imprimir apenas o Texto Selecionado ?"_s);
    TPrintFast motor;
    motor.PageHeader = false;
    motor.QtLines = NumLinhas;
    motor.PageWidth = NumColunas;
    motor.PrinterPort = PrinterPort;
    motor.PrinterName = PrinterName;
    motor.NameFilePage.clear();
    if (!motor.IniciaImpr())
        return;
    if (soSelecao) {
        // The last line of a selection goes without a line end.
        for (qsizetype i = 0; i < selecao.size(); ++i)
            motor.ImprString({}, selecao.at(i), i + 1 < selecao.size(), 0);
    } else {
        for (const QString &linha : linhas)
            motor.ImprString({}, linha, true, 0);
    }
    motor.FimImpr();
}

void TPFPreview::SpeedButton3Click()
{
    QPrinter &impressora = Impressora();
    impressora.setPageOrientation(CheckBox1->isChecked() ? m_paginas.Layout().orientation()
                                                         : Orientation);
    DialogoImpressora(impressora);
}

void TPFPreview::SpeedButton5Click()
{
    const TEscolhaArquivoSalvar escolha = escolhaNaPasta(u"Arquivo de Texto (*.txt)"_s, u"txt"_s);
    // The choice asks before replacing an existing file.
    const QString arquivo = escolheArquivoSalvar(this, escolha);
    if (arquivo.isEmpty())
        return;
    if (!gravaArquivo(arquivo, m_linhas.join(u'\n').toUtf8() + '\n'))
        TMessageUtil::Alerta(u"Não foi possível gravar o arquivo %1."_s.arg(arquivo));
}

void TPFPreview::SpeedButton13Click()
{
    if (!FindDialog1) {
        FindDialog1 = new QDialog(this);
        FindDialog1->setObjectName(u"FindDialog1"_s);
        FindDialog1->setWindowTitle(u"Localizar"_s);
        auto *texto = new QLineEdit(FindDialog1);
        texto->setObjectName(u"TextoBusca"_s);
        auto *proximo = new QPushButton(u"&Localizar próxima"_s, FindDialog1);
        proximo->setObjectName(u"BotaoBusca"_s);
        proximo->setDefault(true);
        auto *layout = new QHBoxLayout(FindDialog1);
        layout->addWidget(texto);
        layout->addWidget(proximo);
        connect(proximo, &QPushButton::clicked, this,
                [this, texto] { FindDialog1Find(texto->text()); });
    }
    // The dialog stays open while the user searches.
    FindDialog1->show();
}

void TPFPreview::FindDialog1Find(const QString &pTexto)
{
    if (pTexto.isEmpty())
        return;
    const QTextCursor atual = RichEdit1->textCursor();
    const int inicio = atual.hasSelection() ? atual.selectionEnd() : 0;
    const int achado = RichEdit1->toPlainText().indexOf(pTexto, inicio, Qt::CaseInsensitive);
    if (achado < 0) {
        TMessageUtil::Informacao(u"Texto não encontrado!"_s);
        return;
    }
    QTextCursor cursor(RichEdit1->document());
    cursor.setPosition(achado);
    cursor.setPosition(achado + int(pTexto.size()), QTextCursor::KeepAnchor);
    RichEdit1->setFocus();
    RichEdit1->setTextCursor(cursor);
    RichEdit1->ensureCursorVisible();
}

void TPFPreview::ZoomChange()
{
    QRPreview1->DefineZoom(Zoom->value() / 100.0);
    if (m_motor)
        m_motor->Zoom = Zoom->value();
}

void TPFPreview::FonteChange()
{
    if (!m_relatorio || Fonte->text().isEmpty() || Fonte->value() == m_relatorio->TamFonte)
        return;
    m_relatorio->TamFonte = Fonte->value();
    const int pagina = QRPreview1->PaginaAtual();
    m_paginas = m_relatorio->Prepara();
    NumPaginas = int(m_paginas.Paginas.size());
    QRPreview1->DefinePaginas(NumPaginas, m_paginas.Layout(),
                              [this](QPainter &pPintor, int pPagina, int pResolucao) {
                                  m_paginas.PintaPagina(pPintor, pPagina - 1, pResolucao);
                              });
    QRPreview1->MostraPagina(pagina);
    PanStatus->setText(u"%1/%2"_s.arg(QRPreview1->PaginaAtual()).arg(NumPaginas));
}

// ---- The report view -------------------------------------------------------------------------

void TPFPreview::PConfiguraFastReport()
{
    m_telaCheia = false;
    ToolBar->show();
    StatusBar->show();
    if (AbrirRelSalvoFastReport && !AbrePreparado(MCaminhoArqFastReport))
        TMessageUtil::Alerta(
            u"Não foi possível abrir o relatório %1."_s.arg(MCaminhoArqFastReport));
    if (!AbrirRelSalvoFastReport) {
        m_layoutPacote.setOrientation(OrientacaoPagina);
        if (TamanhoFonte < 1) {
            TPaginasTexto pagina;
            pagina.Paisagem = OrientacaoPagina == QPageLayout::Landscape;
            const QSize area = pagina.AreaUtilPixels();
            TamanhoFonte = textoRelatorio().trimmed().isEmpty()
                               ? 5
                               : FCalculaTamanhoFonte(textoRelatorio(), area.height(), NumLinhas,
                                                      NumColunas, TamanhoFonte, area.width());
        }
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    FPreview->DefineModoZoom(TPreviewPaginas::TModoZoom::LarguraPagina);
    montaMenuDireito();
    PAtualizaControles();
}

void TPFPreview::preparaPacote()
{
    TPaginasTexto paginas;
    paginas.TamFonte = TamanhoFonte;
    paginas.NomeFonte = NomeFonte.isEmpty() ? u"Courier New"_s : NomeFonte;
    paginas.EstiloFonte = EstiloFonte;
    paginas.Paisagem = m_layoutPacote.orientation() == QPageLayout::Landscape;
    const QStringList linhas = RelatorioVazio ? QStringList() : m_linhas;
    // A row a line, a new page after LinhasPorPagina rows or when the page is full.
    const QFontMetricsF metricas(paginas.Fonte(kResolucaoTela));
    const double altura = m_layoutPacote.paintRect(QPageLayout::Inch).height() * kResolucaoTela;
    const int cabem = std::max(1, int(altura / metricas.height()));
    const int porPagina = std::min(std::max(1, NumLinhas), cabem);
    for (qsizetype i = 0; i < linhas.size(); i += porPagina)
        paginas.Paginas.append(linhas.mid(i, porPagina));
    if (paginas.Paginas.isEmpty())
        paginas.Paginas.append(QStringList());
    m_paginas = paginas;
    mostraPaginas();
}

void TPFPreview::mostraPaginas()
{
    NumPaginas = int(m_paginas.Paginas.size());
    const QPageLayout layout = m_layoutPacote;
    FPreview->DefinePaginas(NumPaginas, layout,
                            [this](QPainter &pPintor, int pPagina, int pResolucao) {
                                m_paginas.PintaPagina(pPintor, pPagina - 1, pResolucao);
                            });
    m_miniaturas->clear();
    for (int i = 1; i <= NumPaginas; ++i)
        m_miniaturas->addItem(u"%1"_s.arg(i));
    PAtualizaControles();
    PPaginaAlterada(FPreview->PaginaAtual());
}

void TPFPreview::PAtualizaControles()
{
    const bool comPaginas = FPreview->TotalPaginas() > 0;
    for (const QString &nome : {u"PrintB"_s, u"OpenB"_s, u"SaveB"_s, u"ExportB"_s, u"PdfB"_s,
                                u"EmailB"_s, u"WordB"_s, u"FindB"_s, u"PageSettingsB"_s}) {
        auto *b = ToolBar->findChild<QToolButton *>(nome);
        b->setEnabled(comPaginas);
        b->setDown(false);
    }
    for (QAction *acao : RightMenu->actions())
        acao->setEnabled(comPaginas);
}

void TPFPreview::montaMenuDireito()
{
    RightMenu->clear();
    int separadores = 0;
    for (QAction *item : ToolBar->actions()) {
        if (item->isSeparator()) {
            if (++separadores == 2)
                break;
            RightMenu->addSeparator();
            continue;
        }
        auto *b = qobject_cast<QToolButton *>(ToolBar->widgetForAction(item));
        if (!b || !item->isVisible() || b->toolTip().isEmpty() || b->isCheckable())
            continue;
        if (b->menu()) {
            QMenu *sub = RightMenu->addMenu(b->toolTip());
            for (QAction *acao : b->menu()->actions())
                sub->addAction(acao->text(), acao, &QAction::trigger);
        } else {
            RightMenu->addAction(b->toolTip(), b, &QToolButton::click);
        }
    }
}

void TPFPreview::PPaginaAlterada(int pPagina)
{
    m_painelPagina->setText(u"Página %1 de %2"_s.arg(pPagina).arg(FPreview->TotalPaginas()));
    PageE->setText(QString::number(pPagina));
}

void TPFPreview::PageEClick()
{
    bool ok = false;
    const int pagina = PageE->text().toInt(&ok);
    if (!ok) {
        TMessageUtil::Erro(u"'%1' não é um valor inteiro válido."_s.arg(PageE->text()));
        return;
    }
    FPreview->MostraPagina(pagina);
    PPaginaAlterada(FPreview->PaginaAtual());
    FPreview->setFocus();
}

void TPFPreview::ZoomCBClick()
{
    FPreview->setFocus();
    const int indice = ZoomCB->findText(ZoomCB->currentText());
    if (indice == kZoomLarguraPagina) {
        FPreview->DefineModoZoom(TPreviewPaginas::TModoZoom::LarguraPagina);
    } else if (indice == kZoomPaginaInteira) {
        FPreview->DefineModoZoom(TPreviewPaginas::TModoZoom::PaginaInteira);
    } else {
        QString texto = ZoomCB->currentText();
        const qsizetype porcento = texto.indexOf(u'%');
        if (porcento >= 0)
            texto[porcento] = u' ';
        texto.remove(u' ');
        if (!texto.isEmpty()) {
            bool ok = false;
            const double valor = QString(texto).replace(u',', u'.').toDouble(&ok);
            if (!ok) {
                TMessageUtil::Erro(
                    u"'%1' não é um valor numérico válido."_s.arg(ZoomCB->currentText()));
                PAtualizaZoom();
                return;
            }
            FPreview->DefineZoom(valor / 100.0);
        }
    }
    PAtualizaZoom();
}

void TPFPreview::PAtualizaZoom()
{
    ZoomCB->setCurrentText(u"%1%"_s.arg(arredondaPar(FPreview->Zoom() * 100)));
}

void TPFPreview::speTamFonteChange()
{
    if (!UtilizarFastReport)
        return;
    bool ok = false;
    const int tamanho = speTamFonte->text().toInt(&ok);
    TamanhoFonte = ok ? tamanho : 11;
    const int pagina = FPreview->PaginaAtual();
    preparaPacote();
    FPreview->MostraPagina(pagina);
}

void TPFPreview::SwitchToFullScreen()
{
    if (!m_telaCheia) {
        StatusBar->hide();
        ToolBar->hide();
        m_estadoAnterior = windowState();
        setWindowState(windowState() | Qt::WindowMaximized);
        m_telaCheia = true;
    } else {
        setWindowState(m_estadoAnterior);
        m_telaCheia = false;
        StatusBar->show();
        ToolBar->show();
    }
}

void TPFPreview::mostraPainelLateral(bool pEstrutura, bool pLigado)
{
    auto *estrutura = ToolBar->findChild<QToolButton *>(u"OutlineB"_s);
    auto *miniaturas = ToolBar->findChild<QToolButton *>(u"ThumbB"_s);
    // At most one of the two panes is shown.
    if (pLigado) {
        const QSignalBlocker b1(estrutura), b2(miniaturas);
        (pEstrutura ? miniaturas : estrutura)->setChecked(false);
    }
    m_estrutura->setVisible(pEstrutura && pLigado);
    m_miniaturas->setVisible(!pEstrutura && pLigado);
}

QString TPFPreview::nomeExportacao(const QString &pExtensao) const
{
    return Relogio::agora().toString(u"ddMMyyyyhhmm"_s) + u'.' + pExtensao;
}

void TPFPreview::PExportaFiltro(int pIndice)
{
    if (RelatorioVazio || pIndice < 0 || pIndice >= FiltrosExportacao().size())
        return;
    const auto &[descricao, extensao] = FiltrosExportacao().at(pIndice);
    TEscolhaArquivoSalvar escolha =
        escolhaNaPasta(u"%1 (*.%2)"_s.arg(descricao, extensao), extensao);
    escolha.titulo = descricao;
    escolha.nomeArquivo = nomeExportacao(extensao);
    const QString arquivo = escolheArquivoSalvar(this, escolha);
    if (!arquivo.isEmpty() && !exportaComo(pIndice, arquivo))
        TMessageUtil::Alerta(u"Não foi possível gravar o arquivo %1."_s.arg(arquivo));
}

bool TPFPreview::exportaComo(int pIndice, const QString &pArquivo) const
{
    switch (pIndice) {
    case 0:
        return ExportaPdf(pArquivo);
    case 1:
        return ExportaRtf(pArquivo);
    case 2:
        return ExportaImagens(pArquivo, "BMP");
    case 3:
        return ExportaImagens(pArquivo, "JPEG");
    case 4:
        return ExportaCsv(pArquivo);
    default:
        return false;
    }
}

void TPFPreview::PExportaArquivoTexto()
{
    if (RelatorioVazio)
        return;
    const TEscolhaArquivoSalvar escolha =
        escolhaNaPasta(u"Documentos de Texto (*.txt)"_s, u"txt"_s);
    const QString arquivo = escolheArquivoSalvar(this, escolha);
    if (!arquivo.isEmpty() && !gravaArquivo(arquivo, m_linhas.join(u'\n').toUtf8() + '\n'))
        TMessageUtil::Alerta(u"Não foi possível gravar o arquivo %1."_s.arg(arquivo));
}

void TPFPreview::PrintBClick()
{
    QPrinter &impressora = Impressora();
    impressora.setPageLayout(m_layoutPacote);
    impressora.setFromTo(0, 0);
    if (!DialogoImpressora(impressora))
        return;
    TPaginasTexto paginas = m_paginas;
    // A range chosen in the dialog prints those pages only.
    if (impressora.fromPage() > 0) {
        const int de = std::max(1, impressora.fromPage());
        const int ate = std::min(int(paginas.Paginas.size()), impressora.toPage());
        paginas.Paginas = paginas.Paginas.mid(de - 1, std::max(0, ate - de + 1));
    }
    if (!paginas.Imprime(impressora))
        TMessageUtil::Alerta(u"Impressora sendo utilizada ou não pronta."_s);
}

void TPFPreview::OpenBClick()
{
    const TEscolhaArquivoSalvar escolha =
        escolhaNaPasta(u"Relatório preparado (*.fp3)"_s, u"fp3"_s);
    const QString arquivo = escolheArquivoAbrir(this, escolha);
    if (arquivo.isEmpty())
        return;
    if (!AbrePreparado(arquivo))
        TMessageUtil::Alerta(u"Não foi possível abrir o relatório %1."_s.arg(arquivo));
}

void TPFPreview::SaveBClick()
{
    const TEscolhaArquivoSalvar escolha =
        escolhaNaPasta(u"Relatório preparado (*.fp3)"_s, u"fp3"_s);
    const QString arquivo = escolheArquivoSalvar(this, escolha);
    if (!arquivo.isEmpty() && !SalvaPreparado(arquivo))
        TMessageUtil::Alerta(u"Não foi possível gravar o arquivo %1."_s.arg(arquivo));
}

void TPFPreview::PageSettingsBClick()
{
    QPageLayout layout = m_layoutPacote;
    if (!DialogoConfiguraPagina(layout))
        return;
    m_layoutPacote = layout;
    const int pagina = FPreview->PaginaAtual();
    preparaPacote();
    FPreview->MostraPagina(pagina);
}

void TPFPreview::FindBClick()
{
    auto *dialogo = findChild<QDialog *>(u"LocalizarPaginas"_s);
    if (!dialogo) {
        dialogo = new QDialog(this);
        dialogo->setObjectName(u"LocalizarPaginas"_s);
        dialogo->setWindowTitle(u"Localizar"_s);
        auto *texto = new QLineEdit(dialogo);
        texto->setObjectName(u"TextoBusca"_s);
        auto *maiusculas = new QCheckBox(u"Diferenciar maiúsculas"_s, dialogo);
        maiusculas->setObjectName(u"Maiusculas"_s);
        auto *doInicio = new QCheckBox(u"Procurar do início"_s, dialogo);
        doInicio->setObjectName(u"DoInicio"_s);
        auto *ok = new QPushButton(u"&Localizar"_s, dialogo);
        ok->setObjectName(u"BotaoBusca"_s);
        auto *layout = new QVBoxLayout(dialogo);
        for (QWidget *w : std::initializer_list<QWidget *>{texto, maiusculas, doInicio, ok})
            layout->addWidget(w);
        connect(ok, &QPushButton::clicked, this, [this, dialogo, texto, maiusculas, doInicio] {
            dialogo->hide();
            localizaNasPaginas(texto->text(), maiusculas->isChecked(), doInicio->isChecked());
        });
    }
    dialogo->show();
}

void TPFPreview::localizaNasPaginas(const QString &pTexto, bool pMaiusculas, bool pDoInicio)
{
    if (pTexto.isEmpty())
        return;
    if (pDoInicio || pTexto != m_ultimaBusca) {
        m_buscaPagina = pDoInicio ? 0 : FPreview->PaginaAtual() - 1;
        m_buscaLinha = -1;
    }
    m_ultimaBusca = pTexto;
    const auto sensivel = pMaiusculas ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int p = m_buscaPagina; p < m_paginas.Paginas.size(); ++p) {
        const QStringList &linhas = m_paginas.Paginas.at(p);
        for (int l = p == m_buscaPagina ? m_buscaLinha + 1 : 0; l < linhas.size(); ++l) {
            if (linhas.at(l).contains(pTexto, sensivel)) {
                m_buscaPagina = p;
                m_buscaLinha = l;
                FPreview->MostraPagina(p + 1);
                return;
            }
        }
    }
    TMessageUtil::Informacao(u"Texto não encontrado!"_s);
}

TPaginasTexto TPFPreview::paginasParaExportar() const
{
    if (!m_paginas.Paginas.isEmpty())
        return m_paginas;
    // Not shown yet: the page report's pages, in the size that fits them.
    TRPFQReport relatorio;
    relatorio.Dados = m_linhas.join(u"\r\n"_s);
    relatorio.NumLinhas = NumLinhas;
    relatorio.NumColunas = NumColunas;
    relatorio.Paisagem = Paisagem;
    TPaginasTexto pagina;
    pagina.Paisagem = Paisagem;
    const QSize area = pagina.AreaUtilPixels();
    relatorio.TamFonte = FCalculaTamanhoFonte(relatorio.Dados, area.height(), NumLinhas, NumColunas,
                                              TamanhoFonte, area.width());
    return relatorio.Prepara();
}

bool TPFPreview::ExportaPdf(const QString &pArquivo) const
{
    QPdfWriter pdf(pArquivo);
    pdf.setResolution(kResolucaoImagens);
    pdf.setTitle(windowTitle());
    pdf.setCreator(u"Tarnovelisk"_s);
    return paginasParaExportar().Imprime(pdf);
}

bool TPFPreview::ExportaRtf(const QString &pArquivo) const
{
    const TPaginasTexto paginas = paginasParaExportar();
    const bool paisagem = paginas.Paisagem;
    QString rtf = u"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern %1;}}"_s.arg(
        rtfEscapado(paginas.NomeFonte));
    rtf += paisagem ? u"\\landscape\\paperw16838\\paperh11906"_s : u"\\paperw11906\\paperh16838"_s;
    // 10 mm at the top and on the left, as on the pages on screen.
    rtf += u"\\margl567\\margt567\\margr0\\margb0\\f0\\fs%1"_s.arg(paginas.TamFonte * 2);
    if (paginas.EstiloFonte.testFlag(TFontStyle::fsBold))
        rtf += u"\\b"_s;
    if (paginas.EstiloFonte.testFlag(TFontStyle::fsItalic))
        rtf += u"\\i"_s;
    rtf += u' ';
    for (qsizetype p = 0; p < paginas.Paginas.size(); ++p) {
        if (p > 0)
            rtf += u"\\page "_s;
        for (const QString &linha : paginas.Paginas.at(p))
            rtf += rtfEscapado(linha) + u"\\par\n"_s;
    }
    rtf += u'}';
    return gravaArquivo(pArquivo, rtf.toLatin1());
}

bool TPFPreview::ExportaImagens(const QString &pArquivo, const char *pFormato) const
{
    const TPaginasTexto paginas = paginasParaExportar();
    const QPageLayout layout = paginas.Layout();
    const QFileInfo info(pArquivo);
    for (int p = 0; p < paginas.Paginas.size(); ++p) {
        QImage imagem(layout.fullRectPixels(kResolucaoImagens).size(), QImage::Format_RGB32);
        imagem.fill(Qt::white);
        imagem.setDotsPerMeterX(int(kResolucaoImagens / 0.0254));
        imagem.setDotsPerMeterY(int(kResolucaoImagens / 0.0254));
        QPainter pintor(&imagem);
        pintor.translate(layout.paintRectPixels(kResolucaoImagens).topLeft());
        paginas.PintaPagina(pintor, p, kResolucaoImagens);
        pintor.end();
        const QString nome = p == 0 ? pArquivo
                                    : info.path() + u'/' + info.completeBaseName()
                                          + u"_%1."_s.arg(p + 1) + info.suffix();
        QImageWriter escritor(nome, pFormato);
        if (!escritor.write(imagem))
            return false;
    }
    return true;
}

bool TPFPreview::ExportaCsv(const QString &pArquivo) const
{
    const TPaginasTexto paginas = paginasParaExportar();
    QString csv;
    for (const QStringList &pagina : paginas.Paginas)
        for (const QString &linha : pagina) {
            const bool aspas = linha.contains(u';') || linha.contains(u'"');
            csv += aspas ? u'"' + QString(linha).replace(u"\""_s, u"\"\""_s) + u'"' : linha;
            csv += u"\r\n"_s;
        }
    auto codificador = QStringEncoder("windows-1252");
    const QByteArray bytes = codificador.encode(csv);
    return !codificador.hasError() && gravaArquivo(pArquivo, bytes);
}

bool TPFPreview::SalvaPreparado(const QString &pArquivo) const
{
    const TPaginasTexto paginas = paginasParaExportar();
    QJsonArray paginasJson;
    for (const QStringList &pagina : paginas.Paginas)
        paginasJson.append(QJsonArray::fromStringList(pagina));
    const QJsonObject relatorio{
        {u"nome"_s, windowTitle()},
        {u"paisagem"_s, paginas.Paisagem},
        {u"tamanhoFonte"_s, paginas.TamFonte},
        {u"nomeFonte"_s, paginas.NomeFonte},
        {u"estiloFonte"_s, FEstiloFonteTexto(paginas.EstiloFonte)},
        {u"paginas"_s, paginasJson},
    };
    return gravaArquivo(pArquivo, QJsonDocument(relatorio).toJson());
}

bool TPFPreview::AbrePreparado(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument documento = QJsonDocument::fromJson(arquivo.readAll());
    const QJsonObject relatorio = documento.object();
    if (!relatorio.value(u"paginas"_s).isArray())
        return false;
    TPaginasTexto paginas;
    paginas.Paisagem = relatorio.value(u"paisagem"_s).toBool();
    paginas.TamFonte = std::max(1, relatorio.value(u"tamanhoFonte"_s).toInt(8));
    paginas.NomeFonte = relatorio.value(u"nomeFonte"_s).toString(u"Courier New"_s);
    paginas.EstiloFonte = estilosDeTexto(relatorio.value(u"estiloFonte"_s).toString());
    for (const QJsonValue &pagina : relatorio.value(u"paginas"_s).toArray()) {
        QStringList linhas;
        for (const QJsonValue &linha : pagina.toArray())
            linhas << linha.toString();
        paginas.Paginas.append(linhas);
    }
    if (paginas.Paginas.isEmpty())
        paginas.Paginas.append(QStringList());
    m_paginas = paginas;
    m_layoutPacote.setOrientation(paginas.Paisagem ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
    TamanhoFonte = paginas.TamFonte;
    const QString nome = relatorio.value(u"nome"_s).toString();
    setWindowTitle(nome.isEmpty() ? u"Visualização"_s : nome);
    mostraPaginas();
    return true;
}

void TPFPreview::AbrirArquivoRel(QWidget *pOwner, const QString &pCaminho)
{
    if (auto *aberta =
            pOwner ? pOwner->findChild<TPFPreview *>(u"PFPreview"_s, Qt::FindDirectChildrenOnly)
                   : nullptr) {
        aberta->exec();
        return;
    }
    TPFPreview janela(pOwner);
    janela.UtilizarFastReport = true;
    janela.AbrirRelSalvoFastReport = true;
    janela.FWin = true;
    janela.MCaminhoArqFastReport = pCaminho;
    janela.exec();
}
