#include "core/xml/XmlSeguro.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

using namespace Qt::StringLiterals;

namespace XmlSeguro {

void LiberaDocumento::operator()(_xmlDoc *pDocumento) const
{
    xmlFreeDoc(pDocumento);
}

Documento le(const QByteArray &pUtf8, QString &pErro)
{
    pErro.clear();
    xmlParserCtxtPtr contexto = xmlNewParserCtxt();
    if (!contexto) {
        pErro = u"Sem memória para ler o XML"_s;
        return nullptr;
    }
    // no XML_PARSE_NOENT (entity expansion), no XML_PARSE_DTDLOAD: nothing outside is read
    const qsizetype marca = pUtf8.startsWith("\xEF\xBB\xBF") ? 3 : 0; // a UTF-8 byte-order mark
    Documento documento(xmlCtxtReadMemory(contexto, pUtf8.constData() + marca,
                                          int(pUtf8.size() - marca),
                                          nullptr, "UTF-8",
                                          XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR));
    if (!documento) {
        const xmlError *erro = xmlCtxtGetLastError(contexto);
        pErro = erro && erro->message
                    ? u"XML inválido: linha %1: %2"_s.arg(erro->line)
                          .arg(QString::fromUtf8(erro->message).trimmed())
                    : u"XML inválido"_s;
    } else if (documento->intSubset) {
        pErro = u"XML com declaração DOCTYPE não é aceito"_s;
        documento.reset();
    }
    xmlFreeParserCtxt(contexto);
    return documento;
}

} // namespace XmlSeguro
