#pragma once
// Windows-1252, the code page of the database and of the files other programs read. It is not
// Latin-1: 0x80-0x9F carry the euro sign, typographic quotes and the like. Five of those bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) carry no character and read as U+0081, U+008D, U+008F, U+0090
// and U+009D, so every byte reads and writes back unchanged.
#include "platform/EBase.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

/// Raised when a text holds a character the code page cannot carry.
class ECodePage1252 : public EBase
{
public:
    using EBase::EBase;
};

namespace CodePage1252 {

/// The character of a byte.
QChar Caractere(unsigned char pByte);
/// The byte of a character; none when the page has no such character.
std::optional<unsigned char> Byte(QChar pCaractere);

/// Bytes to text; Codifica gives the same bytes back.
QString Decodifica(const QByteArray &pBytes);
/// Text to bytes; raises ECodePage1252 naming the first character that does not fit.
QByteArray Codifica(const QString &pTexto);
/// Text to bytes; none when a character does not fit.
std::optional<QByteArray> TentaCodificar(const QString &pTexto);
/// True when every character of the text has a byte in the page.
bool Cabe(const QString &pTexto);

} // namespace CodePage1252
