#include "fiscal/nfe/component/RUDiDFeSSL.h"

#include "core/xml/XmlSeguro.h"
#include "fiscal/nfe/component/ERUDiDFeException.h"

#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <mutex>

#include <libxml/tree.h>
#include <libxml/xmlversion.h>
#include <libxml/xmlschemas.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

using namespace Qt::StringLiterals;

namespace {

const xmlChar *x(const QByteArray &pTexto)
{
    return reinterpret_cast<const xmlChar *>(pTexto.constData());
}

// The library's reasons of the verification running on this thread; none is printed.
thread_local QStringList *motivosXmlSec = nullptr;

void registraMotivo(const char *, int, const char *, const char *, const char *, int,
                    const char *pMensagem)
{
    if (motivosXmlSec && pMensagem)
        motivosXmlSec->append(QString::fromUtf8(pMensagem));
}

void iniciaXmlSec()
{
    static std::once_flag vez;
    std::call_once(vez, [] {
        if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0
            || xmlSecCryptoInit() < 0)
            throw ERUDiDFeException(u"Não foi possível iniciar a biblioteca de assinatura XML"_s);
        // the authorities want the signature without line breaks, Base64 texts included
        xmlSecBase64SetDefaultLineSize(1 << 20);
        xmlSecSetDefaultLineFeed(BAD_CAST "");
        xmlSecErrorsSetCallback(registraMotivo);
    });
}

xmlNodePtr procuraElemento(xmlNodePtr pNo, const QByteArray &pNome)
{
    for (xmlNodePtr no = pNo; no; no = no->next) {
        if (no->type != XML_ELEMENT_NODE)
            continue;
        if (pNome == reinterpret_cast<const char *>(no->name))
            return no;
        if (xmlNodePtr achado = procuraElemento(no->children, pNome))
            return achado;
    }
    return nullptr;
}

struct TMensagens
{
    QStringList linhas;
};

#if LIBXML_VERSION >= 21200
using TErroXml = const xmlError *;
#else
using TErroXml = xmlError *;
#endif

void coletaErro(void *pMensagens, TErroXml pErro)
{
    auto *mensagens = static_cast<TMensagens *>(pMensagens);
    if (pErro && pErro->message)
        mensagens->linhas.append(u"Linha %1: %2"_s.arg(pErro->line).arg(
            QString::fromUtf8(pErro->message).trimmed()));
}

// Compiled schemas, kept for the whole run: a schema is only read by the validations.
xmlSchemaPtr schemaCompilado(const QString &pArquivo)
{
    static std::mutex trava;
    static QHash<QString, xmlSchemaPtr> cache;
    const QString caminho = QFileInfo(pArquivo).absoluteFilePath();
    const std::lock_guard guarda(trava);
    if (const auto achado = cache.constFind(caminho); achado != cache.constEnd())
        return achado.value();
    if (!QFileInfo::exists(caminho))
        throw ERUDiDFeException(u"Arquivo de Schema não encontrado: "_s + caminho);
    const QByteArray local = QFile::encodeName(caminho);
    xmlSchemaParserCtxtPtr contexto = xmlSchemaNewParserCtxt(local.constData());
    TMensagens mensagens;
    xmlSchemaSetParserStructuredErrors(contexto, coletaErro,
                                       &mensagens);
    xmlSchemaPtr schema = xmlSchemaParse(contexto);
    xmlSchemaFreeParserCtxt(contexto);
    if (!schema)
        throw ERUDiDFeException(u"Schema inválido: "_s + caminho + u"\r\n"_s
                                + mensagens.linhas.join(u"\r\n"_s));
    cache.insert(caminho, schema);
    return schema;
}

struct LiberaChave
{
    void operator()(xmlSecKeyPtr p) const { xmlSecKeyDestroy(p); }
};
struct LiberaContexto
{
    void operator()(xmlSecDSigCtxPtr p) const { xmlSecDSigCtxDestroy(p); }
};

struct LiberaGerenciador
{
    void operator()(xmlSecKeysMngrPtr p) const { xmlSecKeysMngrDestroy(p); }
};

QString serializa(xmlDocPtr pDocumento, const QString &pOriginal)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, pDocumento, xmlDocGetRootElement(pDocumento), 0, 0);
    QString resultado = QString::fromUtf8(reinterpret_cast<const char *>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    if (pOriginal.startsWith(u"<?xml"_s)) {
        const qsizetype fim = pOriginal.indexOf(u"?>"_s);
        if (fim >= 0)
            resultado.prepend(pOriginal.left(fim + 2));
    }
    return resultado;
}

} // namespace

TDFeSSL::TDFeSSL() = default;
TDFeSSL::~TDFeSSL() = default;

void TDFeSSL::CarregarCertificado()
{
    m_certificado.reset();
    m_certificado = DadosPFX.isEmpty() ? CertificadoPkcs12::carregaArquivo(ArquivoPFX, Senha)
                                       : CertificadoPkcs12::carrega(DadosPFX, Senha);
}

