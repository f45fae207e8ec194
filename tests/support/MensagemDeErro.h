#pragma once
// The text of the EBase an action raises, to compare with the exact message expected.
#include <QString>

#include <functional>

/// The message of the EBase pAcao raises; "(passou)" when it raises nothing.
QString mensagemDe(const std::function<void()> &pAcao);
/// The same under the name the log and INI tests use.
inline QString MensagemDeErro(const std::function<void()> &pAcao)
{
    return mensagemDe(pAcao);
}
