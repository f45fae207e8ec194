#include "security/menu/UPelvoraDesktop.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString Prompt = u"Pesquisar no sistema..."_s;
const QString Separador = u"<| - |>"_s;
constexpr int PapelLinha = Qt::UserRole + 1;

QString semEPelvoraDesktop(const QString &pCaption)
{
    return QString(pCaption).remove(u'&');
}

/// Draws a row as the caption, " - " and the path, the search words in bold.
class TDesenhoLinha : public QStyledItemDelegate
{
public:
    TDesenhoLinha(TfPelvoraDesktop &pJanela)
        : QStyledItemDelegate(&pJanela)
        , vJanela(pJanela)
    {}

    void paint(QPainter *pPintor, const QStyleOptionViewItem &pOpcao,
               const QModelIndex &pIndice) const override
    {
        const bool selecionada = pOpcao.state.testFlag(QStyle::State_Selected);
        pPintor->save();
        pPintor->fillRect(pOpcao.rect, selecionada ? QColor(99, 121, 169)
                                                   : pOpcao.palette.color(QPalette::Button));
        const QString caption = pIndice.data(Qt::UserRole).toString();
        const QString caminho = pIndice.data(PapelLinha).toString();
        const QStringList palavras = vJanela.Palavras();
        int x = pOpcao.rect.left() + 2;
        const QColor corCaption = selecionada ? pOpcao.palette.color(QPalette::HighlightedText)
                                              : pOpcao.palette.color(QPalette::WindowText);
        x = desenha(*pPintor, pOpcao, x, caption, corCaption, palavras);
        desenha(*pPintor, pOpcao, x, u" - "_s + caminho,
                selecionada ? QColor(203, 210, 226) : QColor(99, 121, 169), palavras);
        pPintor->restore();
    }

private:
    int desenha(QPainter &pPintor, const QStyleOptionViewItem &pOpcao, int pX,
                const QString &pTexto, const QColor &pCor, const QStringList &pPalavras) const
    {
        QFont normal = pOpcao.font;
        QFont negrito = normal;
        negrito.setBold(true);
        pPintor.setPen(pCor);
        const int y = pOpcao.rect.top() + 2;
        const auto pedaco = [&](const QString &pParte, bool pNegrito) {
            if (pParte.isEmpty())
                return;
            pPintor.setFont(pNegrito ? negrito : normal);
            const QFontMetrics medidas(pPintor.font());
            pPintor.drawText(QPoint(pX, y + medidas.ascent()), pParte);
            pX += medidas.horizontalAdvance(pParte) + 1;
        };
        QString resto = pTexto;
        for (const QString &palavra : pPalavras) {
            const QString procurada = TfPelvoraDesktop::FNormalizaTexto(palavra);
            if (procurada.isEmpty())
                continue;
            qsizetype achou = TfPelvoraDesktop::FNormalizaTexto(resto).indexOf(procurada);
            while (achou >= 0) {
                pedaco(resto.left(achou), false);
                pedaco(resto.mid(achou, procurada.size()), true);
                resto = resto.mid(achou + procurada.size());
                achou = TfPelvoraDesktop::FNormalizaTexto(resto).indexOf(procurada);
            }
        }
        pedaco(resto, false);
        return pX;
    }

    TfPelvoraDesktop &vJanela;
};

void percorre(const QList<QAction *> &pItens, const QString &pCaminho, bool pAcessivel,
              QList<TLinhaMenu> &pLinhas)
{
    for (QAction *item : pItens) {
        const bool acessivel = pAcessivel && item->isVisible() && item->isEnabled();
        const QString caption = item->text();
        const QString caminho = pCaminho.isEmpty()
                                    ? semEPelvoraDesktop(caption)
                                    : pCaminho + u" > "_s + semEPelvoraDesktop(caption);
        if (item->menu()) {
            percorre(item->menu()->actions(), caminho, acessivel, pLinhas);
            continue;
        }
        if (!acessivel || item->isSeparator() || caption == u"-"_s || item->objectName().isEmpty())
            continue;
        // An entry on the menu bar itself has no path above it.
        if (pCaminho.isEmpty())
            continue;
        TLinhaMenu linha;
        linha.Caption = semEPelvoraDesktop(caption);
        linha.Localizacao = pCaminho;
        linha.Menu = item->objectName();
        linha.NomeCompleto = linha.Caption + Separador + linha.Localizacao;
        pLinhas << linha;
    }
}

} // namespace

