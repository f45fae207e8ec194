#pragma once
// A small read-only DOM over libxml2 for the fiscal replies and the bank web services: children
// by local name (any namespace prefix), attributes, outer XML and typed contents. Parsed safely
// (no DTD, entities or network).
#include "core/xml/XmlSeguro.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct _xmlNode;

/// A handle of an element; valid while its document lives. A null handle answers empty values.
class TRUDiXmlNode
{
public:
    TRUDiXmlNode() = default;
    explicit TRUDiXmlNode(_xmlNode *pNo) : m_no(pNo) {}

    bool Valido() const { return m_no != nullptr; }
    QString Nome() const; // local name
    QString NamespaceURI() const;
    QString Conteudo() const;
    /// Empty when absent.
    QString Atributo(const QString &pNome) const;
    TRUDiXmlNode Filho(const QString &pNomeLocal) const;
    /// Every child element, or those of that local name.
    QList<TRUDiXmlNode> Filhos(const QString &pNomeLocal = {}) const;
    /// The first element of that local name at or below this one, in document order.
    TRUDiXmlNode Descendente(const QString &pNomeLocal) const;
    QString OuterXml() const;

    // Contents of the first child of that name: an absent child gives "", 0 or a null date.
    QString Texto(const QString &pNomeLocal) const;
    qint64 Inteiro(const QString &pNomeLocal) const;
    double Decimal(const QString &pNomeLocal) const;
    QDateTime DataHora(const QString &pNomeLocal) const;
    /// The "CNPJ" child, or the "CPF" one when that is empty.
    QString CNPJouCPF() const;

private:
    _xmlNode *m_no = nullptr;
};

class TRUDiXmlDocument
{
public:
    /// Raises EBase with the parser's message for a malformed or refused text.
    explicit TRUDiXmlDocument(const QString &pXml);
    /// The same from UTF-8 bytes, without a conversion.
    explicit TRUDiXmlDocument(const QByteArray &pUtf8);
    TRUDiXmlNode Raiz() const;

private:
    XmlSeguro::Documento m_documento;
};
