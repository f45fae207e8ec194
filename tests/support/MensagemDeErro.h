#pragma once
// The text of the EBase an action raises, to compare with the exact message expected.
#include <QString>

#include <functional>

/// The message of the EBase pAcao raises; "(nada levantado)" when it raises nothing.
QString mensagemDe(const std::function<void()> &pAcao);
