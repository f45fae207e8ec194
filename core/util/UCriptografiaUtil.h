#pragma once
// The reduced copy of the scrambler that callers create and free; same output as the full one.
#include <QString>

namespace UCriptografiaUtil {

class TCriptografia
{
public:
    QString encriptaString(const QString &pValor, int pTamanho) const;
    QString decriptaString(const QString &pValor) const;
    QString EncriptaASCII(const QString &pString, quint16 pTamanho) const;
    QString DecriptaASCII(const QString &pString, quint16 pTamanho) const;
};

} // namespace UCriptografiaUtil