TfPelvoraDesktop::TfPelvoraDesktop(QWidget *pParent)
    : QDialog(pParent, Qt::Popup)
{
    setObjectName(u"fPelvoraDesktop"_s);
    auto *layout = new QVBoxLayout(this);
    lblTitulo = new QLabel(u"Menu do Sistema"_s, this);
    lblTitulo->setObjectName(u"lblTitulo"_s);
    layout->addWidget(lblTitulo);
    Edit = new QLineEdit(this);
    Edit->setObjectName(u"Edit"_s);
    layout->addWidget(Edit);
    dbgMenu = new QListWidget(this);
    dbgMenu->setObjectName(u"dbgMenu"_s);
    dbgMenu->setItemDelegate(new TDesenhoLinha(*this));
    dbgMenu->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(dbgMenu);
    Edit->installEventFilter(this);
    dbgMenu->installEventFilter(this);
    connect(Edit, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        if (!vDigitando)
            return;
        const int cursor = Edit->cursorPosition();
        Edit->setText(pTexto.toUpper());
        Edit->setCursorPosition(cursor);
    });
    connect(Edit, &QLineEdit::textChanged, this, [this] { filtra(); });
    connect(dbgMenu, &QListWidget::itemClicked, this, [this] { executaEFecha(false); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState pEstado) {
                if (pEstado != Qt::ApplicationActive)
                    reject();
            });
    PModoPrompt();
}

QString TfPelvoraDesktop::FNormalizaTexto(const QString &pTexto)
{
    QString texto = pTexto.toUpper();
    for (QChar &c : texto) {
        switch (c.unicode()) {
        case 0xC0:
        case 0xC1:
        case 0xC2:
        case 0xC3:
        case 0xC4:
            c = u'A';
            break;
        case 0xC8:
        case 0xC9:
        case 0xCA:
        case 0xCB:
            c = u'E';
            break;
        case 0xCC:
        case 0xCD:
        case 0xCF:
            c = u'I';
            break;
        case 0xD2:
        case 0xD3:
        case 0xD4:
        case 0xD5:
        case 0xD6:
            c = u'O';
            break;
        case 0xD9:
        case 0xDA:
        case 0xDC:
            c = u'U';
            break;
        case 0xC7:
            c = u'C';
            break;
        default:
            break;
        }
    }
    return texto;
}

bool TfPelvoraDesktop::Confere(const QStringList &pPalavras, const QString &pNormalizado)
{
    return std::all_of(pPalavras.cbegin(), pPalavras.cend(), [&](const QString &pPalavra) {
        return pNormalizado.contains(FNormalizaTexto(pPalavra));
    });
}

void TfPelvoraDesktop::PPreencheMenus(QWidget *pParentForm)
{
    vParentForm = pParentForm;
    vLinhas.clear();
    dbgMenu->clear();
    if (QMenuBar *barra = pParentForm ? pParentForm->findChild<QMenuBar *>() : nullptr)
        percorre(barra->actions(), QString(), true, vLinhas);
    std::stable_sort(vLinhas.begin(), vLinhas.end(), [](const TLinhaMenu &a, const TLinhaMenu &b) {
        return a.Caption.compare(b.Caption, Qt::CaseInsensitive) < 0;
    });
    for (qsizetype i = 0; i < vLinhas.size(); ++i) {
        const TLinhaMenu &linha = vLinhas.at(i);
        auto *item = new QListWidgetItem(linha.Caption + u" - "_s + linha.Localizacao, dbgMenu);
        item->setData(Qt::UserRole, linha.Caption);
        item->setData(PapelLinha, linha.Localizacao);
    }
    filtra();
    vaiPara(false);
}

QStringList TfPelvoraDesktop::Palavras() const
{
    if (!vDigitando)
        return {};
    return Edit->text().split(u' ', Qt::SkipEmptyParts);
}

void TfPelvoraDesktop::PModoPrompt()
{
    vDigitando = false;
    const QSignalBlocker bloqueio(Edit);
    Edit->setText(Prompt);
    QFont fonte = Edit->font();
    fonte.setItalic(true);
    Edit->setFont(fonte);
    QPalette paleta = Edit->palette();
    paleta.setColor(QPalette::Text, QColor(128, 128, 128));
    Edit->setPalette(paleta);
    Edit->setCursorPosition(0);
    filtra();
}

void TfPelvoraDesktop::filtra()
{
    const QStringList palavras = Palavras();
    const bool todas = palavras.isEmpty();
    for (int i = 0; i < dbgMenu->count(); ++i) {
        const bool mostra = todas || Confere(palavras, FNormalizaTexto(vLinhas.at(i).NomeCompleto));
        dbgMenu->item(i)->setHidden(!mostra);
    }
    QListWidgetItem *atual = dbgMenu->currentItem();
    if (!atual || atual->isHidden())
        vaiPara(false);
}

