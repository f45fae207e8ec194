#include "platform/Processo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace Qt::StringLiterals;

namespace Processo {

namespace {

constexpr qsizetype TamanhoBloco = 4096;
constexpr int PassoEsperaMs = 100;

struct TDescritor
{
    int fd = -1;
    explicit TDescritor(int pFd = -1)
        : fd(pFd)
    {}
    TDescritor(const TDescritor &) = delete;
    TDescritor &operator=(const TDescritor &) = delete;
    ~TDescritor() { fecha(); }
    void fecha()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

struct TEstadoProc
{
    qint64 pidPai = 0;
    quint64 inicio = 0; // start time in clock ticks since boot: tells a reused id apart
    bool zumbi = false; // ended, waiting for its parent to collect it
    QString nome;
};

std::optional<TEstadoProc> leStat(qint64 pPid)
{
    QFile arquivo(u"/proc/%1/stat"_s.arg(pPid));
    if (!arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray linha = arquivo.readAll();
    const qsizetype abre = linha.indexOf('(');
    const qsizetype fecha = linha.lastIndexOf(')');
    if (abre < 0 || fecha < abre)
        return std::nullopt;
    const QList<QByteArray> campos = linha.mid(fecha + 2).split(' ');
    if (campos.size() < 20)
        return std::nullopt;
    TEstadoProc estado;
    estado.nome = QString::fromUtf8(linha.mid(abre + 1, fecha - abre - 1));
    estado.zumbi = campos.at(0) == "Z";
    estado.pidPai = campos.at(1).toLongLong();
    estado.inicio = campos.at(19).toULongLong();
    return estado;
}

// Processes started detached leave our tree; they are known by id and start time.
std::mutex travaIniciados;
std::set<std::pair<qint64, quint64>> iniciados;

void registraIniciado(qint64 pPid)
{
    if (const auto estado = leStat(pPid)) {
        const std::lock_guard trava(travaIniciados);
        iniciados.emplace(pPid, estado->inicio);
    }
}

void esvaziaDescritor(int pFd, const TOpcoesExecucao &pOpcoes)
{
    char bloco[TamanhoBloco];
    for (;;) {
        const ssize_t lidos = ::read(pFd, bloco, sizeof bloco);
        if (lidos <= 0)
            return;
        if (pOpcoes.aoLerSaida)
            pOpcoes.aoLerSaida(QByteArray(bloco, lidos));
    }
}

// Kills and reaps the child when the runner leaves early (time-out, interruption, exception).
struct TFilho
{
    pid_t pid = 0;
    bool colhido = false;
    int status = 0;
    TFilho() = default;
    TFilho(const TFilho &) = delete;
    TFilho &operator=(const TFilho &) = delete;
    ~TFilho()
    {
        if (pid > 0 && !colhido) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
    bool terminou()
    {
        if (colhido)
            return true;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        colhido = r == pid || (r < 0 && errno == ECHILD);
        return colhido;
    }
    void mata()
    {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        colhido = true;
    }
};

} // namespace

TResultadoExecucao executa(const QString &pPrograma, const QStringList &pArgumentos,
                           const TOpcoesExecucao &pOpcoes)
{
    TResultadoExecucao resultado;
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0)
        return resultado;
    TDescritor leitura(tubo[0]);
    TDescritor escrita(tubo[1]);

    const QString programa =
        pPrograma.contains(u'/') ? pPrograma : QStandardPaths::findExecutable(pPrograma);
    if (programa.isEmpty())
        return resultado;
    const QByteArray caminho = QFile::encodeName(programa);
    QList<QByteArray> args{QFile::encodeName(pPrograma)};
    for (const QString &argumento : pArgumentos)
        args.append(argumento.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argumento : args)
        argv.push_back(argumento.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&acoes, escrita.fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&acoes, escrita.fd, STDERR_FILENO);
    TFilho filho;
    const int erro =
        ::posix_spawn(&filho.pid, caminho.constData(), &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    escrita.fecha();
    if (erro != 0) {
        filho.pid = 0;
        return resultado;
    }
    resultado.iniciou = true;
    if (pOpcoes.aoIniciar)
        pOpcoes.aoIniciar(filho.pid);

    QElapsedTimer relogio;
    relogio.start();
    ::fcntl(leitura.fd, F_SETFL, O_NONBLOCK);
    bool fimDaSaida = false;
    for (;;) {
        if (fimDaSaida) {
            ::usleep(PassoEsperaMs * 1000);
        } else {
            pollfd espera{leitura.fd, POLLIN, 0};
            if (::poll(&espera, 1, PassoEsperaMs) > 0) {
                char bloco[TamanhoBloco];
                const ssize_t lidos = ::read(leitura.fd, bloco, sizeof bloco);
                if (lidos > 0 && pOpcoes.aoLerSaida)
                    pOpcoes.aoLerSaida(QByteArray(bloco, lidos));
                fimDaSaida = lidos == 0 || (lidos < 0 && errno != EAGAIN && errno != EINTR);
            }
        }
        if (pOpcoes.interromper && pOpcoes.interromper->load()) {
            resultado.interrompido = true;
            filho.mata();
            return resultado;
        }
        if (pOpcoes.tempoLimiteMs >= 0 && relogio.elapsed() > pOpcoes.tempoLimiteMs) {
            resultado.tempoEsgotado = true;
            filho.mata();
            return resultado;
        }
        if (filho.terminou()) {
            // What is left in the pipe is read once more; a child of the program that keeps
            // the pipe open does not hold us.
            if (!fimDaSaida)
                esvaziaDescritor(leitura.fd, pOpcoes);
            break;
        }
    }
    resultado.saidaNormal = WIFEXITED(filho.status);
    resultado.codigoSaida = resultado.saidaNormal ? WEXITSTATUS(filho.status) : -1;
    return resultado;
}

qint64 inicia(const QString &pPrograma, const QStringList &pArgumentos)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(pPrograma, pArgumentos, QString(), &pid))
        return 0;
    registraIniciado(pid);
    return pid;
}

QStringList separaLinhaComando(const QString &pComando)
{
    return QProcess::splitCommand(pComando);
}

QString caminhoExecutavel(qint64 pPid)
{
    if (pPid <= 0)
        return {};
    QString caminho = QFile::symLinkTarget(u"/proc/%1/exe"_s.arg(pPid));
    const QString apagado = u" (deleted)"_s;
    if (caminho.endsWith(apagado))
        caminho.chop(apagado.size());
    return caminho;
}

QList<TInfoProcessoSistema> processos()
{
    QList<TInfoProcessoSistema> lista;
    const QStringList entradas = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entrada : entradas) {
        bool ok = false;
        const qint64 pid = entrada.toLongLong(&ok);
        if (!ok)
            continue;
        const auto estado = leStat(pid);
        if (!estado || estado->zumbi)
            continue; // ended
        TInfoProcessoSistema info;
        info.pid = pid;
        info.pidPai = estado->pidPai;
        info.caminho = caminhoExecutavel(pid);
        // The kernel keeps only 15 characters of the name; the executable tells the whole.
        info.nome = info.caminho.isEmpty() ? estado->nome : QFileInfo(info.caminho).fileName();
        lista.append(info);
    }
    return lista;
}

bool foiIniciadoPorNos(qint64 pPid)
{
    const qint64 nosso = ::getpid();
    if (pPid <= 0 || pPid == nosso)
        return false;
    const auto estado = leStat(pPid);
    if (!estado)
        return false;
    {
        const std::lock_guard trava(travaIniciados);
        if (iniciados.count({pPid, estado->inicio}))
            return true;
    }
    qint64 pai = estado->pidPai;
    for (int nivel = 0; pai > 1 && nivel < 64; ++nivel) {
        if (pai == nosso)
            return true;
        const auto estadoPai = leStat(pai);
        if (!estadoPai)
            return false;
        pai = estadoPai->pidPai;
    }
    return false;
}

bool encerra(qint64 pPid)
{
    if (!foiIniciadoPorNos(pPid))
        return false;
    return ::kill(static_cast<pid_t>(pPid), SIGKILL) == 0;
}

void encerraArvore(qint64 pPid)
{
    if (!foiIniciadoPorNos(pPid))
        return;
    // Children first are listed before the parent dies and they move to another parent.
    const QList<TInfoProcessoSistema> todos = processos();
    QList<qint64> arvore{pPid};
    for (qsizetype i = 0; i < arvore.size(); ++i)
        for (const TInfoProcessoSistema &info : todos)
            if (info.pidPai == arvore.at(i) && !arvore.contains(info.pid))
                arvore.append(info.pid);
    for (const qint64 pid : arvore)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

} // namespace Processo
