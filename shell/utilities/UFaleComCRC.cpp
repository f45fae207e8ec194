#include "shell/utilities/UFaleComCRC.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMascaraUtil.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Validacao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "shell/utilities/uEnviarEmail.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int g_limiteMensagem = 500;

} // namespace

TfrmFaleComCRC::TfrmFaleComCRC(TFbConexao &pConexao, QWidget *pParent)
    : QWidget(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"frmFaleComCRC"_s);
    setWindowTitle(u"Fale com o CRC"_s);
    auto *layout = new QVBoxLayout(this);
    auto *informacao = new QLabel(
        u"Este é um canal para você, nosso cliente, falar diretamente com a Central de "
        "Relacionamento da KOV. Envie sua sugestão, elogio ou reclamação, queremos saber o que "
        "você tem a nos dizer."_s,
        this);
    informacao->setWordWrap(true);
    layout->addWidget(informacao);

    rdgTipoContato = new QGroupBox(u" Tipo de contato "_s, this);
    rdgTipoContato->setObjectName(u"rdgTipoContato"_s);
    grupoTipoContato = new QButtonGroup(rdgTipoContato);
    auto *tipos = new QHBoxLayout(rdgTipoContato);
    int indice = 0;
    for (const QString &tipo : {u"Sugestão"_s, u"Elogio"_s, u"Reclamação"_s, u"Outros"_s}) {
        auto *opcao = new QRadioButton(tipo, rdgTipoContato);
        grupoTipoContato->addButton(opcao, indice++);
        tipos->addWidget(opcao);
    }
    layout->addWidget(rdgTipoContato);

    auto *form = new QFormLayout;
    edtNome = new QLineEdit(this);
    edtNome->setMaxLength(60);
    edtEmail = new QLineEdit(this);
    edtEmail->setMaxLength(60);
    edtTelefone = new QLineEdit(this);
    edtTelefone->setMaxLength(15);
    edtTelefone->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9()\\-]*"_s), edtTelefone));
    form->addRow(u"Nome"_s, edtNome);
    form->addRow(u"E-mail"_s, edtEmail);
    form->addRow(u"Telefone"_s, edtTelefone);
    layout->addLayout(form);
    auto *mensagem = new QGroupBox(u" Mensagem "_s, this);
    auto *layoutMensagem = new QVBoxLayout(mensagem);
    memMensagem = new QPlainTextEdit(mensagem);
    lblRestam = new QLabel(mensagem);
    layoutMensagem->addWidget(memMensagem);
    layoutMensagem->addWidget(lblRestam, 0, Qt::AlignRight);
    layout->addWidget(mensagem);

    auto *botoes = new QHBoxLayout;
    btnEnviar = new QPushButton(u"&Enviar"_s, this);
    btnEnviar->setToolTip(u"Enviar e-mail"_s);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setToolTip(u"Limpar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnConfigEmail = new QPushButton(u"Configurar envio e-mail"_s, this);
    for (QPushButton *botao : {btnEnviar, btnLimpar, btnSair, btnConfigEmail})
        botoes->addWidget(botao);
    layout->addLayout(botoes);
    setFixedSize(507, 528);

    connect(btnEnviar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnEnviarClick(); }); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { PLimpaCampos(); });
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(btnConfigEmail, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnConfigEmailClick(); }); });
    connect(memMensagem, &QPlainTextEdit::textChanged, this, [this] { PAtualizaRestam(); });
    connect(edtTelefone, &QLineEdit::editingFinished, this, [this] { edtTelefoneExit(); });
    for (QLineEdit *campo : {edtNome, edtEmail, edtTelefone})
        campo->installEventFilter(this);
    PAtualizaRestam();
}

void TfrmFaleComCRC::showEvent(QShowEvent *pEvento)
{
    QWidget::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UFaleComCRC"_s, windowTitle());
}

bool TfrmFaleComCRC::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // Leaving a field with Enter checks it.
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            bool valido = true;
            if (pObjeto == edtNome)
                valido = FValidaNome();
            else if (pObjeto == edtEmail)
                valido = FValidaEmail();
            else if (pObjeto == edtTelefone)
                valido = FValidaTelefone();
            if (valido)
                focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(pObjeto, pEvento);
}

void TfrmFaleComCRC::PAtualizaRestam()
{
    const QString texto = memMensagem->toPlainText();
    if (texto.size() > g_limiteMensagem) {
        // Typed or pasted beyond the limit: the text is cut back to it.
        const QSignalBlocker bloqueio(memMensagem);
        memMensagem->setPlainText(texto.left(g_limiteMensagem));
        memMensagem->moveCursor(QTextCursor::End);
    }
    const qsizetype restam = g_limiteMensagem - memMensagem->toPlainText().size();
    lblRestam->setText(u"Restam [%1/%2] caracteres   "_s.arg(restam).arg(g_limiteMensagem));
}

void TfrmFaleComCRC::edtTelefoneExit()
{
    edtTelefone->setText(TMascaraUtil::aplicaMascaraTelefone(edtTelefone->text()));
}

bool TfrmFaleComCRC::FValidaNome()
{
    const QString nome = edtNome->text().trimmed();
    if (nome.isEmpty())
        return !TMessageUtil::Alerta(u"Informe o campo nome."_s, edtNome);
    if (nome.size() <= 2)
        return !TMessageUtil::Alerta(u"Informe o nome completo."_s, edtNome);
    return true;
}

