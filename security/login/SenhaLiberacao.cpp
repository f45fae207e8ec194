#include "security/login/SenhaLiberacao.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Biometria.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/CampoMaiusculo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "security/fingerprint/ClassSenhaBiometrica.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFSenhaLiberacao::TFSenhaLiberacao(QWidget *pParent)
    : QDialog(pParent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint)
{
    setObjectName(u"FSenhaLiberacao"_s);
    setWindowTitle(u"Senha Alçada"_s);
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    EdUsuario = campoMaiusculo(this, u"EdUsuario"_s, 10);
    EdSenha = campoMaiusculo(this, u"EdSenha"_s, 8);
    EdSenha->setEchoMode(QLineEdit::Password);
    campos->addRow(u"Usuário:"_s, EdUsuario);
    campos->addRow(u"Senha:"_s, EdSenha);
    layout->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtOk->setAutoDefault(false);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    BtCancelar->setAutoDefault(false);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    layout->addLayout(botoes);
    PanelBiometria = new QWidget(this);
    PanelBiometria->setObjectName(u"PanelBiometria"_s);
    auto *painel = new QVBoxLayout(PanelBiometria);
    lbMensagemSenhaBiometrica = new QLabel(PanelBiometria);
    lbMensagemSenhaBiometrica->setObjectName(u"lbMensagemSenhaBiometrica"_s);
    LbAguardaLeitor = new QLabel(u"Aguarde..."_s, PanelBiometria);
    LbAguardaLeitor->setObjectName(u"LbAguardaLeitor"_s);
    LbAguardaLeitor->hide();
    BtReativarLeitor = new QPushButton(u"F2 - Reativar Leitor"_s, PanelBiometria);
    BtReativarLeitor->setObjectName(u"BtReativarLeitor"_s);
    BtReativarLeitor->setAutoDefault(false);
    painel->addWidget(lbMensagemSenhaBiometrica);
    painel->addWidget(LbAguardaLeitor);
    painel->addWidget(BtReativarLeitor);
    PanelBiometria->hide();
    layout->addWidget(PanelBiometria);
    connect(BtOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtReativarLeitor, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { PReativaLeitorLiberacao(); }); });
    try {
        TQueryBdeDbExpress paracad(TConexao::get().getConn());
        paracad.SQL(u"SELECT FIRST 1 1 FROM PARACAD"_s);
        paracad.Open();
    } catch (const std::exception &) {
        TMessageUtil::Alerta(u"Problemas ao abrir tabela ParaCad. Atualize a base de dados para "
                             "solucionar o problema."_s);
    }
}

TFSenhaLiberacao::~TFSenhaLiberacao() = default;

void TFSenhaLiberacao::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"SenhaLiberacao"_s, windowTitle());
    MLiberado = false;
    EdUsuario->clear();
    EdSenha->clear();
    EdUsuario->setFocus();
    PIniciaLeitorLiberacao();
}

void TFSenhaLiberacao::PIniciaLeitorLiberacao()
{
    PanelBiometria->hide();
    const auto aviso = [this](const QString &pTexto) {
        lbMensagemSenhaBiometrica->setText(pTexto);
    };
    const auto aposCaptura = [this](TSenhaBiometrica *pLeitor, const QString &pMensagem) {
        protegido(this, [&] { LiberacaoAfterCapture(pLeitor, pMensagem); });
    };
    if (ClassSenhaBiometrica::IniciaLeitorDeAprovacao(aviso, aposCaptura, objColUsuarioBiometrico,
                                                      MGerente))
        PanelBiometria->show();
}

void TFSenhaLiberacao::LiberacaoAfterCapture(TSenhaBiometrica *ASender, const QString &AMensagem)
{
    if (!ASender || !objColUsuarioBiometrico)
        return;
    if (ASender->Resultado() != rAceito) {
        lbMensagemSenhaBiometrica->setText(AMensagem);
        return;
    }
    const auto usuario = ASender->FVerificaUsuario(*objColUsuarioBiometrico);
    if (!usuario) {
        TMessageUtil::Alerta(u"Permissão não concedida."_s);
        return;
    }
    EdUsuario->setText(usuario->Usuario);
    EdSenha->clear();
    if (validaLiberacao(true))
        PLiberaLiberacao();
    else
        lbMensagemSenhaBiometrica->setText(u"Não foi possível validar usuário."_s);
}

