#pragma once
// A small HTTP server on 127.0.0.1 for tests of web-service clients: the test says what each
// path answers and reads back what was received. It runs on the thread that created it, so that
// thread's event loop must run while a request waits (a synchronous call on that thread runs one).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <memory>
#include <optional>

class QTcpSocket;

struct TRequisicaoRecebida
{
    QByteArray metodo;
    QByteArray caminho;                      // with the query string
    QMap<QByteArray, QByteArray> cabecalhos; // names in lower case
    QByteArray corpo;
    QString certificadoCliente; // common name of the client's certificate, over TLS
};

struct TRespostaTeste
{
    int status = 200;
    QByteArray tipoConteudo = "text/plain";
    QByteArray corpo;
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    int atrasoMs = 0; // the answer waits this long before it is sent
};

class TServidorHttpTeste
{
public:
    TServidorHttpTeste();
    /// Over TLS, with the server certificate (and client checks) of the configuration.
    explicit TServidorHttpTeste(const QSslConfiguration &pTls);
    ~TServidorHttpTeste();

    /// What a path (without the query string) answers; other paths answer 404.
    void responde(const QByteArray &pCaminho, const TRespostaTeste &pResposta);
    QUrl url(const QString &pCaminho = QStringLiteral("/")) const;
    quint16 porta() const;
    const QList<TRequisicaoRecebida> &recebidas() const { return m_recebidas; }
    /// Runs the event loop until pQuantidade requests arrived or pLimiteMs passed.
    bool aguardaRequisicoes(int pQuantidade, int pLimiteMs = 5000);

    /// A port of 127.0.0.1 where nothing listens.
    static quint16 portaFechada();

private:
    void atende(QTcpSocket *pSocket);

    void escuta();

    std::unique_ptr<QTcpServer> m_servidor;
    bool m_tls = false;
    QHash<QByteArray, TRespostaTeste> m_respostas;
    QList<TRequisicaoRecebida> m_recebidas;
};