bool TfrmFaleComCRC::FValidaEmail()
{
    const QString email = edtEmail->text().trimmed();
    if (email.isEmpty() || UClassFuncoes::TFuncoes::validaEmail(email))
        return true;
    return !TMessageUtil::Alerta(u"E-mail inválido."_s, edtEmail);
}

bool TfrmFaleComCRC::FValidaTelefone()
{
    const QString digitos = TMascaraUtil::retornaApenasNumeros(edtTelefone->text());
    if (digitos.isEmpty() || digitos.size() > 7)
        return true;
    return !TMessageUtil::Alerta(u"Informe um número de telefone válido."_s, edtTelefone);
}

bool TfrmFaleComCRC::FValidaCampos()
{
    if (!FValidaNome())
        return false;
    const bool semEmail = edtEmail->text().trimmed().isEmpty();
    const bool semTelefone = edtTelefone->text().trimmed().isEmpty();
    if (semEmail && semTelefone) {
        TMessageUtil::Alerta(u"Informe pelo menos um dos campos \"Email\" ou \"Telefone\"."_s,
                             edtEmail->isEnabled() ? edtEmail : edtTelefone);
        return false;
    }
    if (!semEmail && !FValidaEmail())
        return false;
    if (!semTelefone && !FValidaTelefone())
        return false;
    if (grupoTipoContato->checkedId() < 0) {
        QFont fonte = rdgTipoContato->font();
        fonte.setBold(true);
        rdgTipoContato->setFont(fonte);
        TMessageUtil::Alerta(u"Informe o tipo do contato desejado."_s, rdgTipoContato);
        return false;
    }
    if (memMensagem->toPlainText().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Informe a mensagem desejada."_s, memMensagem);
        return false;
    }
    for (QLineEdit *campo : {edtNome, edtEmail, edtTelefone})
        campo->setText(campo->text().trimmed());
    return true;
}

QString TfrmFaleComCRC::FMontaMensagem() const
{
    // What the customer typed goes into an HTML mail: escaped, so it cannot add markup.
    const auto texto = [](const QString &pTexto) { return pTexto.toHtmlEscaped(); };
    TSessao &sessao = TSessao::getInstancia();
    const QString empresa =
        sessao.VerificaFilialLogada() ? sessao.Filial().Nomeempresa : QString();
    const QAbstractButton *tipo = grupoTipoContato->checkedButton();
    QStringList linhas{
        u"Código do cliente: "_s + texto(sessao.CodClienteKOV()) + u" <br/>"_s,
        u"Empresa: "_s + texto(empresa) + u" <br/>"_s,
        u"<br/>"_s,
        u"Nome: "_s + texto(edtNome->text()) + u" <br/>"_s,
        u"E-mail: "_s + texto(edtEmail->text()) + u" <br/>"_s,
        u"Telefone: "_s + texto(edtTelefone->text()) + u" <br/>"_s,
        u"<br/>"_s,
        u"Tipo de contato: "_s + (tipo ? texto(tipo->text()) : QString()) + u" <br/>"_s,
        u"<br/>"_s,
        u"Mensagem: <br/>"_s,
    };
    for (const QString &linha : memMensagem->toPlainText().split(u'\n'))
        linhas << texto(linha) + u"<br/>"_s;
    return linhas.join(u"\r\n"_s);
}

void TfrmFaleComCRC::btnEnviarClick()
{
    if (FValidaCampos())
        PEnviaEmail();
}

void TfrmFaleComCRC::btnConfigEmailClick()
{
    TfEnviarEmail envio(vConexao, this);
    envio.exec();
}

void TfrmFaleComCRC::PEnviaEmail()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    const auto restaura = qScopeGuard([this] {
        setEnabled(true);
        QApplication::restoreOverrideCursor();
    });
    try {
        TfEnviarEmail envio(vConexao, this);
        if (envio.OpcaoEnvio() == 0 && envio.edtSMTP->text().trimmed().isEmpty())
            envio.exec();
        envio.mmMensagem->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        envio.edtPara->setText(
            TParametrosBO::getInstancia().getParaDiv(u"EMAILCRC"_s).CampoString.trimmed());
        envio.edtAssunto->setText(u"Contato de cliente com o CRC via Pelvora"_s);
        envio.mmMensagem->setPlainText(FMontaMensagem());
        if (envio.FEnviaEmail(true)) {
            TMessageUtil::Informacao(u"E-mail enviado com sucesso.\nObrigado pelo contato."_s);
            PLimpaCampos();
        }
    } catch (const std::exception &e) {
        const QString motivo = dynamic_cast<const EBase *>(&e)
                                   ? static_cast<const EBase &>(e).Message()
                                   : QString::fromUtf8(e.what());
        throw EBase(u"Falha ao enviar e-mail ao CRC.\nVerifique as configurações do e-mail."_s
                    + motivo);
    }
}

void TfrmFaleComCRC::PLimpaCampos()
{
    for (QLineEdit *campo : {edtNome, edtEmail, edtTelefone})
        campo->clear();
    memMensagem->clear();
    grupoTipoContato->setExclusive(false);
    if (QAbstractButton *marcado = grupoTipoContato->checkedButton())
        marcado->setChecked(false);
    grupoTipoContato->setExclusive(true);
    QFont fonte = rdgTipoContato->font();
    fonte.setBold(false);
    rdgTipoContato->setFont(fonte);
    PAtualizaRestam();
    edtNome->setFocus();
}
