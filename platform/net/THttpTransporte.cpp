#include "platform/net/THttpTransporte.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool mesmaOrigem(const QUrl &pA, const QUrl &pB)
{
    return pA.scheme().compare(pB.scheme(), Qt::CaseInsensitive) == 0
           && pA.host().compare(pB.host(), Qt::CaseInsensitive) == 0
           && pA.port(pA.scheme() == u"https"_s ? 443 : 80)
                  == pB.port(pB.scheme() == u"https"_s ? 443 : 80);
}

bool ehCredencial(const QByteArray &pCabecalho)
{
    const QByteArray nome = pCabecalho.toLower();
    return nome == "authorization" || nome == "cookie";
}

bool ehRedirecionamento(int pStatus)
{
    return pStatus == 301 || pStatus == 302 || pStatus == 303 || pStatus == 307 || pStatus == 308;
}

struct TPasso
{
    QByteArray metodo;
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    QByteArray corpo;
    bool comCredenciais = true;
};

QNetworkRequest montaRequisicao(const TPasso &pPasso, const TConfiguracaoHttp &pConfiguracao)
{
    QNetworkRequest requisicao(pPasso.url);
    requisicao.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                            QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[nome, valor] : pPasso.cabecalhos)
        if (pPasso.comCredenciais || !ehCredencial(nome))
            requisicao.setRawHeader(nome, valor);
    if (pPasso.url.scheme() == u"https"_s) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!pConfiguracao.autoridadesExtras.isEmpty())
            ssl.addCaCertificates(pConfiguracao.autoridadesExtras);
        if (pPasso.comCredenciais && !pConfiguracao.certificadoCliente.isNull()) {
            ssl.setLocalCertificate(pConfiguracao.certificadoCliente);
            ssl.setPrivateKey(pConfiguracao.chaveCliente);
            if (!pConfiguracao.cadeiaCliente.isEmpty())
                ssl.setLocalCertificateChain(
                    QList<QSslCertificate>{pConfiguracao.certificadoCliente}
                    + pConfiguracao.cadeiaCliente);
        }
        requisicao.setSslConfiguration(ssl);
    }
    return requisicao;
}

} // namespace

THttpTransporte::THttpTransporte()
    : THttpTransporte(TConfiguracaoHttp())
{}

THttpTransporte::THttpTransporte(TConfiguracaoHttp pConfiguracao)
    : m_configuracao(std::move(pConfiguracao))
{}

TRespostaHttp THttpTransporte::Executa(const TRequisicaoHttp &pRequisicao) const
{
    if (!pRequisicao.url.isValid() || pRequisicao.url.host().isEmpty())
        // Without user and password, which the message must not show.
        throw EHttp(
            u"Endereço inválido (%1)"_s.arg(pRequisicao.url.toString(QUrl::RemoveUserInfo)));

    QNetworkAccessManager gerente;
    if (m_configuracao.proxy) {
        const TProxyHttp &proxy = *m_configuracao.proxy;
        gerente.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host, proxy.porta,
                                       proxy.usuario, proxy.senha));
    }
    const QDeadlineTimer prazo(m_configuracao.tempoLimiteMs);
    TPasso passo{pRequisicao.metodo, pRequisicao.url, pRequisicao.cabecalhos, pRequisicao.corpo};
    for (int saltos = 0;; ++saltos) {
        std::unique_ptr<QNetworkReply> resposta(gerente.sendCustomRequest(
            montaRequisicao(passo, m_configuracao), passo.metodo, passo.corpo));
        QEventLoop espera;
        QTimer relogio;
        relogio.setSingleShot(true);
        bool esgotou = false;
        QObject::connect(resposta.get(), &QNetworkReply::finished, &espera, &QEventLoop::quit);
        QObject::connect(&relogio, &QTimer::timeout, &espera, [&] {
            esgotou = true;
            resposta->abort();
        });
        if (!resposta->isFinished()) {
            relogio.start(std::max<qint64>(0, prazo.remainingTime()));
            espera.exec();
        }
        if (esgotou)
            throw EHttpTempoEsgotado(u"Tempo limite de %1 ms esgotado em %2"_s
                                         .arg(m_configuracao.tempoLimiteMs)
                                         .arg(passo.url.toString(QUrl::RemoveUserInfo)));
        const QVariant status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            throw EHttp(resposta->errorString());

        TRespostaHttp retorno{status.toInt(), resposta->rawHeader("Content-Type"),
                              resposta->readAll(), passo.url};
        const QByteArray destino = resposta->rawHeader("Location");
        if (!ehRedirecionamento(retorno.status) || destino.isEmpty()
            || saltos >= m_configuracao.maxRedirecionamentos)
            return retorno;
        const QUrl proxima = passo.url.resolved(QUrl::fromEncoded(destino));
        if (!proxima.isValid() || (proxima.scheme() != u"https"_s && proxima.scheme() != u"http"_s)
            || (passo.url.scheme() == u"https"_s && proxima.scheme() != u"https"_s))
            return retorno; // never step down from https
        if (!mesmaOrigem(proxima, pRequisicao.url))
            passo.comCredenciais = false; // and stays off, also on a way back
        if (retorno.status == 303
            || ((retorno.status == 301 || retorno.status == 302) && passo.metodo == "POST")) {
            passo.metodo = "GET";
            passo.corpo.clear();
            passo.cabecalhos.removeIf([](const auto &pCabecalho) {
                return pCabecalho.first.toLower() == "content-type";
            });
        }
        passo.url = proxima;
    }
}
