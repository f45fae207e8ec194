#include "tests/support/MensagemDeErro.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

QString mensagemDe(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const EBase &e) {
        return e.Message();
    }
    return u"(nada levantado)"_s;
}
