#include "tests/support/MensagemDeErro.h"

#include "platform/EBase.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> mensagemLevantada(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const EBase &e) {
        return e.Message();
    }
    return std::nullopt;
}

} // namespace

QString mensagemDe(const std::function<void()> &pAcao)
{
    return mensagemLevantada(pAcao).value_or(u"(passou)"_s);
}

QString MensagemDeErro(const std::function<void()> &pAcao)
{
    return mensagemLevantada(pAcao).value_or(u"(nada levantado)"_s);
}
