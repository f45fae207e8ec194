#include "tests/support/MensagemDeErro.h"

#include "platform/EBase.h"

QString MensagemDeErro(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const EBase &e) {
        return e.Message();
    }
    return QStringLiteral("(nada levantado)");
}
