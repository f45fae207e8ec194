#pragma once
// The message of the EBase an action raises, or "(nada levantado)" when it raises nothing.
#include <QString>

#include <functional>

QString MensagemDeErro(const std::function<void()> &pAcao);
/// The same, under the name the message tests use.
inline QString mensagemDe(const std::function<void()> &pAcao)
{
    return MensagemDeErro(pAcao);
}
