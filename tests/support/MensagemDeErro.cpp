#include "tests/support/MensagemDeErro.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {
QString mensagemOu(const std::function<void()> &pAcao, const QString &pSemErro)
{
    try {
        pAcao();
    } catch (const EBase &e) {
        return e.Message();
    }
    return pSemErro;
}
} // namespace

QString MensagemDeErro(const std::function<void()> &pAcao)
{
    return mensagemOu(pAcao, u"(nada levantado)"_s);
}

QString mensagemDe(const std::function<void()> &pAcao)
{
    return mensagemOu(pAcao, u"(passou)"_s);
}
