#include "security/users/FrameSelecaoUsuarios.h"

#include "core/session/UsuarioBO.h"
#include "core/util/Util.Propriedades.h"

#include <QListWidget>
#include <QMetaProperty>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

TSelecaoUsuariosFrame::TSelecaoUsuariosFrame(QWidget *pParent)
    : QWidget(pParent)
{
    setObjectName(u"SelecaoUsuariosFrame"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    clbUsuarios = new QListWidget(this);
    clbUsuarios->setObjectName(u"clbUsuarios"_s);
    layout->addWidget(clbUsuarios);
    connect(clbUsuarios, &QListWidget::itemChanged, this,
            [this](QListWidgetItem *pItem) { emit aoMarcar(pItem->checkState() == Qt::Checked); });
}

QString TSelecaoUsuariosFrame::propriedade() const
{
    const QMetaObject &meta = TCadusua::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QString nome = QString::fromLatin1(meta.property(i).name());
        if (nome.compare(vCampo, Qt::CaseInsensitive) == 0)
            return nome;
    }
    throw std::runtime_error(("Falha ao buscar dados da permissão \"" + vCampo.toStdString()
                              + "\".\rCampo desconhecido.")
                                 .c_str());
}

void TSelecaoUsuariosFrame::Carregar(const QString &pCampo)
{
    vCampo = pCampo;
    vUsuarios = TUsuarioBO::getInstancia().RetornaUsuariosPermissao(pCampo);
    const QString nome = propriedade();
    const QSignalBlocker bloqueio(clbUsuarios);
    clbUsuarios->clear();
    for (const TCadusua &usuario : std::as_const(vUsuarios)) {
        const QVariant valor = Propriedades::valor(TObjetoConst(usuario), nome);
        auto *item = new QListWidgetItem(usuario.Usuario.trimmed(), clbUsuarios);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(valor.toDouble() != 0.0 || valor.toBool() ? Qt::Checked
                                                                      : Qt::Unchecked);
    }
}

void TSelecaoUsuariosFrame::Gravar()
{
    const QString nome = propriedade();
    for (int i = 0; i < clbUsuarios->count() && i < vUsuarios.size(); ++i) {
        const bool marcado = clbUsuarios->item(i)->checkState() == Qt::Checked;
        TCadusua &usuario = vUsuarios[i];
        const QMetaProperty meta = TCadusua::staticMetaObject.property(
            TCadusua::staticMetaObject.indexOfProperty(nome.toLatin1().constData()));
        Propriedades::preenche(TObjeto(usuario), nome,
                               meta.metaType().id() == QMetaType::Bool ? QVariant(marcado)
                                                                       : QVariant(marcado ? 1 : 0));
    }
    TUsuarioBO::getInstancia().GravaPermissaoUsuarios(vCampo, vUsuarios);
}

bool TSelecaoUsuariosFrame::MarcarTodos() const
{
    for (int i = 0; i < clbUsuarios->count(); ++i) {
        if (clbUsuarios->item(i)->checkState() != Qt::Checked)
            return false;
    }
    return true;
}

void TSelecaoUsuariosFrame::MarcarTodos(bool pMarcar)
{
    for (int i = 0; i < clbUsuarios->count(); ++i)
        clbUsuarios->item(i)->setCheckState(pMarcar ? Qt::Checked : Qt::Unchecked);
}
