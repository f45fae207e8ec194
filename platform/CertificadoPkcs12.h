#pragma once
// Reading of PKCS#12 (.pfx) certificate files: the key, its certificate and the chain. Old files
// (RC2 or 3DES with a SHA-1 MAC, as older tools and authorities issue them) are read too.
#include "platform/EBase.h"

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

/// A certificate file that cannot be read; the text never carries the password.
class ECertificado : public EBase
{
public:
    using EBase::EBase;
};

struct TCertificadoPkcs12
{
    QSslKey chave;              // kept in memory only
    QByteArray chavePem;        // the same key as PEM, for the signing library
    QSslCertificate certificado;
    QList<QSslCertificate> cadeia;
};

namespace CertificadoPkcs12 {

/// Raises ECertificado "Senha do certificado digital incorreta." for a wrong password and
/// "Arquivo de certificado digital inválido ou corrompido." for data that is no PKCS#12.
TCertificadoPkcs12 carrega(const QByteArray &pDados, const QString &pSenha);
/// The same from a file; a missing file raises ECertificado naming it.
TCertificadoPkcs12 carregaArquivo(const QString &pCaminho, const QString &pSenha);

} // namespace CertificadoPkcs12
