#include "security/users/UPermissoesUsuariosView.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "security/users/FrameSelecaoUsuarios.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmPermissaoUsuarios::TfrmPermissaoUsuarios(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"frmPermissaoUsuarios"_s);
    setWindowTitle(u"Permissão de usuários"_s);
    auto *layout = new QVBoxLayout(this);
    grpUsuarios = new QGroupBox(this);
    auto *grupo = new QVBoxLayout(grpUsuarios);
    frmUsuarios = new TSelecaoUsuariosFrame(grpUsuarios);
    grupo->addWidget(frmUsuarios);
    layout->addWidget(grpUsuarios);
    auto *botoes = new QHBoxLayout;
    chkTodos = new QCheckBox(u"Todos"_s, this);
    chkTodos->setObjectName(u"chkTodos"_s);
    btnInfo = new QPushButton(this);
    btnInfo->setObjectName(u"btnInfo"_s);
    btnInfo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    btnInfo->hide();
    btnConfirmar = new QPushButton(u"Confirmar"_s, this);
    btnConfirmar->setObjectName(u"btnConfirmar"_s);
    btnCancelar = new QPushButton(u"Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    botoes->addWidget(chkTodos);
    botoes->addWidget(btnInfo);
    botoes->addStretch();
    for (QPushButton *bt : {btnInfo, btnConfirmar, btnCancelar})
        bt->setAutoDefault(false);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(chkTodos, &QCheckBox::clicked, this, &TfrmPermissaoUsuarios::chkTodosClick);
    connect(btnConfirmar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnConfirmarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnInfo, &QPushButton::clicked, this, [] {
        TMessageUtil::Informacao(
            u"Ao negar permissão de acesso a aba de preços ao usuário,\rcaso a informação de "
            "qualquer tipo de preço seja obrigatória\ra inclusão de novos produtos para esse "
            "usuário será bloqueada."_s);
    });
    connect(frmUsuarios, &TSelecaoUsuariosFrame::aoMarcar, this, [this](bool pMarcado) {
        if (!pMarcado)
            marcaTodosSemAgir(false);
    });
}

void TfrmPermissaoUsuarios::marcaTodosSemAgir(bool pMarcado)
{
    vAlteraSemClick = true;
    chkTodos->setChecked(pMarcado);
    vAlteraSemClick = false;
}

void TfrmPermissaoUsuarios::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UPermissoesUsuariosView"_s, windowTitle());
    protegido(this, [this] {
        frmUsuarios->Carregar(vCampoCadUsua.toUpper());
        grpUsuarios->setTitle(vTituloGroupBox);
        btnInfo->setVisible(vExibirBtnInfo);
        marcaTodosSemAgir(frmUsuarios->MarcarTodos());
    });
}

void TfrmPermissaoUsuarios::chkTodosClick()
{
    if (vAlteraSemClick)
        return;
    // the box's own state is not consulted: fewer than all checks everybody
    const bool todos = frmUsuarios->MarcarTodos();
    frmUsuarios->MarcarTodos(!todos);
    marcaTodosSemAgir(!todos);
}

void TfrmPermissaoUsuarios::btnConfirmarClick()
{
    frmUsuarios->Gravar();
    accept();
}

void TfrmPermissaoUsuarios::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Return || pEvento->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}
