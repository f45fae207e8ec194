#include "database/dicionario/uMetaDataReader.h"

#include "platform/EBase.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

using namespace Qt::StringLiterals;

class TDocumentoDicionario
{
public:
    explicit TDocumentoDicionario(xmlDocPtr pDoc) : m_doc(pDoc) {}
    ~TDocumentoDicionario() { xmlFreeDoc(m_doc); }
    TDocumentoDicionario(const TDocumentoDicionario &) = delete;
    TDocumentoDicionario &operator=(const TDocumentoDicionario &) = delete;
    xmlDocPtr Doc() const { return m_doc; }

private:
    xmlDocPtr m_doc;
};

namespace {

const xmlChar *xml(const char *pTexto)
{
    return reinterpret_cast<const xmlChar *>(pTexto);
}

bool ehElemento(const xmlNode *pNo, const char *pTag)
{
    return pNo->type == XML_ELEMENT_NODE && xmlStrcmp(pNo->name, xml(pTag)) == 0;
}

QString erroDoLeitor(const QString &pArquivo)
{
    const xmlError *erro = xmlGetLastError();
    if (erro == nullptr || erro->message == nullptr)
        return u"O dicionário de dados %1 não é um XML válido."_s.arg(pArquivo);
    return u"O dicionário de dados %1 não é um XML válido (linha %2): %3"_s.arg(pArquivo)
        .arg(erro->line)
        .arg(QString::fromUtf8(erro->message).trimmed());
}

} // namespace

TXMLNoDicionario::TXMLNoDicionario(std::shared_ptr<TDocumentoDicionario> pDocumento, xmlNode *pNo)
    : m_documento(std::move(pDocumento)), m_no(pNo)
{
}

QString TXMLNoDicionario::Atributo(const char *pNome) const
{
    xmlChar *valor = xmlGetNoNsProp(m_no, xml(pNome));
    if (valor == nullptr)
        return {};
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(valor));
    xmlFree(valor);
    return texto;
}

void TXMLNoDicionario::SetAtributo(const char *pNome, const QString &pValor)
{
    xmlSetProp(m_no, xml(pNome), xml(pValor.toUtf8().constData()));
}

xmlNode *TXMLNoDicionario::Filho(const char *pTag) const
{
    for (xmlNode *filho = m_no->children; filho != nullptr; filho = filho->next)
        if (ehElemento(filho, pTag))
            return filho;
    return xmlNewChild(m_no, nullptr, xml(pTag), nullptr);
}

TXMLListaDicionario::TXMLListaDicionario(std::shared_ptr<TDocumentoDicionario> pDocumento,
                                         xmlNode *pNo, const char *pTagItem)
    : TXMLNoDicionario(std::move(pDocumento), pNo), m_tagItem(pTagItem)
{
}

int TXMLListaDicionario::Count() const
{
    int total = 0;
    for (const xmlNode *filho = No()->children; filho != nullptr; filho = filho->next)
        if (ehElemento(filho, m_tagItem))
            ++total;
    return total;
}

xmlNode *TXMLListaDicionario::Item(int pIndex) const
{
    int posicao = 0;
    if (pIndex >= 0)
        for (xmlNode *filho = No()->children; filho != nullptr; filho = filho->next)
            if (ehElemento(filho, m_tagItem) && posicao++ == pIndex)
                return filho;
    throw EBase(u"Índice fora dos limites da lista (%1)."_s.arg(pIndex));
}

xmlNode *TXMLListaDicionario::Acrescenta()
{
    return xmlNewChild(No(), nullptr, xml(m_tagItem), nullptr);
}

xmlNode *TXMLListaDicionario::Insere(int pIndex)
{
    if (pIndex == Count())
        return Acrescenta();
    xmlNode *depois = Item(pIndex);
    return xmlAddPrevSibling(depois, xmlNewDocNode(No()->doc, nullptr, xml(m_tagItem), nullptr));
}

namespace uMetaDataReader {

IXMLDicionarioDeDadosType LoadDicionarioDeDados(const QString &FileName)
{
    QFile arquivo(FileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EBase(u"Não foi possível abrir o dicionário de dados %1: %2"_s.arg(FileName,
                                                                               arquivo.errorString()));
    const QByteArray conteudo = arquivo.readAll();

    xmlResetLastError();
    // No network and no entity expansion: the file is plain data.
    const xmlDocPtr doc = xmlReadMemory(conteudo.constData(), int(conteudo.size()),
                                        FileName.toUtf8().constData(), nullptr,
                                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr)
        throw EBase(erroDoLeitor(FileName));
    auto documento = std::make_shared<TDocumentoDicionario>(doc);

    xmlNode *raiz = xmlDocGetRootElement(doc);
    if (raiz == nullptr || !ehElemento(raiz, "DicionarioDeDados"))
        throw EBase(u"O arquivo %1 não é um dicionário de dados: falta o elemento DicionarioDeDados."_s
                        .arg(FileName));
    return {std::move(documento), raiz};
}

} // namespace uMetaDataReader
