#include "shell/utilities/UDialogosComuns.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/uMessageUtil.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int LarguraBotao = 99;
constexpr int Espaco = 10;

} // namespace

TFLeInteiro::TFLeInteiro(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FLeInteiro"_s);
    setFixedSize(339, 158);
    LblPrompt = new QLabel(this);
    LblPrompt->setObjectName(u"LblPrompt"_s);
    LblPrompt->setWordWrap(true);
    LblPrompt->setGeometry(12, 10, 315, 50);
    EdtValor = new QLineEdit(this);
    EdtValor->setObjectName(u"EdtValor"_s);
    EdtValor->setGeometry(12, 66, 315, 24);
    BtOk = new QPushButton(u" &OK"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtOk->setGeometry(140, 110, 90, 28);
    BtOk->setAutoDefault(false);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    BtCancelar->setGeometry(237, 110, 90, 28);
    BtCancelar->setAutoDefault(false);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

int TFLeInteiro::fRetornaInteiro(const QString &VFTitulo, const QString &VFPrompt,
                                 const QString &VFValorDefault, int VFNulo)
{
    TFLeInteiro dialogo;
    dialogo.setWindowTitle(VFTitulo);
    dialogo.LblPrompt->setText(VFPrompt);
    dialogo.EdtValor->setText(VFValorDefault);
    if (dialogo.exec() != QDialog::Accepted)
        return VFNulo;
    return dialogo.EdtValor->text().trimmed().toInt();
}

void TFLeInteiro::BtOkClick()
{
    bool inteiro = false;
    EdtValor->text().trimmed().toInt(&inteiro);
    if (!inteiro) {
        EdtValor->clear();
        TMessageUtil::Alerta(u"Informe um valor inteiro !"_s, EdtValor);
        return;
    }
    accept();
}

void TFLeInteiro::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == BtOk || focusWidget() == BtCancelar)
            static_cast<QPushButton *>(focusWidget())->click();
        else
            focusNextChild();
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        QDialog::keyPressEvent(pEvento); // Escape rejects
    }
}

void TFLeInteiro::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UFLeInteiro"_s, windowTitle());
}

TFrmInformativoAjuda::TFrmInformativoAjuda(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FrmInformativoAjuda"_s);
    resize(394, 275);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MemMensagem = new QPlainTextEdit(this);
    MemMensagem->setObjectName(u"MemMensagem"_s);
    MemMensagem->setReadOnly(true);
    MemMensagem->setFrameShape(QFrame::NoFrame);
    MemMensagem->setBackgroundRole(QPalette::ToolTipBase);
    MemMensagem->viewport()->setBackgroundRole(QPalette::ToolTipBase);
    layout->addWidget(MemMensagem);
}

void TFrmInformativoAjuda::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UFrmInformativoAjuda"_s, windowTitle());
}

TfrmModalMensagemGenerica::TfrmModalMensagemGenerica(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"frmModalMensagemGenerica"_s);
    setWindowTitle(u"Confirmação"_s);
    setFixedSize(439, 103);
    auto *layout = new QVBoxLayout(this);
    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(u"lblMensagem"_s);
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    layout->addWidget(lblMensagem, 1);
    pnlPerguntas = new QWidget(this);
    pnlPerguntas->setObjectName(u"pnlPerguntas"_s);
    pnlPerguntas->setFixedHeight(36);
    layout->addWidget(pnlPerguntas);
    for (int i = 0; i < 4; ++i) {
        btnPersonalizado[i] = new QPushButton(pnlPerguntas);
        btnPersonalizado[i]->setObjectName(u"btnPersonalizado%1"_s.arg(i + 1));
        btnPersonalizado[i]->setGeometry(0, 4, LarguraBotao, 28);
        btnPersonalizado[i]->setAutoDefault(false);
        connect(btnPersonalizado[i], &QPushButton::clicked, this, [this, i] {
            vBotaoAcionado = i;
            accept();
        });
    }
}

void TfrmModalMensagemGenerica::CentralizarBotoes()
{
    QList<QPushButton *> visiveis;
    for (QPushButton *botao : btnPersonalizado)
        if (!botao->isHidden())
            visiveis << botao;
    if (visiveis.isEmpty())
        return;
    layout()->activate();
    const int total = static_cast<int>(visiveis.size()) * LarguraBotao;
    int esquerda =
        (pnlPerguntas->width() - total - Espaco * static_cast<int>(visiveis.size() - 1)) / 2;
    for (QPushButton *botao : std::as_const(visiveis)) {
        botao->move(esquerda, botao->y());
        esquerda += LarguraBotao + Espaco;
    }
}

int TfrmModalMensagemGenerica::Pergunta(const QString &pPergunta, const QStringList &pBotoes,
                                        QWidget *pComponenteFoco)
{
    TfrmModalMensagemGenerica dialogo;
    dialogo.lblMensagem->setText(pPergunta);
    for (int i = 0; i < 4; ++i) {
        const QString texto = pBotoes.value(i);
        dialogo.btnPersonalizado[i]->setText(texto);
        dialogo.btnPersonalizado[i]->setHidden(texto.isEmpty());
    }
    dialogo.CentralizarBotoes();
    dialogo.exec();
    if (pComponenteFoco && pComponenteFoco->isEnabled() && pComponenteFoco->isVisible())
        pComponenteFoco->setFocus();
    return dialogo.vBotaoAcionado;
}

void TfrmModalMensagemGenerica::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UfrmModalMensagemGenerica"_s, windowTitle());
}