QList<TLinhaMenu> TfPelvoraDesktop::Visiveis() const
{
    QList<TLinhaMenu> linhas;
    for (int i = 0; i < dbgMenu->count(); ++i)
        if (!dbgMenu->item(i)->isHidden())
            linhas << vLinhas.at(i);
    return linhas;
}

const TLinhaMenu *TfPelvoraDesktop::Atual() const
{
    const int linha = dbgMenu->currentRow();
    if (linha < 0 || linha >= vLinhas.size() || dbgMenu->item(linha)->isHidden())
        return nullptr;
    return &vLinhas.at(linha);
}

void TfPelvoraDesktop::move(int pPasso)
{
    int linha = dbgMenu->currentRow();
    for (int i = linha + pPasso; i >= 0 && i < dbgMenu->count(); i += pPasso)
        if (!dbgMenu->item(i)->isHidden()) {
            dbgMenu->setCurrentRow(i);
            return;
        }
}

void TfPelvoraDesktop::vaiPara(bool pUltima)
{
    const int passo = pUltima ? -1 : 1;
    for (int i = pUltima ? dbgMenu->count() - 1 : 0; i >= 0 && i < dbgMenu->count(); i += passo)
        if (!dbgMenu->item(i)->isHidden()) {
            dbgMenu->setCurrentRow(i);
            return;
        }
    dbgMenu->setCurrentRow(-1);
}

void TfPelvoraDesktop::Executa()
{
    const TLinhaMenu *linha = Atual();
    if (!linha || linha->Menu.isEmpty() || !vParentForm)
        return;
    if (QAction *acao = vParentForm->findChild<QAction *>(linha->Menu))
        acao->trigger();
}

void TfPelvoraDesktop::executaEFecha(bool pFechaAntes)
{
    const TLinhaMenu *linha = Atual();
    if (!linha || linha->Menu.isEmpty())
        return;
    if (pFechaAntes) {
        const QString menu = linha->Menu;
        accept();
        if (QAction *acao = vParentForm ? vParentForm->findChild<QAction *>(menu) : nullptr)
            acao->trigger();
        return;
    }
    Executa();
    accept();
}

void TfPelvoraDesktop::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    PModoPrompt();
    Edit->setFocus();
    Edit->setCursorPosition(0);
}

void TfPelvoraDesktop::wheelEvent(QWheelEvent *pEvento)
{
    move(pEvento->angleDelta().y() > 0 ? -1 : 1);
    pEvento->accept();
}

void TfPelvoraDesktop::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Escape && pEvento->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}

bool TfPelvoraDesktop::teclaNaCaixa(QKeyEvent &pTecla)
{
    const int tecla = pTecla.key();
    const bool ctrl = pTecla.modifiers().testFlag(Qt::ControlModifier);
    switch (tecla) {
    case Qt::Key_Up:
        move(-1);
        return true;
    case Qt::Key_Down:
        move(1);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (ctrl) {
            vaiPara(tecla == Qt::Key_End);
            return true;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        executaEFecha(true);
        return true;
    case Qt::Key_Escape:
        if (pTecla.modifiers() == Qt::NoModifier) {
            reject();
            return true;
        }
        break;
    default:
        break;
    }
    if (vDigitando)
        return false;
    // Prompt mode: a letter starts the typing, anything else does nothing.
    QString letra = pTecla.text();
    if (letra.isEmpty() && tecla >= Qt::Key_A && tecla <= Qt::Key_Z)
        letra = QChar(u'A' + (tecla - Qt::Key_A));
    if (letra.size() == 1 && letra.at(0).isLetter() && !ctrl) {
        vDigitando = true;
        Edit->setFont(font());
        Edit->setPalette(palette());
        Edit->setText(letra.toUpper());
        Edit->setCursorPosition(1);
    }
    return true;
}

bool TfPelvoraDesktop::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == Edit) {
        switch (pEvento->type()) {
        case QEvent::KeyPress:
            return teclaNaCaixa(static_cast<QKeyEvent &>(*pEvento));
        case QEvent::KeyRelease:
        case QEvent::FocusOut:
            if (vDigitando && Edit->text().isEmpty())
                PModoPrompt();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::FocusIn:
            if (!vDigitando)
                Edit->setCursorPosition(0);
            return false;
        default:
            return false;
        }
    }
    if (pObjeto == dbgMenu && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            executaEFecha(false);
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
