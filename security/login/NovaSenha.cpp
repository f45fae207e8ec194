#include "security/login/NovaSenha.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/CampoMaiusculo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString SenhaEmBranco = u"Nova Senha não pode ficar em Branco !!!"_s;
const QString ConfirmacaoEmBranco = u"Senha de Confirmação não pode ficar em Branco !!!"_s;
const QString ConfirmacaoDiferente = u"Senha de Confirmação diferente da Nova Senha !!!"_s;

QLineEdit *campoSenha(QWidget *pPai, const QString &pNome)
{
    auto *campo = campoMaiusculo(pPai, pNome, 8);
    campo->setEchoMode(QLineEdit::Password);
    return campo;
}

} // namespace

TFNovaSenha::TFNovaSenha(TFbConexao &pConexao, QLineEdit &pUsuario, QLineEdit &pSenha,
                         QWidget *pParent)
    : QDialog(pParent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint)
    , vConexao(pConexao)
    , vUsuario(pUsuario)
    , vSenha(pSenha)
{
    setObjectName(u"FNovaSenha"_s);
    setWindowTitle(u"Altera Senha"_s);
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    SenhaNova = campoSenha(this, u"SenhaNova"_s);
    ConfirmaSenha = campoSenha(this, u"ConfirmaSenha"_s);
    campos->addRow(u"Digite a Nova Senha:"_s, SenhaNova);
    campos->addRow(u"Confirme a Senha:"_s, ConfirmaSenha);
    layout->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtOk->setToolTip(u"Confirmar"_s);
    BtOk->setAutoDefault(false);
    BitBtn1 = new QPushButton(u"&Sair"_s, this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    BitBtn1->setToolTip(u"Confirmar"_s);
    BitBtn1->setAutoDefault(false);
    botoes->addWidget(BtOk);
    botoes->addWidget(BitBtn1);
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    if (pParent)
        move(pParent->pos() + QPoint(50, 70));
}

void TFNovaSenha::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"NovaSenha"_s, windowTitle());
    SenhaNova->clear();
    ConfirmaSenha->clear();
    SenhaNova->setFocus();
}

void TFNovaSenha::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget *atual = focusWidget();
        if (atual == BtOk || atual == BitBtn1) {
            static_cast<QPushButton *>(atual)->click();
            return;
        }
        bool passou = true;
        if (atual == SenhaNova)
            passou = SenhaNovaExit();
        else if (atual == ConfirmaSenha)
            passou = ConfirmaSenhaExit();
        if (passou)
            focusNextChild();
        return;
    }
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}

bool TFNovaSenha::SenhaNovaExit()
{
    if (!SenhaNova->text().isEmpty())
        return true;
    TMessageUtil::Alerta(SenhaEmBranco, SenhaNova);
    return false;
}

bool TFNovaSenha::ConfirmaSenhaExit()
{
    if (ConfirmaSenha->text().isEmpty()) {
        TMessageUtil::Alerta(ConfirmacaoEmBranco, ConfirmaSenha);
        return false;
    }
    if (ConfirmaSenha->text() != SenhaNova->text()) {
        ConfirmaSenha->clear();
        TMessageUtil::Alerta(ConfirmacaoDiferente, ConfirmaSenha);
        return false;
    }
    return true;
}

bool TFNovaSenha::gravaSenha(const QString &pUsuario, const QString &pSenha)
{
    TQueryBdeDbExpress CadUsua(vConexao);
    CadUsua.SQL(u"SELECT USUARIO FROM CADUSUA WHERE USUARIO = :USUARIO"_s);
    CadUsua.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    CadUsua.Open();
    if (CadUsua.Eof())
        return false;
    CadUsua.Close();
    TEscopoTransacao transacao(vConexao);
    TQueryBdeDbExpress UpdateUsuario(vConexao);
    UpdateUsuario.SQL(u"UPDATE CADUSUA SET SENHA = :SENHA WHERE USUARIO = :USUARIO"_s);
    UpdateUsuario.ParamByName(u"SENHA"_s).AsString(funcoes::CodificaSenha(pSenha, 8));
    UpdateUsuario.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    UpdateUsuario.ExecSql();
    transacao.Confirma();
    return true;
}

void TFNovaSenha::BtOkClick()
{
    if (SenhaNova->text().isEmpty()) {
        TMessageUtil::Alerta(SenhaEmBranco, SenhaNova);
        return;
    }
    if (ConfirmaSenha->text().isEmpty()) {
        TMessageUtil::Alerta(ConfirmacaoEmBranco, ConfirmaSenha);
        return;
    }
    if (ConfirmaSenha->text() != SenhaNova->text()) {
        ConfirmaSenha->clear();
        TMessageUtil::Alerta(ConfirmacaoDiferente, ConfirmaSenha);
        return;
    }
    try {
        gravaSenha(vUsuario.text().trimmed(), SenhaNova->text());
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(u"Ocorreu um erro ao gravar a nova senha :\r"_s + mensagemDe(e));
        return;
    }
    vSenha.setText(SenhaNova->text());
    vUsuario.setFocus();
    accept();
}
