#include "partners/sellers/TeclasDaTela.h"

#include "core/ui/Protegido.h"

#include <QKeyEvent>
#include <QWidget>

bool teclaDaTela(QWidget *pTela, QEvent *pEvento, const std::function<bool(int)> &pTrata)
{
    if (pEvento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
    bool tratada = true;
    protegido(pTela, [&] { tratada = pTrata(tecla); });
    return tratada;
}
