#pragma once
// The text of the EBase an action raises, to compare with the exact message expected.
#include <QString>

#include <functional>

/// The message of the EBase pAcao raises; "(passou)" when it raises nothing.
QString mensagemDe(const std::function<void()> &pAcao);
/// The same with "(nada levantado)" when it raises nothing, as the log, INI and date tests
/// expect.
QString MensagemDeErro(const std::function<void()> &pAcao);
