#include "core/ui/DlgMemo.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QRegularExpression &quebrasDeLinha()
{
    static const QRegularExpression quebras(u"\r\n|\r|\n"_s);
    return quebras;
}

QString semEspacosAoFim(const QString &pTexto)
{
    qsizetype fim = pTexto.size();
    while (fim > 0 && pTexto[fim - 1].isSpace())
        --fim;
    return pTexto.left(fim);
}

bool ehQuebra(QChar pCaractere)
{
    return pCaractere == u' ' || pCaractere == u'-' || pCaractere == u'\t';
}

} // namespace

QString quebraLinha(const QString &pLinha, int pColunas)
{
    // Positions from 1: the text printers of the product line wrap the same way.
    const QString quebra = u"\r\n"_s;
    const qsizetype tamanho = pLinha.size();
    auto em = [&](qsizetype pPosicao) { return pLinha[pPosicao - 1]; };
    QString resultado;
    qsizetype coluna = 1, posicao = 1, inicioLinha = 1, posicaoQuebra = 0;
    QChar aspa;
    bool quebraExistente = false;
    while (posicao <= tamanho) {
        const QChar atual = em(posicao);
        if (atual == u'\r') {
            if (aspa.isNull()) {
                quebraExistente = pLinha.mid(posicao - 1, quebra.size()) == quebra;
                if (quebraExistente) {
                    posicao += quebra.size() - 1;
                    posicaoQuebra = posicao;
                }
            }
        } else if (ehQuebra(atual)) {
            if (aspa.isNull())
                posicaoQuebra = posicao;
        } else if (atual == u'\'' || atual == u'"') {
            if (atual == aspa)
                aspa = QChar();
            else if (aspa.isNull())
                aspa = atual;
        }
        ++posicao;
        ++coluna;
        if (aspa.isNull()
            && (quebraExistente || (coluna > pColunas && posicaoQuebra > inicioLinha))) {
            coluna = posicao - posicaoQuebra;
            resultado += pLinha.mid(inicioLinha - 1, posicaoQuebra - inicioLinha + 1);
            if (atual != u'\'' && atual != u'"')
                while (posicao <= tamanho) {
                    if (ehQuebra(em(posicao)))
                        ++posicao;
                    else if (pLinha.mid(posicao - 1, quebra.size()) == quebra)
                        posicao += quebra.size();
                    else
                        break;
                }
            if (!quebraExistente && posicao < tamanho)
                resultado += quebra;
            ++posicaoQuebra;
            inicioLinha = posicaoQuebra;
            quebraExistente = false;
        }
    }
    return resultado + pLinha.mid(inicioLinha - 1);
}

TFDlgMemo::TFDlgMemo(QWidget *pParent)
    : QDialog(pParent)
    , Memo1(new QPlainTextEdit(this))
    , MemoPedido(new QPlainTextEdit(this))
    , lbLinhas(new QLabel(u"X Linha(s)"_s, this))
    , btOk(new QPushButton(u"&Ok"_s, this))
    , btCancela(new QPushButton(u"&Cancelar"_s, this))
{
    setObjectName(u"FDlgMemo"_s);
    setWindowTitle(u"Digitação de Texto"_s);
    Memo1->setObjectName(u"Memo1"_s);
    MemoPedido->setObjectName(u"MemoPedido"_s);
    lbLinhas->setObjectName(u"lbLinhas"_s);
    btOk->setObjectName(u"btOk"_s);
    btCancela->setObjectName(u"btCancela"_s);

    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);
    MemoPedido->setReadOnly(true);
    MemoPedido->setMaximumHeight(80);
    MemoPedido->setVisible(false);
    btOk->setAutoDefault(false);
    btCancela->setAutoDefault(false);
    Memo1->installEventFilter(this);
    btOk->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MemoPedido);
    layout->addWidget(Memo1, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(lbLinhas);
    rodape->addStretch();
    rodape->addWidget(btOk);
    rodape->addWidget(btCancela);
    layout->addLayout(rodape);
    resize(480, 300);

    connect(btOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btOkClick(); }); });
    connect(btCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TFDlgMemo::atualizaContador);
}

void TFDlgMemo::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    Memo1->setFocus(Qt::ActiveWindowFocusReason);
    atualizaContador();
    TThreadDataAnalyticsRest::EnviaRotina(u"DlgMemo"_s, windowTitle());
}

