#include "tests/support/TServidorSmtpTeste.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QSslSocket>
#include <QTcpServer>

#include <future>
#include <mutex>
#include <thread>

namespace {

class TServidorSsl : public QTcpServer
{
public:
    explicit TServidorSsl(std::optional<QSslConfiguration> pTls)
        : m_tls(std::move(pTls))
    {}

protected:
    void incomingConnection(qintptr pDescritor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(pDescritor);
        if (m_tls)
            socket->setSslConfiguration(*m_tls);
        addPendingConnection(socket);
    }

private:
    std::optional<QSslConfiguration> m_tls;
};

enum class Estado { Comando, Dados, AuthPlain, AuthUsuario, AuthSenha };

} // namespace

struct TServidorSmtpTeste::Impl
{
    TOpcoesServidorSmtp opcoes;
    std::thread linha;
    QEventLoop *laco = nullptr;
    quint16 porta = 0;
    mutable std::mutex trava;
    QList<TMensagemSmtpRecebida> recebidas;
    QStringList comandos;

    void registra(const QString &pComando)
    {
        const std::lock_guard guarda(trava);
        comandos << pComando;
    }

    void atende(QSslSocket *pSocket);
    void roda(std::promise<quint16> &pPorta);
};

void TServidorSmtpTeste::Impl::roda(std::promise<quint16> &pPorta)
{
    QEventLoop lacoLocal;
    TServidorSsl servidor(opcoes.tls);
    servidor.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [this, &servidor] {
        while (QTcpSocket *socket = servidor.nextPendingConnection())
            atende(static_cast<QSslSocket *>(socket));
    });
    laco = &lacoLocal;
    pPorta.set_value(servidor.serverPort());
    lacoLocal.exec();
    laco = nullptr;
}

