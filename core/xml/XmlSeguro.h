#pragma once
// Parsing of outside XML with libxml2 the safe way: no DTD, no entity expansion, no network; a
// document that declares a DOCTYPE is refused. The parser's types stay out of our headers.
#include <QByteArray>
#include <QString>

#include <memory>

struct _xmlDoc;

namespace XmlSeguro {

struct LiberaDocumento
{
    void operator()(_xmlDoc *pDocumento) const;
};
using Documento = std::unique_ptr<_xmlDoc, LiberaDocumento>;

/// Null, with the parser's message in pErro, for a malformed or refused text.
Documento le(const QByteArray &pUtf8, QString &pErro);

} // namespace XmlSeguro