void TFSenhaLiberacao::BtOkClick()
{
    if (FValidaLiberacao())
        PLiberaLiberacao();
}

bool TFSenhaLiberacao::FValidaLiberacao() { return validaLiberacao(false); }

bool TFSenhaLiberacao::validaLiberacao(bool pPorDigital)
{
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(u"SELECT USUARIO, SENHA, PERCDESCMAX, PERCDESCMAXCART, PRAZOMEDIOMAX, GERENTE, "
            "LIBERATROCA, ATIVO FROM CADUSUA WHERE USUARIO = :USUARIO"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(EdUsuario->text().trimmed());
    qry.Open();
    auto recusa = [this](const QString &pMensagem) {
        TMessageUtil::Alerta(pMensagem);
        MLiberado = false;
        reject();
        return false;
    };
    if (qry.Eof()) {
        EdUsuario->clear();
        return recusa(u"Usuário não cadastrado!"_s);
    }
    if (qry.FieldByName(u"ATIVO"_s).AsString().trimmed().toUpper() != u"S"_s)
        return recusa(u"Usuário inativo!"_s);
    if (!pPorDigital
        && !funcoes::SenhaConfere(qry.FieldByName(u"SENHA"_s).AsString(), EdSenha->text())) {
        EdSenha->clear();
        return recusa(u"Senha inválida!"_s);
    }
    if (MGerente && qry.FieldByName(u"GERENTE"_s).AsString().trimmed().toUpper() != u"S"_s)
        return recusa(u"O usuário não é um gerente!"_s);
    return true;
}

void TFSenhaLiberacao::PLiberaLiberacao()
{
    vUsuarioLib = EdUsuario->text().trimmed();
    MLiberado = true;
    funcoes::MCancelouBiometria = false;
    accept();
}

void TFSenhaLiberacao::PReativaLeitorLiberacao()
{
    LbAguardaLeitor->show();
    BtReativarLeitor->setEnabled(false);
    TSenhaBiometrica *leitor = ClassSenhaBiometrica::Leitor();
    if (!leitor) {
        TMessageUtil::Alerta(u"Não foi encontrado leitor biométrico para ativar.\rVerifique se o "
                             "leitor esta instalado corretamente e reinicie o sistema."_s);
    } else {
        bool reativou = false;
        try {
            reativou = leitor->ReAtivarLeitor();
        } catch (const std::exception &) {
            reativou = false;
        }
        if (reativou) {
            PIniciaLeitorLiberacao();
            TMessageUtil::Alerta(u"Reativação feita com sucesso."_s);
        } else {
            TMessageUtil::Alerta(u"Reativação não realizada.\rVerifique se o leitor esta "
                                 "instalado corretamente."_s);
        }
    }
    EdUsuario->setFocus();
    LbAguardaLeitor->hide();
    BtReativarLeitor->setEnabled(true);
}

void TFSenhaLiberacao::keyPressEvent(QKeyEvent *pEvento)
{
    MKey = pEvento->key();
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget *atual = focusWidget();
        if (atual == BtOk || atual == BtCancelar) {
            static_cast<QPushButton *>(atual)->click();
            return;
        }
        focusNextChild();
        return;
    }
    case Qt::Key_Escape:
        if (!EdUsuario->text().isEmpty() || !EdSenha->text().isEmpty()) {
            EdUsuario->clear();
            EdSenha->clear();
        } else {
            reject();
        }
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    case Qt::Key_F2:
        if (PanelBiometria->isVisible())
            protegido(this, [this] { PReativaLeitorLiberacao(); });
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}

void TFSenhaLiberacao::keyReleaseEvent(QKeyEvent *pEvento)
{
    MKey = 0;
    QDialog::keyReleaseEvent(pEvento);
}

void TFSenhaLiberacao::done(int pResultado)
{
    if (TSenhaBiometrica *leitor = ClassSenhaBiometrica::Leitor()) {
        leitor->FinalizaCaptura();
        leitor->OnBeforeCapture = nullptr;
        leitor->OnAfterCapture = nullptr;
    }
    QDialog::done(pResultado);
}
