#include "tests/support/TServidorHttpTeste.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QByteArray textoDoStatus(int pStatus)
{
    switch (pStatus) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// A whole request in pBuffer: head, and as many body bytes as Content-Length says.
std::optional<TRequisicaoRecebida> leRequisicao(const QByteArray &pBuffer)
{
    const qsizetype fimCabecalho = pBuffer.indexOf("\r\n\r\n");
    if (fimCabecalho < 0)
        return std::nullopt;
    const QList<QByteArray> linhas = pBuffer.left(fimCabecalho).split('\n');
    const QList<QByteArray> inicio = linhas.value(0).trimmed().split(' ');
    TRequisicaoRecebida requisicao;
    requisicao.metodo = inicio.value(0);
    requisicao.caminho = inicio.value(1);
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const qsizetype doisPontos = linhas[i].indexOf(':');
        if (doisPontos > 0)
            requisicao.cabecalhos.insert(linhas[i].left(doisPontos).trimmed().toLower(),
                                         linhas[i].mid(doisPontos + 1).trimmed());
    }
    const qsizetype tamanho = requisicao.cabecalhos.value("content-length", "0").toLongLong();
    if (pBuffer.size() < fimCabecalho + 4 + tamanho)
        return std::nullopt;
    requisicao.corpo = pBuffer.mid(fimCabecalho + 4, tamanho);
    return requisicao;
}

} // namespace

TServidorHttpTeste::TServidorHttpTeste()
    : m_servidor(std::make_unique<QTcpServer>())
{
    escuta();
}

TServidorHttpTeste::TServidorHttpTeste(const QSslConfiguration &pTls)
    : m_tls(true)
{
    auto servidor = std::make_unique<QSslServer>();
    servidor->setSslConfiguration(pTls);
    servidor->setHandshakeTimeout(5000);
    m_servidor = std::move(servidor);
    escuta();
}

void TServidorHttpTeste::escuta()
{
    if (!m_servidor->listen(QHostAddress::LocalHost, 0))
        ADD_FAILURE() << "servidor de teste sem porta: " << m_servidor->errorString().toStdString();
    const auto atendePendentes = [this] {
        while (QTcpSocket *socket = m_servidor->nextPendingConnection())
            atende(socket);
    };
    QObject::connect(m_servidor.get(), &QTcpServer::pendingConnectionAvailable, m_servidor.get(),
                     atendePendentes);
}

TServidorHttpTeste::~TServidorHttpTeste() = default;

void TServidorHttpTeste::responde(const QByteArray &pCaminho, const TRespostaTeste &pResposta)
{
    m_respostas.insert(pCaminho, pResposta);
}

QUrl TServidorHttpTeste::url(const QString &pCaminho) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(porta())
                    .arg(pCaminho));
}

quint16 TServidorHttpTeste::porta() const
{
    return m_servidor->serverPort();
}

bool TServidorHttpTeste::aguardaRequisicoes(int pQuantidade, int pLimiteMs)
{
    const QDeadlineTimer prazo(pLimiteMs);
    while (m_recebidas.size() < pQuantidade && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_recebidas.size() >= pQuantidade;
}

quint16 TServidorHttpTeste::portaFechada()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = servidor.serverPort();
    servidor.close();
    return porta;
}

void TServidorHttpTeste::atende(QTcpSocket *pSocket)
{
    QObject::connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
    QObject::connect(pSocket, &QTcpSocket::readyRead, pSocket, [this, pSocket] {
        pSocket->setProperty("buffer",
                             pSocket->property("buffer").toByteArray() + pSocket->readAll());
        const auto requisicao = leRequisicao(pSocket->property("buffer").toByteArray());
        if (!requisicao)
            return;
        pSocket->setProperty("buffer", QByteArray());
        m_recebidas.append(*requisicao);
        if (auto *ssl = qobject_cast<QSslSocket *>(pSocket);
            ssl && !ssl->peerCertificate().isNull())
            m_recebidas.last().certificadoCliente =
                ssl->peerCertificate().subjectInfo(QSslCertificate::CommonName).value(0);
        const QByteArray caminho = requisicao->caminho.split('?').value(0);
        TRespostaTeste resposta =
            m_respostas.value(caminho, TRespostaTeste{404, "text/plain", "não encontrado", {}, 0});
        QByteArray texto =
            "HTTP/1.1 " + QByteArray::number(resposta.status) + ' ' + textoDoStatus(resposta.status)
            + "\r\nContent-Type: " + resposta.tipoConteudo + "\r\nContent-Length: "
            + QByteArray::number(resposta.corpo.size()) + "\r\nConnection: close\r\n";
        for (const auto &[nome, valor] : resposta.cabecalhos)
            texto += nome + ": " + valor + "\r\n";
        texto += "\r\n" + resposta.corpo;
        QTimer::singleShot(resposta.atrasoMs, pSocket, [pSocket, texto] {
            pSocket->write(texto);
            pSocket->disconnectFromHost();
        });
    });
}
