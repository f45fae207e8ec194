#pragma once
// A certificate authority made at test time, and certificates it signs, for TLS fakes on
// 127.0.0.1. Nothing is read from or written to disk.
#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>

#include <memory>

struct TCertificadoTeste
{
    QSslCertificate certificado;
    QSslKey chave;
};

class TAutoridadeTeste
{
public:
    TAutoridadeTeste();
    ~TAutoridadeTeste();

    const QSslCertificate &certificado() const { return m_certificado; }
    /// A server certificate for 127.0.0.1 and localhost.
    TCertificadoTeste emiteServidor() const;
    /// A client certificate with the given common name.
    TCertificadoTeste emiteCliente(const QByteArray &pNome) const;
    /// The certificate authority as PEM, for outside verifiers.
    QByteArray pemAutoridade() const;
    /// A PKCS#12 file with an RSA key (2048 bits) and its certificate, as the fiscal
    /// signatures use: modern (AES-256, SHA-256 MAC) or, with pLegado, as older tools wrote
    /// them (RC2-40 and 3DES, SHA-1 MAC).
    QByteArray emitePkcs12(const QByteArray &pNome, const QByteArray &pSenha, bool pLegado) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    QSslCertificate m_certificado;
};
