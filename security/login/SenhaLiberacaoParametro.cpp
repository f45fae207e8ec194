#include "security/login/SenhaLiberacaoParametro.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/CampoMaiusculo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFSenhaLParam::TFSenhaLParam(QWidget *pParent)
    : QDialog(pParent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint)
{
    setObjectName(u"FSenhaLParam"_s);
    setWindowTitle(u"Senha de Alçada"_s);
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
    connect(BtOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFSenhaLParam::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"SenhaLiberacaoParametro"_s, windowTitle());
    EdUsuario->isEnabled() ? EdUsuario->setFocus() : EdSenha->setFocus();
}

bool TFSenhaLParam::FValidaSenhaAlcada(const QString &VfNomeForm, bool VfGravaLogEVerificaParam)
{
    if (VfGravaLogEVerificaParam) {
        QString solicita;
        try {
            TQueryBdeDbExpress qry(TConexao::get().getConn());
            qry.SQL(u"SELECT SOLICITASENHAALCADAPARAMETROS FROM PARACAD"_s);
            qry.Open();
            solicita = qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed().toUpper();
        } catch (const std::exception &e) {
            // Unread, the setting may be on: ask rather than let the change pass unasked.
            TMessageUtil::Erro(u"Ocorreu um erro ao buscar o parametro \"solicitasenhaalcadaparametros,\"\r"_s
                               + mensagemDe(e) + u"\rVerifique se a Tabela \"paracad\" está gravada "
                               "corretamente,\rCaso contrario, entre em contato com o suporte "
                               "Técnico!"_s);
            solicita = u"S"_s;
        }
        if (solicita != u"S"_s)
            return true;
    }
    EdUsuario->setEnabled(true);
    return pedeSenha(VfNomeForm, VfGravaLogEVerificaParam);
}

bool TFSenhaLParam::FValidaSenhaAdmin(const QString &VfNomeForm, bool VfGravaLogEVerificaParam)
{
    EdUsuario->setText(u"ADMIN"_s);
    EdUsuario->setEnabled(false);
    return pedeSenha(VfNomeForm, VfGravaLogEVerificaParam);
}

bool TFSenhaLParam::pedeSenha(const QString &VfNomeForm, bool VfGravaLog)
{
    if (exec() != QDialog::Accepted)
        return false;
    if (VfGravaLog)
        PGravaMovLogParametro(VfNomeForm);
    return true;
}

void TFSenhaLParam::BtOkClick()
{
    if (FValidaSenhaGerente())
        accept();
}

bool TFSenhaLParam::FValidaSenhaGerente()
{
    QString senha;
    QString gerente;
    QString ativo;
    bool achou = false;
    try {
        TQueryBdeDbExpress qry(TConexao::get().getConn());
        qry.SQL(u"SELECT SENHA, GERENTE, ATIVO FROM CADUSUA WHERE USUARIO = :USUARIO"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(EdUsuario->text().trimmed());
        qry.Open();
        achou = !qry.Eof();
        if (achou) {
            senha = qry.FieldByName(u"SENHA"_s).AsString();
            gerente = qry.FieldByName(u"GERENTE"_s).AsString().trimmed().toUpper();
            ativo = qry.FieldByName(u"ATIVO"_s).AsString().trimmed().toUpper();
        }
    } catch (const std::exception &e) {
        TMessageUtil::Erro(u"Ocorreu um erro ao abrir a Tabela \"cadusua\",\r"_s + mensagemDe(e));
        return false;
    }
    if (!achou) {
        if (EdUsuario->isEnabled())
            EdUsuario->clear();
        EdSenha->clear();
        TMessageUtil::Informacao(u"Usuário não cadastrado!"_s, EdUsuario);
        return false;
    }
    if (!funcoes::SenhaConfere(senha, EdSenha->text())) {
        EdSenha->clear();
        TMessageUtil::Informacao(u"Senha inválida!"_s, EdSenha);
        return false;
    }
    if (ativo != u"S"_s) {
        if (EdUsuario->isEnabled())
            EdUsuario->clear();
        EdSenha->clear();
        TMessageUtil::Alerta(u"Usuário informado não está ativo."_s, EdUsuario);
        return false;
    }
    if (gerente != u"S"_s) {
        TMessageUtil::Informacao(u"Usuário não é gerente!"_s, EdUsuario);
        return false;
    }
    return true;
}

void TFSenhaLParam::PGravaMovLogParametro(const QString &VfNomeForm)
{
    TFbConexao &conexao = TConexao::get().getConn();
    try {
        const QDateTime agora = TConexao::get().DataServidor();
        TEscopoTransacao transacao(conexao);
        TQueryBdeDbExpress qry(conexao);
        qry.SQL(u"INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA) VALUES "
                "(:NOMETAB, :CHAVE, :ACAO, :USUARIO, :DATA, :HORA, :SISTEMA)"_s);
        qry.ParamByName(u"NOMETAB"_s).AsString(u"PARAMETRO"_s);
        qry.ParamByName(u"CHAVE"_s).AsString(VfNomeForm.left(20).trimmed());
        qry.ParamByName(u"ACAO"_s).AsString(u"A"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(EdUsuario->text().trimmed());
        qry.ParamByName(u"DATA"_s).AsString(agora.date().toString(u"dd.MM.yyyy"_s));
        qry.ParamByName(u"HORA"_s).AsString(agora.time().toString(u"HH:mm"_s));
        qry.ParamByName(u"SISTEMA"_s).AsString(
            Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual()));
        qry.ExecSql();
        transacao.Confirma();
    } catch (const std::exception &e) {
        TMessageUtil::Erro(u"Ocorreu um erro ao Gravar MovLog \r"_s + mensagemDe(e));
    }
}

void TFSenhaLParam::keyPressEvent(QKeyEvent *pEvento)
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
        if (EdUsuario->text().isEmpty() && EdSenha->text().isEmpty()) {
            reject();
        } else {
            if (EdUsuario->isEnabled())
                EdUsuario->clear();
            EdSenha->clear();
        }
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}

void TFSenhaLParam::keyReleaseEvent(QKeyEvent *pEvento)
{
    MKey = 0;
    QDialog::keyReleaseEvent(pEvento);
}