const TCertificadoPkcs12 &TDFeSSL::Certificado()
{
    if (!m_certificado)
        CarregarCertificado();
    return *m_certificado;
}

QDateTime TDFeSSL::CertDataVenc()
{
    return Certificado().certificado.expiryDate();
}

QString TDFeSSL::Assinar(const QString &ConteudoXML, const QString &docElement,
                         const QString &infElement, const QString &IdSignature)
{
    const TCertificadoPkcs12 &certificado = Certificado();
    iniciaXmlSec();
    QString conteudo = ConteudoXML;
    if (OnAntesDeAssinar)
        OnAntesDeAssinar(conteudo, docElement, infElement, u"Signature"_s,
                         u"xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\""_s, IdSignature);
    QString erro;
    const XmlSeguro::Documento documento = XmlSeguro::le(conteudo.toUtf8(), erro);
    if (!documento)
        throw ERUDiDFeException(u"Erro ao assinar: "_s + erro);
    xmlDocPtr doc = documento.get();
    xmlNodePtr assinado = procuraElemento(xmlDocGetRootElement(doc), infElement.toUtf8());
    if (!assinado)
        throw ERUDiDFeException(u"Elemento \"%1\" não encontrado para assinar"_s.arg(infElement));
    xmlNodePtr destino = docElement.isEmpty()
                             ? assinado->parent
                             : procuraElemento(xmlDocGetRootElement(doc), docElement.toUtf8());
    if (!destino || destino->type != XML_ELEMENT_NODE)
        throw ERUDiDFeException(u"Elemento \"%1\" não encontrado para assinar"_s.arg(docElement));

    xmlAttrPtr atributoId = xmlHasProp(assinado, BAD_CAST "Id");
    xmlChar *id = xmlGetProp(assinado, BAD_CAST "Id");
    if (!atributoId || !id)
        throw ERUDiDFeException(
            u"Elemento \"%1\" sem o atributo Id que a assinatura referencia"_s.arg(infElement));
    const QByteArray uri = "#" + QByteArray(reinterpret_cast<const char *>(id));
    xmlAddID(nullptr, doc, id, atributoId);
    xmlFree(id);

    if (xmlNodePtr antiga = xmlSecFindChild(destino, xmlSecNodeSignature, xmlSecDSigNs)) {
        xmlUnlinkNode(antiga);
        xmlFreeNode(antiga);
    }
    const QByteArray idAssinatura = IdSignature.toUtf8();
    xmlNodePtr assinatura = xmlSecTmplSignatureCreate(
        doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id,
        idAssinatura.isEmpty() ? nullptr : x(idAssinatura));
    xmlAddChild(destino, assinatura);
    xmlNodePtr referencia = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id,
                                                            nullptr, x(uri), nullptr);
    xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformEnvelopedId);
    xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformInclC14NId);
    xmlNodePtr dadosX509 =
        xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr));
    xmlSecTmplX509DataAddCertificate(dadosX509);

    const QByteArray chavePem = certificado.chavePem;
    const QByteArray certificadoPem = certificado.certificado.toPem();
    std::unique_ptr<xmlSecKey, LiberaChave> chave(xmlSecCryptoAppKeyLoadMemory(
        reinterpret_cast<const xmlSecByte *>(chavePem.constData()), static_cast<xmlSecSize>(chavePem.size()),
        xmlSecKeyDataFormatPem, nullptr, nullptr, nullptr));
    if (!chave
        || xmlSecCryptoAppKeyCertLoadMemory(
               chave.get(), reinterpret_cast<const xmlSecByte *>(certificadoPem.constData()),
               static_cast<xmlSecSize>(certificadoPem.size()), xmlSecKeyDataFormatPem)
               < 0)
        throw ERUDiDFeException(u"Erro ao assinar: a chave do certificado não pôde ser usada"_s);

    std::unique_ptr<xmlSecDSigCtx, LiberaContexto> contexto(xmlSecDSigCtxCreate(nullptr));
    contexto->signKey = chave.release(); // the context frees it
    if (xmlSecDSigCtxSign(contexto.get(), assinatura) < 0)
        throw ERUDiDFeException(u"Erro ao assinar o elemento \"%1\""_s.arg(infElement));
    return serializa(doc, conteudo);
}

