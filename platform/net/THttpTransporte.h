#pragma once
// The one HTTP(S) transport of the program (SOAP, REST, downloads) over Qt Network.
// Synchronous: each call runs its own network manager and event loop on the calling thread, so
// worker threads may call it as well as the user-interface thread.
#include "platform/EBase.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>

#include <optional>

struct TProxyHttp
{
    QString host;
    quint16 porta = 0;
    QString usuario;
    QString senha;
};

struct TConfiguracaoHttp
{
    int tempoLimiteMs = 30000; // the whole call, redirects included
    int maxRedirecionamentos = 5;
    std::optional<TProxyHttp> proxy; // none: the application's proxy setting
    // Client certificate, presented only to the host first asked.
    QSslCertificate certificadoCliente;
    QSslKey chaveCliente;
    QList<QSslCertificate> cadeiaCliente;
    // Trusted besides the system's authorities (a private authority, the tests' own).
    QList<QSslCertificate> autoridadesExtras;
};

struct TRequisicaoHttp
{
    QByteArray metodo = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    QByteArray corpo;
};

struct TRespostaHttp
{
    int status = 0;
    QByteArray tipoConteudo; // the Content-Type header as received
    QByteArray corpo;
    QUrl url; // where the answer came from, after redirects
};

/// The request could not be completed: no connection, time-out, refused certificate.
class EHttp : public EBase
{
public:
    using EBase::EBase;
};

/// The answer did not arrive within the time limit.
class EHttpTempoEsgotado : public EHttp
{
public:
    using EHttp::EHttp;
};

class THttpTransporte
{
public:
    THttpTransporte();
    explicit THttpTransporte(TConfiguracaoHttp pConfiguracao);

    /// Any HTTP status is an answer; only a failed exchange throws EHttp. Redirects are followed
    /// up to the limit; a redirect to another scheme, host or port drops the Authorization and
    /// Cookie headers and the client certificate, and one from https to http is not followed.
    TRespostaHttp Executa(const TRequisicaoHttp &pRequisicao) const;

private:
    TConfiguracaoHttp m_configuracao;
};
