#pragma once
// The next free code of the seller registers (sellers, territories).
#include <QString>

/// The code after the highest one stored, with zeros in front to pTamanho digits; "1" padded
/// when the register is empty (pMaior blank). Raises when the next code no longer fits, so a
/// full register never hands out a code that wraps onto an existing one.
QString proximoCodigo(const QString &pMaior, int pTamanho);
