#include "core/xml/RUDiXmlDocument.h"

#include "platform/EBase.h"

#include <QLocale>

#include <cstring>

#include <libxml/tree.h>

using namespace Qt::StringLiterals;

namespace {

QString texto(const xmlChar *pTexto)
{
    return pTexto ? QString::fromUtf8(reinterpret_cast<const char *>(pTexto)) : QString();
}

QString textoLiberado(xmlChar *pTexto)
{
    const QString resultado = texto(pTexto);
    xmlFree(pTexto);
    return resultado;
}

} // namespace

QString TRUDiXmlNode::Nome() const
{
    return m_no ? texto(m_no->name) : QString();
}

QString TRUDiXmlNode::NamespaceURI() const
{
    return m_no && m_no->ns ? texto(m_no->ns->href) : QString();
}

QString TRUDiXmlNode::Conteudo() const
{
    return m_no ? textoLiberado(xmlNodeGetContent(m_no)) : QString();
}

QString TRUDiXmlNode::Atributo(const QString &pNome) const
{
    if (!m_no)
        return {};
    const QByteArray nome = pNome.toUtf8();
    return textoLiberado(xmlGetProp(m_no, reinterpret_cast<const xmlChar *>(nome.constData())));
}

TRUDiXmlNode TRUDiXmlNode::Filho(const QString &pNomeLocal) const
{
    const QList<TRUDiXmlNode> filhos = Filhos(pNomeLocal);
    return filhos.isEmpty() ? TRUDiXmlNode() : filhos.first();
}

QList<TRUDiXmlNode> TRUDiXmlNode::Filhos(const QString &pNomeLocal) const
{
    QList<TRUDiXmlNode> resultado;
    if (!m_no)
        return resultado;
    const QByteArray nome = pNomeLocal.toUtf8();
    for (xmlNodePtr filho = m_no->children; filho; filho = filho->next) {
        if (filho->type != XML_ELEMENT_NODE)
            continue;
        if (nome.isEmpty() || nome == reinterpret_cast<const char *>(filho->name))
            resultado.append(TRUDiXmlNode(filho));
    }
    return resultado;
}

TRUDiXmlNode TRUDiXmlNode::Descendente(const QString &pNomeLocal) const
{
    if (!m_no)
        return {};
    const QByteArray nome = pNomeLocal.toUtf8();
    const auto mesmoNome = [&nome](xmlNodePtr pNo) {
        return pNo->type == XML_ELEMENT_NODE
               && std::strcmp(nome.constData(), reinterpret_cast<const char *>(pNo->name)) == 0;
    };
    // a walk over the tree without building lists: the distribution reads many documents
    xmlNodePtr no = m_no;
    while (no) {
        if (mesmoNome(no))
            return TRUDiXmlNode(no);
        if (no->children && no->type == XML_ELEMENT_NODE) {
            no = no->children;
            continue;
        }
        while (no && no != m_no && !no->next)
            no = no->parent;
        if (!no || no == m_no)
            break;
        no = no->next;
    }
    return {};
}

QString TRUDiXmlNode::OuterXml() const
{
    if (!m_no)
        return {};
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, m_no->doc, m_no, 0, 0);
    const QString resultado = texto(xmlBufferContent(buffer));
    xmlBufferFree(buffer);
    return resultado;
}

QString TRUDiXmlNode::Texto(const QString &pNomeLocal) const
{
    return Filho(pNomeLocal).Conteudo().trimmed();
}

qint64 TRUDiXmlNode::Inteiro(const QString &pNomeLocal) const
{
    bool ok = false;
    const qint64 valor = Texto(pNomeLocal).toLongLong(&ok);
    return ok ? valor : 0;
}

double TRUDiXmlNode::Decimal(const QString &pNomeLocal) const
{
    bool ok = false;
    const double valor = QLocale::c().toDouble(Texto(pNomeLocal), &ok);
    return ok ? valor : 0.0;
}

QDateTime TRUDiXmlNode::DataHora(const QString &pNomeLocal) const
{
    const QString conteudo = Texto(pNomeLocal);
    return conteudo.isEmpty() ? QDateTime() : QDateTime::fromString(conteudo, Qt::ISODate);
}

QString TRUDiXmlNode::CNPJouCPF() const
{
    const QString cnpj = Texto(u"CNPJ"_s);
    return cnpj.isEmpty() ? Texto(u"CPF"_s) : cnpj;
}

TRUDiXmlDocument::TRUDiXmlDocument(const QString &pXml)
    : TRUDiXmlDocument(pXml.toUtf8())
{
}

TRUDiXmlDocument::TRUDiXmlDocument(const QByteArray &pUtf8)
{
    QString erro;
    m_documento = XmlSeguro::le(pUtf8, erro);
    if (!m_documento)
        throw EBase(erro);
}

TRUDiXmlNode TRUDiXmlDocument::Raiz() const
{
    return TRUDiXmlNode(xmlDocGetRootElement(m_documento.get()));
}
