#pragma once
// Our layer in place of Windows process creation and snapshots: programs are started with an
// argument list (never through a shell), and only processes this program started are ended.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace Processo {

struct TOpcoesExecucao
{
    /// Each block of output (standard output and error together), at most 4096 bytes.
    std::function<void(const QByteArray &)> aoLerSaida;
    /// Called once the process runs, with its id.
    std::function<void(qint64)> aoIniciar;
    /// Ends the process when it runs longer; negative: no limit.
    int tempoLimiteMs = -1;
    /// Set by another thread to end the process (looked at every 100 ms).
    const std::atomic<bool> *interromper = nullptr;
};

struct TResultadoExecucao
{
    bool iniciou = false;
    bool tempoEsgotado = false;
    bool interrompido = false;
    bool saidaNormal = false; // ended by itself, not by a signal
    int codigoSaida = -1;
};

/// Runs the program and waits for it, on the calling thread (no event loop needed). Output is
/// read while it runs, so a chatty program never blocks on a full pipe. A callback that throws
/// ends the process and the exception reaches the caller.
TResultadoExecucao executa(const QString &pPrograma, const QStringList &pArgumentos,
                           const TOpcoesExecucao &pOpcoes = {});

/// Starts the program without waiting; its id, or 0 when it cannot be started.
qint64 inicia(const QString &pPrograma, const QStringList &pArgumentos);

/// Splits a command line into program and arguments: blanks separate, double quotes group (a
/// tripled quote is a literal one), as Windows command lines are written; no shell is involved.
/// Empty when nothing is left.
QStringList separaLinhaComando(const QString &pComando);

struct TInfoProcessoSistema
{
    qint64 pid = 0;
    qint64 pidPai = 0;
    QString nome;    // executable file name, no folder
    QString caminho; // full path of the executable; empty when the system does not tell us
};

/// The running processes, as far as this user may see them.
QList<TInfoProcessoSistema> processos();
/// Full path of the process's executable; empty when it does not exist or cannot be read.
QString caminhoExecutavel(qint64 pPid);
/// True when this program started the process (directly or through one it started).
bool foiIniciadoPorNos(qint64 pPid);
/// Ends the process at once when this program started it; false otherwise or on failure.
bool encerra(qint64 pPid);
/// Ends the process and every process it started, when this program started it.
void encerraArvore(qint64 pPid);

} // namespace Processo
