#include "tests/support/ModalDeTeste.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

void aoAbrirModal(std::function<void(QDialog &)> pAcao)
{
    QTimer::singleShot(0, [pAcao = std::move(pAcao)] {
        QPointer<QDialog> dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialogo) {
            ADD_FAILURE() << "nenhum diálogo modal aberto";
            return;
        }
        pAcao(*dialogo);
        if (dialogo && dialogo->isVisible()) {
            ADD_FAILURE() << "o diálogo ficou aberto: " << dialogo->windowTitle().toStdString();
            dialogo->reject();
        }
    });
}

void teclaEm(QWidget *pAlvo, int pTecla)
{
    QKeyEvent pressiona(QEvent::KeyPress, pTecla, Qt::NoModifier);
    QApplication::sendEvent(pAlvo, &pressiona);
    QKeyEvent solta(QEvent::KeyRelease, pTecla, Qt::NoModifier);
    QApplication::sendEvent(pAlvo, &solta);
}