void TFDlgMemo::changeEvent(QEvent *pEvento)
{
    QDialog::changeEvent(pEvento);
    if (pEvento->type() == QEvent::ActivationChange && isActiveWindow())
        Memo1->setFocus(Qt::ActiveWindowFocusReason);
}

bool TFDlgMemo::FEditaMemo(QStringList &pTexto)
{
    defineTexto(pTexto.join(u"\r\n"_s));
    if (exec() != QDialog::Accepted)
        return false;
    pTexto = Texto().split(u"\r\n"_s);
    return true;
}

bool TFDlgMemo::FEditaString(const QString &pCaption, QString &pTexto, int VFColunas, int VfLinhas)
{
    MQuantColunas = VFColunas;
    MQuantLinhas = VfLinhas;
    setWindowTitle(pCaption);
    defineTexto(pTexto);
    if (exec() != QDialog::Accepted)
        return false;
    pTexto = Texto();
    return true;
}

void TFDlgMemo::PExibeTexto(const QString &pCaption, const QString &pTexto)
{
    setWindowTitle(pCaption);
    defineTexto(pTexto);
    Memo1->setReadOnly(true);
    btOk->setFixedSize(btCancela->sizeHint());
    btCancela->setVisible(false);
    exec();
}

void TFDlgMemo::PExibeTexto2(const QString &pTexto2)
{
    MemoPedido->setPlainText(QString(pTexto2).replace(quebrasDeLinha(), u"\n"_s));
    MemoPedido->setVisible(true);
}

QString TFDlgMemo::Texto() const
{
    return Memo1->toPlainText().replace(u'\n', u"\r\n"_s);
}

void TFDlgMemo::defineTexto(const QString &pTexto)
{
    Memo1->setPlainText(QString(pTexto).replace(quebrasDeLinha(), u"\n"_s));
    atualizaContador();
}

QStringList TFDlgMemo::linhasExibidas() const
{
    // The box's own layout, at the width it has (or would have when shown).
    const qreal largura = Memo1->viewport()->width() - 2 * Memo1->document()->documentMargin();
    QStringList linhas;
    const QStringList paragrafos = Memo1->toPlainText().split(u'\n');
    for (const QString &paragrafo : paragrafos) {
        QTextLayout layout(paragrafo, Memo1->font());
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opcao);
        layout.beginLayout();
        int antes = static_cast<int>(linhas.size());
        for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
            linha.setLineWidth(std::max<qreal>(largura, 1));
            linhas.append(paragrafo.mid(linha.textStart(), linha.textLength()));
        }
        layout.endLayout();
        if (linhas.size() == antes)
            linhas.append(QString()); // an empty paragraph is one line
    }
    return linhas;
}

int TFDlgMemo::LinhasExibidas() const
{
    return static_cast<int>(linhasExibidas().size());
}

void TFDlgMemo::atualizaContador()
{
    lbLinhas->setText(QString::number(LinhasExibidas()) + u" Linha(s)"_s);
}

void TFDlgMemo::QuebraTexto()
{
    if (MQuantColunas <= 0)
        return;
    const QStringList linhas = semEspacosAoFim(Texto()).split(quebrasDeLinha());
    QString novo;
    if (linhas.size() == 1 && linhas[0].size() > 58) {
        // One long line: as the box shows it. Every displayed line is kept, so nothing typed
        // is lost past the box's third line.
        novo = linhasExibidas().join(u'\r');
    } else {
        for (const QString &linha : linhas)
            novo += quebraLinha(linha, MQuantColunas) + u'\r';
    }
    defineTexto(semEspacosAoFim(novo));
}

void TFDlgMemo::btOkClick()
{
    QuebraTexto();
    if (MQuantLinhas > 0 && LinhasExibidas() > MQuantLinhas) {
        TMessageUtil::Alerta(
            u"A observação não pode conter mais do que %1 linhas!"_s.arg(MQuantLinhas));
        return;
    }
    accept();
}

bool TFDlgMemo::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == Memo1 && pEvento->type() == QEvent::FocusOut)
        protegido(this, [this] { QuebraTexto(); });
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && btCancela->isHidden()) {
            btOk->click();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
