#include "security/menu/classPelvoraDesktop.h"

#include "security/menu/UPelvoraDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QShortcut>

using namespace Qt::StringLiterals;

TPelvoraDesktop::TPelvoraDesktop(QWidget *AOwner)
    : QObject(AOwner)
    , ParentForm(AOwner)
{
    if (!AOwner)
        return;
    auto *atalho = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12), AOwner);
    atalho->setContext(Qt::ApplicationShortcut);
    connect(atalho, &QShortcut::activated, this, [this] { this->atalho(); });
}

TPelvoraDesktop::~TPelvoraDesktop() = default;

void TPelvoraDesktop::atalho()
{
    if (!ParentForm)
        return;
    QWidget *ativa = QApplication::activeWindow();
    const bool daJanela =
        !ativa || ativa == ParentForm->window() || qobject_cast<QMdiSubWindow *>(ativa) != nullptr;
    if (daJanela && Control)
        Control->click();
}

void TPelvoraDesktop::PPosicionaForm()
{
    if (!Form || !ParentForm)
        return;
    const QWidget *pai = ParentForm->window();
    const bool maximizada = pai->isMaximized();
    const int margem = maximizada ? 0 : 8;
    const int topo = maximizada ? Top : pai->y() + Top + 8;
    const int esquerda = Left + margem + qMax(0, pai->x());
    Form->setGeometry(esquerda, topo, Width, Heigth);
}

void TPelvoraDesktop::Search()
{
    Form = new TfPelvoraDesktop();
    const auto libera = qScopeGuard([this] {
        delete Form;
        Form = nullptr;
    });
    PPosicionaForm();
    Form->PPreencheMenus(ParentForm);
    Form->PModoPrompt();
    Form->exec();
}
