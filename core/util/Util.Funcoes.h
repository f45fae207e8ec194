#pragma once
// Unit Util.Funcoes: the utility singleton. Its methods are implemented per topic in
// Util.Funcoes.<Topico>.cpp.
#include "core/util/Util.Enum.h"
#include "core/util/Util.Propriedades.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Util::Funcoes {

/// Shape of the difference list of `TFuncoes::ComparaObjetos`.
enum TModeloLista { mlLog = 0, mlTratar = 1 };

/// What the system tells of a started process (here only its id).
struct TProcessInformation
{
    qint64 dwProcessId = 0;
};

/// A command started by ExecComando or ExecComandoECapturaSaida that has not finished.
struct TInfoProcesso_ExecComando
{
    QString ProcessName; // full path of the program's executable
    TProcessInformation ProcessInfo;
    std::shared_ptr<std::atomic<bool>> Encerrar; // set to end it; its runner ends and reaps it
};

/// Receives each block of a command's console output.
using TCallBackSaida_ExecComando = std::function<void(const QString &pTexto)>;

/// Property names split by kind; both absent when the object is missing or publishes nothing.
struct TPropriedades
{
    std::optional<QStringList> Simples;
    std::optional<QStringList> Classes; // object-typed: sub-objects and lists of models
};

class TFuncoes
{
public:
    /// The one instance, made on first use (thread-safe) and kept until the process ends.
    static TFuncoes &get();

    TFuncoes(const TFuncoes &) = delete;
    TFuncoes &operator=(const TFuncoes &) = delete;

    // Property access by name and object copying.
    void PreenchePropriedade(TObjeto pObjeto, const QString &pPropertyName,
                             const QVariant &pValue) const;
    QVariant ValorPropriedade(TObjetoConst pObjeto, const QString &pPropertyName) const;
    /// Names of the properties that are not object-typed; none when the object is missing or
    /// publishes nothing, empty when all of them are object-typed.
    std::optional<QStringList> RetornaListaPropriedades(TObjetoConst pObjeto) const;
    TPropriedades RetornaListaPropriedadesDivididas(TObjetoConst pObjeto) const;
    QVariant CopiaObjeto(TObjetoConst pObj) const;
    template <TModelo T>
    T CopiaObjeto(const T &pObj) const
    {
        return Propriedades::copia(pObj);
    }
    /// Copies `pObj1` into `pObj2` (sub-objects as new deep copies; a list gets copies of the
    /// source's elements appended). Nothing unless both are present and of the same type.
    void CopiaObjeto(TObjetoConst pObj1, TObjeto pObj2) const;
    /// Differences from `pObj1` (old) to `pObj2` (new); none when equal, the same object,
    /// missing or of different types. `mlLog`: "Nome: De antigo para novo" lines, sub-objects'
    /// lines inline; `mlTratar`: one entry per property with the old and new values, or with the
    /// sub-object's own entries in `Sub`.
    std::optional<std::vector<TDiferenca>> ComparaObjetos(TObjetoConst pObj1, TObjetoConst pObj2,
                                                          TModeloLista pModeloLista) const;

    // Processes, commands and services.
    /// Runs a command line (split at blanks, double quotes grouping; never through a shell) and
    /// waits; true when it ended with exit code 0. False when new commands are refused, when it
    /// cannot be started, or for any other end.
    bool ExecComando(const QString &pComando);
    /// The same with the console output (standard output and error) handed, block by block, to
    /// the callback and written to the file when its trimmed path is not empty. A file that
    /// cannot be created throws before the command starts; a callback that throws ends the
    /// command and the exception reaches the caller.
    bool ExecComandoECapturaSaida(const QString &pComando,
                                  const TCallBackSaida_ExecComando &pCallBackSaida_ExecComando,
                                  const QString &pCaminhoArquivoSaida_ExecComando);
    /// Ends every running command of the list, then refuses new ones for the given seconds on
    /// the calling thread (negative: no refusal).
    void FinalizarProcessos_ExecComando(int pSegundosBloqueioNovosProcessos_ExecComando);
    /// Number of commands running now.
    qsizetype QuantidadeProcessos_ExecComando() const;
    /// Starts a command line without waiting; its id, or 0.
    qint64 CriaProcesso(const QString &pCommand) const;
    /// Full path of the process's executable; empty when there is none.
    QString RetornaNomeProcessoDoProcessInformation(const TProcessInformation &pProcessInformation) const;
    QString RetornaNomeProcessoDoPID(quint32 pProcessID) const;
    QString RetornaNomeProcessoDoPID(qint32 pProcessID) const;
    /// How many running processes have this executable file name, ignoring case.
    int QuantidaProcessoRodando(const QString &pNome) const;
    bool ProcessoExiste(const QString &pExeName, qint64 pIDProcesso) const;
    /// End the process (and the processes it started) by name or id, only when this program
    /// started it; nothing is reported.
    void FinalizarProcessoPeloNome(const QString &pNomeProcesso) const;
    void FinalizarProcessoPeloPID(qint64 pProcessID) const;
    /// Only this program's own windows can be found and brought forward.
    quintptr GetHWNDFromPID(qint64 pId) const;
    void SetaFocoProcessoExterno(quintptr pHandle) const;
    /// Services are systemd units; starting and stopping need the rights systemd asks for.
    bool IniciarServico(const QString &pNomeServico) const;
    bool PararServico(const QString &pNomeServico) const;
    Util::Enum::TStatusServico VerificaServico(const QString &pNomeServico) const;

    // Date and time entry completion.
    /// Completes a typed date (the digits alone are accepted: "05042023"). Throws "Período
    /// inválido." and the text for a single year digit left, "Data inválida." when the result is
    /// no date; a text with nothing typed comes back unchecked.
    QString CompletaData(const QString &pData, int pAnoBase) const;
    /// Completes a time to "hh:mm:ss" with the current minute and second; throws "Hora
    /// inválida." when it is no time. A text with nothing typed comes back unchecked.
    QString CompletaHora(const QString &pHora) const;
    /// 0 "Domingo" to 6 "Sábado"; "Indefinido" otherwise.
    QString retornaDescricaoDiaSemana(int pDia) const;

private:
    TFuncoes() = default;

    bool executaRegistrado(const QString &pComando,
                           const std::function<void(const QByteArray &)> &pAoLerSaida);

    mutable std::mutex vTravaProcessos_ExecComando;
    std::list<TInfoProcesso_ExecComando> vInfoProcessos_ExecComando;
    std::atomic<bool> vBloqueiaNovosProcessos_ExecComando{false};
};

} // namespace Util::Funcoes
