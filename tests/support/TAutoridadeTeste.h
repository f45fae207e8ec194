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

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    QSslCertificate m_certificado;
};
