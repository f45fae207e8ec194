#pragma once
// Text of the database attachment: Windows-1252 bytes to and from QString.
#include "platform/EBase.h"

#include <QByteArray>
#include <QString>

/// A text holds a character that code page 1252 cannot carry.
class ETextoForaDaPagina : public EBase
{
public:
    using EBase::EBase;
};

namespace TextoWin1252 {

/// Bytes in code page 1252; throws ETextoForaDaPagina naming the first character it cannot carry,
/// never replacing it by '?'.
QByteArray Codifica(const QString &pTexto);
QString Decodifica(const char *pBytes, qsizetype pTamanho);
inline QString Decodifica(const QByteArray &pBytes) { return Decodifica(pBytes.constData(), pBytes.size()); }

} // namespace TextoWin1252
