#pragma once
// Outgoing mail over SMTP (libcurl). With TLS the session is upgraded by STARTTLS before
// anything else is said, the server's certificate is verified and TLS 1.2 is the least
// accepted; a login is only ever sent inside TLS. Synchronous, on the calling thread.
#include "platform/EBase.h"

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

struct TConfiguracaoSmtp
{
    QString host;
    quint16 porta = 0; // 0: the protocol's default (587 with TLS, 25 without)
    bool tls = true;
    QString usuario; // empty: no login
    QString senha;
    int tempoLimiteMs = 60000; // connecting, and then the whole exchange
    // Trusted besides the system's authorities (the tests' own).
    QList<QSslCertificate> autoridadesExtras;
};

struct TAnexoSmtp
{
    QString caminho;
    QByteArray tipo = "application/octet-stream";
};

struct TMensagemSmtp
{
    QString nomeRemetente;
    QString emailRemetente;
    QStringList destinatarios;
    QString assunto;
    QString corpoHtml;
    QList<TAnexoSmtp> anexos;
};

/// The exchange failed. Conexao: the server could not be reached, refused TLS or the login;
/// Envio: it refused the message or a recipient, or the exchange broke off.
class ESmtp : public EBase
{
public:
    enum class Etapa { Conexao, Envio };
    ESmtp(Etapa pEtapa, const QString &pMensagem)
        : EBase(pMensagem)
        , m_etapa(pEtapa)
    {}
    Etapa etapa() const { return m_etapa; }

private:
    Etapa m_etapa;
};

class TSmtpTransporte
{
public:
    explicit TSmtpTransporte(TConfiguracaoSmtp pConfiguracao);

    /// The port used: the configured one, or the protocol's default.
    quint16 porta() const;
    /// Sends the message to every recipient, or raises ESmtp with the reason (never the
    /// password). A login asked without TLS is refused before connecting.
    void Envia(const TMensagemSmtp &pMensagem) const;

private:
    TConfiguracaoSmtp m_configuracao;
};