void TServidorSmtpTeste::Impl::atende(QSslSocket *pSocket)
{
    if (opcoes.mudo)
        return;
    struct Sessao
    {
        Estado estado = Estado::Comando;
        QByteArray buffer;
        TMensagemSmtpRecebida atual;
        QString usuario;
        QString senha;
    };
    auto sessao = std::make_shared<Sessao>();
    const auto responde = [pSocket](const QByteArray &pLinha) { pSocket->write(pLinha + "\r\n"); };
    responde("220 teste ESMTP");
    QObject::connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
    QObject::connect(pSocket, &QTcpSocket::readyRead, pSocket, [this, pSocket, sessao, responde] {
        sessao->buffer += pSocket->readAll();
        for (;;) {
            if (sessao->estado == Estado::Dados) {
                const qsizetype fim = sessao->buffer.indexOf("\r\n.\r\n");
                if (fim < 0)
                    return;
                sessao->atual.dados = sessao->buffer.left(fim + 2);
                sessao->buffer.remove(0, fim + 5);
                sessao->atual.emTls = pSocket->isEncrypted();
                sessao->atual.usuario = sessao->usuario;
                sessao->atual.senha = sessao->senha;
                {
                    const std::lock_guard guarda(trava);
                    recebidas << sessao->atual;
                }
                sessao->atual = {};
                sessao->estado = Estado::Comando;
                responde("250 OK guardada");
                continue;
            }
            const qsizetype fimLinha = sessao->buffer.indexOf("\r\n");
            if (fimLinha < 0)
                return;
            const QByteArray linha = sessao->buffer.left(fimLinha);
            sessao->buffer.remove(0, fimLinha + 2);
            const auto concluiLogin = [&] {
                if (opcoes.recusaLogin) {
                    responde("535 5.7.8 Credenciais recusadas");
                    sessao->usuario.clear();
                    sessao->senha.clear();
                } else {
                    responde("235 2.7.0 OK");
                }
                sessao->estado = Estado::Comando;
            };
            switch (sessao->estado) {
            case Estado::AuthPlain: {
                registra(QStringLiteral("***"));
                const QList<QByteArray> partes = QByteArray::fromBase64(linha).split('\0');
                sessao->usuario = QString::fromUtf8(partes.value(1));
                sessao->senha = QString::fromUtf8(partes.value(2));
                concluiLogin();
                continue;
            }
            case Estado::AuthUsuario:
                registra(QStringLiteral("***"));
                sessao->usuario = QString::fromUtf8(QByteArray::fromBase64(linha));
                sessao->estado = Estado::AuthSenha;
                responde("334 UGFzc3dvcmQ6");
                continue;
            case Estado::AuthSenha:
                registra(QStringLiteral("***"));
                sessao->senha = QString::fromUtf8(QByteArray::fromBase64(linha));
                concluiLogin();
                continue;
            default:
                break;
            }
            const QByteArray verbo = linha.left(linha.indexOf(' ') < 0 ? linha.size()
                                                                        : linha.indexOf(' '))
                                         .toUpper();
            registra(QString::fromUtf8(verbo == "AUTH" ? linha.left(10) : linha));
            const bool podeTls = opcoes.tls.has_value() && !pSocket->isEncrypted();
            if (verbo == "EHLO") {
                responde("250-teste");
                if (podeTls)
                    responde("250-STARTTLS");
                responde("250-AUTH PLAIN LOGIN");
                responde("250 8BITMIME");
            } else if (verbo == "HELO" || verbo == "RSET" || verbo == "NOOP") {
                responde("250 OK");
            } else if (verbo == "STARTTLS" && podeTls) {
                responde("220 Pronto para TLS");
                pSocket->startServerEncryption();
            } else if (verbo == "AUTH") {
                const QList<QByteArray> partes = linha.split(' ');
                const QByteArray mecanismo = partes.value(1).toUpper();
                if (mecanismo == "PLAIN" && partes.size() > 2) {
                    const QList<QByteArray> dados = QByteArray::fromBase64(partes[2]).split('\0');
                    sessao->usuario = QString::fromUtf8(dados.value(1));
                    sessao->senha = QString::fromUtf8(dados.value(2));
                    concluiLogin();
                } else if (mecanismo == "PLAIN") {
                    sessao->estado = Estado::AuthPlain;
                    responde("334 ");
                } else if (mecanismo == "LOGIN") {
                    sessao->estado = Estado::AuthUsuario;
                    responde("334 VXNlcm5hbWU6");
                } else {
                    responde("504 Mecanismo desconhecido");
                }
            } else if (verbo == "MAIL") {
                const QByteArray resto = linha.mid(linha.indexOf('<') + 1);
                sessao->atual.de = QString::fromUtf8(resto.left(resto.indexOf('>')));
                responde("250 OK");
            } else if (verbo == "RCPT") {
                const QByteArray resto = linha.mid(linha.indexOf('<') + 1);
                const QString endereco = QString::fromUtf8(resto.left(resto.indexOf('>')));
                if (!opcoes.destinatarioRecusado.isEmpty()
                    && endereco == opcoes.destinatarioRecusado) {
                    responde("550 5.1.1 Destinatario desconhecido");
                } else {
                    sessao->atual.para << endereco;
                    responde("250 OK");
                }
            } else if (verbo == "DATA") {
                sessao->estado = Estado::Dados;
                responde("354 Termine com ponto");
            } else if (verbo == "QUIT") {
                responde("221 Tchau");
                pSocket->disconnectFromHost();
                return;
            } else {
                responde("502 Comando desconhecido");
            }
        }
    });
}

TServidorSmtpTeste::TServidorSmtpTeste(TOpcoesServidorSmtp pOpcoes)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->opcoes = std::move(pOpcoes);
    std::promise<quint16> porta;
    std::future<quint16> futuro = porta.get_future();
    m_impl->linha = std::thread([this, &porta] { m_impl->roda(porta); });
    m_impl->porta = futuro.get();
}

TServidorSmtpTeste::~TServidorSmtpTeste()
{
    QMetaObject::invokeMethod(m_impl->laco, &QEventLoop::quit, Qt::QueuedConnection);
    m_impl->linha.join();
}

quint16 TServidorSmtpTeste::porta() const
{
    return m_impl->porta;
}

QList<TMensagemSmtpRecebida> TServidorSmtpTeste::recebidas() const
{
    const std::lock_guard guarda(m_impl->trava);
    return m_impl->recebidas;
}

QStringList TServidorSmtpTeste::comandos() const
{
    const std::lock_guard guarda(m_impl->trava);
    return m_impl->comandos;
}
