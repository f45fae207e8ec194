#pragma once
// Code page 850, the character set of dot-matrix printers. The printer stream is single-byte:
// the accented letters a report prints go out as their code page 850 bytes, everything else as
// its Windows-1252 byte.
#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

namespace CodePage850 {

/// The code page 850 byte of the character; none when the page has no such character.
std::optional<unsigned char> Byte(QChar pCaractere);

/// The printer bytes of the text: the accented letters (and ª, º) the printers know by their
/// code page 850 byte, every other character by its Windows-1252 byte, "?" when it has none.
QByteArray ParaImpressora(const QString &pTexto);

} // namespace CodePage850