bool TDFeSSL::VerificarAssinatura(const QString &ConteudoXML, const QString &infElement,
                                  QString &MsgErro)
{
    MsgErro.clear();
    iniciaXmlSec();
    const XmlSeguro::Documento documento = XmlSeguro::le(ConteudoXML.toUtf8(), MsgErro);
    if (!documento)
        return false;
    xmlDocPtr doc = documento.get();
    xmlNodePtr assinado = procuraElemento(xmlDocGetRootElement(doc), infElement.toUtf8());
    if (!assinado) {
        MsgErro = u"Elemento \"%1\" não encontrado"_s.arg(infElement);
        return false;
    }
    xmlAttrPtr atributoId = xmlHasProp(assinado, BAD_CAST "Id");
    xmlChar *id = xmlGetProp(assinado, BAD_CAST "Id");
    if (!atributoId || !id) {
        MsgErro = u"Elemento \"%1\" sem o atributo Id"_s.arg(infElement);
        return false;
    }
    const QByteArray uri = "#" + QByteArray(reinterpret_cast<const char *>(id));
    xmlAddID(nullptr, doc, id, atributoId);
    xmlFree(id);

    xmlNodePtr assinatura =
        assinado->parent ? xmlSecFindChild(assinado->parent, xmlSecNodeSignature, xmlSecDSigNs)
                         : nullptr;
    if (!assinatura) {
        MsgErro = u"Assinatura não encontrada no XML"_s;
        return false;
    }
    // A signature over some other element would verify and still not vouch for this one.
    xmlNodePtr referencia = procuraElemento(assinatura->children, "Reference");
    xmlChar *referenciada = referencia ? xmlGetProp(referencia, BAD_CAST "URI") : nullptr;
    const bool mesmoElemento =
        referenciada && uri == reinterpret_cast<const char *>(referenciada);
    xmlFree(referenciada);
    if (!mesmoElemento) {
        MsgErro = u"A assinatura não referencia o elemento \"%1\""_s.arg(infElement);
        return false;
    }

    std::unique_ptr<xmlSecKeysMngr, LiberaGerenciador> gerenciador(xmlSecKeysMngrCreate());
    if (!gerenciador || xmlSecCryptoAppDefaultKeysMngrInit(gerenciador.get()) < 0)
        throw ERUDiDFeException(u"Não foi possível iniciar a verificação da assinatura"_s);
    std::unique_ptr<xmlSecDSigCtx, LiberaContexto> contexto(
        xmlSecDSigCtxCreate(gerenciador.get()));
    contexto->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    QStringList motivos;
    motivosXmlSec = &motivos;
    const int resultado = xmlSecDSigCtxVerify(contexto.get(), assinatura);
    motivosXmlSec = nullptr;
    if (resultado >= 0 && contexto->status == xmlSecDSigStatusSucceeded)
        return true;
    motivos.prepend(resultado < 0 ? u"Assinatura inválida: o certificado ou a estrutura da "
                                    "assinatura não pôde ser lido"_s
                                  : u"Assinatura inválida: o conteúdo não confere com a "
                                    "assinatura"_s);
    motivos.removeDuplicates();
    MsgErro = motivos.join(u"\r\n"_s);
    return false;
}

QString TDFeSSL::AssinarRSASHA1Base64(const QByteArray &pDados)
{
    const QByteArray pem = Certificado().chavePem;
    BIO *entrada = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    EVP_PKEY *chave = PEM_read_bio_PrivateKey(entrada, nullptr, nullptr, nullptr);
    BIO_free(entrada);
    EVP_MD_CTX *contexto = EVP_MD_CTX_new();
    size_t tamanho = 0;
    QByteArray assinatura;
    bool ok = chave && EVP_DigestSignInit(contexto, nullptr, EVP_sha1(), nullptr, chave) == 1
              && EVP_DigestSign(contexto, nullptr, &tamanho,
                                reinterpret_cast<const unsigned char *>(pDados.constData()),
                                size_t(pDados.size()))
                     == 1;
    if (ok) {
        assinatura.resize(qsizetype(tamanho));
        ok = EVP_DigestSign(contexto, reinterpret_cast<unsigned char *>(assinatura.data()),
                            &tamanho, reinterpret_cast<const unsigned char *>(pDados.constData()),
                            size_t(pDados.size()))
             == 1;
        assinatura.resize(qsizetype(tamanho));
    }
    EVP_MD_CTX_free(contexto);
    EVP_PKEY_free(chave);
    if (!ok)
        throw ERUDiDFeException(u"Erro ao assinar o texto com o certificado"_s);
    return QString::fromLatin1(assinatura.toBase64());
}

bool TDFeSSL::Validar(const QString &ConteudoXML, const QString &ArqSchema, QString &MsgErro)
{
    MsgErro.clear();
    xmlSchemaPtr schema = schemaCompilado(ArqSchema);
    const XmlSeguro::Documento documento = XmlSeguro::le(ConteudoXML.toUtf8(), MsgErro);
    if (!documento)
        return false;
    xmlSchemaValidCtxtPtr contexto = xmlSchemaNewValidCtxt(schema);
    TMensagens mensagens;
    xmlSchemaSetValidStructuredErrors(contexto, coletaErro,
                                      &mensagens);
    const int resultado = xmlSchemaValidateDoc(contexto, documento.get());
    xmlSchemaFreeValidCtxt(contexto);
    MsgErro = mensagens.linhas.join(u"\r\n"_s);
    if (resultado != 0 && MsgErro.isEmpty())
        MsgErro = u"Documento inválido pelo schema"_s;
    return resultado == 0;
}
