#pragma once
// Processes started and looked up by the program (class methods).
#include <QString>
#include <QtGlobal>

namespace UClassFuncoes::TFuncoes {

/// Starts a command line without waiting (split at blanks, double quotes grouping; never
/// through a shell); the new process's id, or 0 when it cannot be started.
qint64 CriaProcesso(const QString &pCommand);
/// This program's id while one of its windows is active; 0 when another program has the
/// foreground (the system does not tell us which).
qint64 RetornaIdProcesso();
/// True when a running process has the id and its executable file name contains pExeName,
/// ignoring case; false for a negative id.
bool ProcessoExiste(const QString &pExeName, qint64 pIDProcesso);
/// Ends at once every process this program started whose executable file name equals pNomeExe,
/// ignoring case.
void FinalizaProcesso(const QString &pNomeExe);
/// The first of this program's top-level windows when pId is this program; 0 otherwise.
quintptr GetHWNDFromPID(qint64 pId);
/// Restores one of this program's windows and brings it forward; other handles are ignored.
void SetaFocoProcessoExterno(quintptr pHandle);

} // namespace UClassFuncoes::TFuncoes
