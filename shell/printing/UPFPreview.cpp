#include "shell/printing/UPFPreview.h"

#include "core/ui/EscolhaArquivo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "platform/PastaAplicacao.h"
#include "platform/Relogio.h"
#include "shell/printing/UPrintFast.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

QFont fonteRelatorio(int pTamanho)
{
    QFont fonte(u"Courier New"_s);
    fonte.setStyleHint(QFont::Monospace);
    fonte.setFixedPitch(true);
    fonte.setPointSize(std::max(1, pTamanho));
    return fonte;
}

// Sizes in points drawn at the resolution of the page.
QFont fonteEmPixels(int pTamanho, int pResolucao)
{
    QFont fonte = fonteRelatorio(pTamanho);
    fonte.setPixelSize(std::max(1, pTamanho * pResolucao / 72));
    return fonte;
}

// Turns the mouse wheel into the arrow keys inside the preview, so the text moves one line per
// step. It is a child of the window: it stops with it and never touches other windows.
class TFiltroRodaMouse : public QObject
{
public:
    explicit TFiltroRodaMouse(QWidget *pJanela)
        : QObject(pJanela)
        , m_janela(pJanela)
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
        const auto *roda = static_cast<QWheelEvent *>(pEvento);
        const int tecla = roda->angleDelta().y() > 0 ? Qt::Key_Up : Qt::Key_Down;
        QWidget *alvo = widget;
        // The text view's viewport receives the wheel; the editor itself takes the keys.
        if (auto *editor = qobject_cast<QPlainTextEdit *>(widget->parentWidget()))
            alvo = editor;
        QKeyEvent tecla1(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(alvo, &tecla1);
        return true;
    }

private:
    QWidget *m_janela;
};

} // namespace

TPFPreview::TPFPreview(QWidget *pParent)
    : QDialog(pParent)
    , RichEdit1(new QPlainTextEdit(this))
    , StatusBar1(new QStatusBar(this))
{
    setObjectName(u"PFPreview"_s);
    setWindowTitle(u"Visualização"_s);
    RichEdit1->setObjectName(u"RichEdit1"_s);
    RichEdit1->setReadOnly(true);
    // Read-only with a caret, so the arrow keys (and the wheel) move line by line.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setFont(fonteRelatorio(10));
    StatusBar1->setObjectName(u"StatusBar1"_s);
    auto *botoes = new QHBoxLayout;
    const auto botao = [this, botoes](const QString &pNome, const QString &pTexto) {
        auto *b = new QPushButton(pTexto, this);
        b->setObjectName(pNome);
        botoes->addWidget(b);
        return b;
    };
    auto *imprimir = botao(u"SpeedButton2"_s, u"&Imprimir"_s);
    auto *salvar = botao(u"SpeedButton5"_s, u"&Salvar"_s);
    auto *pdf = botao(u"PdfB"_s, u"&PDF"_s);
    auto *sair = botao(u"SpeedButton1"_s, u"Sai&r"_s);
    botoes->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(botoes);
    layout->addWidget(RichEdit1);
    layout->addWidget(StatusBar1);
    connect(imprimir, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { SpeedButton2Click(); }); });
    connect(salvar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { SpeedButton5Click(); }); });
    connect(pdf, &QPushButton::clicked, this, [this] { protegido(this, [this] { PdfBClick(); }); });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    new TFiltroRodaMouse(this);
    resize(900, 650);
}

void TPFPreview::SetStatus(const QString &pStatus)
{
    StatusBar1->showMessage(pStatus);
}

void TPFPreview::PConcluiStatus()
{
    RichEdit1->setPlainText(m_linhas.join(u'\n'));
    RichEdit1->moveCursor(QTextCursor::Start);
    SetStatus(u"Concluído !"_s);
}

void TPFPreview::SpeedButton2Click()
{
    QStringList linhas = m_linhas;
    const QString selecao = RichEdit1->textCursor().selectedText();
    if (!selecao.trimmed().isEmpty()
        && TMessageUtil::Pergunta(u"Imprimir apenas o Texto Selecionado ?"_s))
        linhas = selecao.split(QChar::ParagraphSeparator);
    TPrintFast motor;
    motor.PageHeader = false;
    motor.QtLines = NumLinhas;
    motor.PageWidth = NumColunas;
    motor.PrinterPort = PrinterPort;
    motor.PrinterName = PrinterName;
    motor.NameFilePage.clear();
    if (!motor.IniciaImpr())
        return;
    for (const QString &linha : linhas)
        motor.ImprString({}, linha, true, 0);
    motor.FimImpr();
}

void TPFPreview::SpeedButton5Click()
{
    TEscolhaArquivoSalvar escolha;
    escolha.filtro = u"Arquivo de Texto (*.txt)"_s;
    escolha.extensaoPadrao = u"txt"_s;
    escolha.pastaInicial = PastaAplicacao::Caminho();
    // The choice asks before replacing an existing file.
    const QString arquivo = escolheArquivoSalvar(this, escolha);
    if (arquivo.isEmpty())
        return;
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        TMessageUtil::Alerta(u"Não foi possível gravar o arquivo %1."_s.arg(arquivo));
        return;
    }
    saida.write(m_linhas.join(u'\n').toUtf8() + '\n');
}

void TPFPreview::PdfBClick()
{
    TEscolhaArquivoSalvar escolha;
    escolha.filtro = u"Documento PDF (*.pdf)"_s;
    escolha.extensaoPadrao = u"pdf"_s;
    escolha.nomeArquivo = Relogio::agora().toString(u"ddMMyyyyhhmm"_s) + u".pdf"_s;
    escolha.pastaInicial = PastaAplicacao::Caminho();
    const QString arquivo = escolheArquivoSalvar(this, escolha);
    if (!arquivo.isEmpty() && !ExportaPdf(arquivo))
        TMessageUtil::Alerta(u"Não foi possível gravar o arquivo %1."_s.arg(arquivo));
}

int TPFPreview::FCalculaTamanhoFonte(int pAltura, int pLinhas, int pColunas, int pLargura,
                                     int pResolucao)
{
    int tamanho = 20;
    const auto metricas = [pResolucao](int pTamanho) {
        return QFontMetricsF(fonteEmPixels(pTamanho, pResolucao));
    };
    while (tamanho >= 2 && pColunas * metricas(tamanho).horizontalAdvance(u'_') > pLargura)
        --tamanho;
    while (tamanho >= 2 && pLinhas * metricas(tamanho).height() > pAltura)
        --tamanho;
    return std::max(1, tamanho);
}

bool TPFPreview::ExportaPdf(const QString &pArquivo) const
{
    QPdfWriter pdf(pArquivo);
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setTitle(windowTitle());
    QPainter pintor;
    if (!pintor.begin(&pdf))
        return false;
    const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const int linhasPagina = std::max(1, NumLinhas);
    const int tamanho = FCalculaTamanhoFonte(area.height(), linhasPagina, std::max(1, NumColunas),
                                             area.width(), pdf.resolution());
    const QFont fonte = fonteEmPixels(tamanho, pdf.resolution());
    pintor.setFont(fonte);
    const QFontMetricsF metricas(fonte);
    for (qsizetype inicio = 0; inicio < std::max<qsizetype>(1, m_linhas.size());
         inicio += linhasPagina) {
        if (inicio > 0)
            pdf.newPage();
        double y = metricas.ascent();
        for (qsizetype i = inicio; i < std::min(m_linhas.size(), inicio + linhasPagina); ++i) {
            pintor.drawText(QPointF(0, y), m_linhas.at(i));
            y += metricas.height();
        }
    }
    return pintor.end();
}
