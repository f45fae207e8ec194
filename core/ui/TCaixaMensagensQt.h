#pragma once
// The program's message boxes: Qt's modal QMessageBox with the captions and buttons of the
// standard messages.
#include "core/ui/uMessageUtil.h"

class TCaixaMensagensQt final : public TCaixaMensagens
{
public:
    /// Without a widget application (a console run) no box is shown and the answer is true.
    /// Called from another thread, the box is shown on the user-interface thread.
    bool Mostra(TTipoCaixa pTipo, const QString &pTitulo, const QString &pTexto) override;
};
