#pragma once
// Signing and schema checks of the fiscal documents: an enveloped XML signature (RSA-SHA1,
// Canonical XML 1.0) made in process with the configured PKCS#12 certificate, and validation
// against the official XSD files, each compiled once per run.
#include "platform/CertificadoPkcs12.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

/// Called before signing; may change the text to be signed.
using TDFeSSLAntesDeAssinar = std::function<void(
    QString &ConteudoXML, const QString &docElement, const QString &infElement,
    const QString &SignatureNode, const QString &SelectionNamespaces, const QString &IdSignature)>;

class TDFeSSL
{
public:
    TDFeSSL();
    ~TDFeSSL();

    QString ArquivoPFX;  // read when DadosPFX is empty
    QByteArray DadosPFX;
    QString Senha;       // never logged, shown or stored
    TDFeSSLAntesDeAssinar OnAntesDeAssinar;

    /// Reads the certificate (again); raises ECertificado with a clear text on failure.
    void CarregarCertificado();
    /// The certificate, read on first use.
    const TCertificadoPkcs12 &Certificado();
    QDateTime CertDataVenc();

    /// Signs the element infElement (by its Id attribute) and puts the Signature inside
    /// docElement (the signed element's parent when empty), replacing one already there.
    /// Raises ERUDiDFeException when the text or the elements are wrong.
    QString Assinar(const QString &ConteudoXML, const QString &docElement,
                    const QString &infElement, const QString &IdSignature = {});
    /// True when the Signature beside the element infElement references that element (by its
    /// Id) and the digest and the signature value hold under the key of the certificate it
    /// carries; otherwise the reasons, one per line, in MsgErro. The certificate's chain is not
    /// judged here.
    static bool VerificarAssinatura(const QString &ConteudoXML, const QString &infElement,
                                    QString &MsgErro);
    /// RSA with SHA-1 over the bytes, in Base64.
    QString AssinarRSASHA1Base64(const QByteArray &pDados);

    /// True when the text is valid against the schema file; otherwise the libxml2 messages, one
    /// per line, in MsgErro. A schema file that cannot be read raises ERUDiDFeException.
    static bool Validar(const QString &ConteudoXML, const QString &ArqSchema, QString &MsgErro);

private:
    std::optional<TCertificadoPkcs12> m_certificado;
};
