#pragma once
// A small SMTP server on 127.0.0.1 for tests of mail sending. It runs on a thread of its own,
// because the mail client blocks the thread that sends. With a TLS configuration it offers
// STARTTLS and takes logins only after it.
#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct TMensagemSmtpRecebida
{
    QString de;
    QStringList para;
    QByteArray dados; // the message as sent after DATA, without the final dot
    bool emTls = false;
    QString usuario; // the login given in this session, empty without one
    QString senha;
};

struct TOpcoesServidorSmtp
{
    std::optional<QSslConfiguration> tls;
    bool recusaLogin = false;        // answers 535 to AUTH
    QString destinatarioRecusado;    // answers 550 to RCPT of this address
    bool mudo = false;               // accepts connections and never greets
};

class TServidorSmtpTeste
{
public:
    explicit TServidorSmtpTeste(TOpcoesServidorSmtp pOpcoes = {});
    ~TServidorSmtpTeste();

    quint16 porta() const;
    QList<TMensagemSmtpRecebida> recebidas() const;
    /// Every command line received, AUTH data lines shown as "***".
    QStringList comandos() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
