#pragma once
// Drives a modal dialog from a test: the action runs once the dialog the code is about to exec
// is open. A dialog still open after the action fails the test and is closed, so no test hangs.
//
//     aoAbrirModal([](QDialog &dialogo) { dialogo.findChild<QPushButton *>(u"BtOK"_s)->click(); });
//     EXPECT_TRUE(memo.FEditaString(...)); // exec returns once the action has closed it
#include <functional>

class QDialog;
class QWidget;

void aoAbrirModal(std::function<void(QDialog &)> pAcao);
/// Sends a key press and release to the widget, as if typed.
void teclaEm(QWidget *pAlvo, int pTecla);
