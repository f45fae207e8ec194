#pragma once
// Machine facts, network checks and file helpers (class methods). Windows facts have their
// nearest Linux answer, as each routine says.
#include <QString>
#include <QStringList>

namespace UClassFuncoes::TFuncoes {

enum TTipoRecurso { tpTXT = 0, tpEXE = 1, tpDLL = 2, tpOUTROS = 3 };

/// There is no Windows build on Linux: the missing build number raises EConvertError, as a
/// missing registry value does.
bool VerificaBuildWindows(int pNumeroBuild);
/// The host name's first label, as Windows reports the computer name (up to 15 characters;
/// empty when longer or unknown).
QString NomeComputador();
/// The machine identifier as 8 upper-case hexadecimal digits: the first 8 of the operating
/// system's machine id (/etc/machine-id, else /var/lib/dbus/machine-id), or of the setting
/// TARNOVELISK_ID_MAQUINA when given. Stable from run to run; empty when none can be read.
QString SerialNumHd();

/// True when a network connection is configured; otherwise raises the no-internet message
/// when `pMostraMsg`, else false.
bool conectadoInternet(bool pMostraMsg);
/// Prefixes "http://" when the address has no scheme and answers whether the server replies
/// 200 or 302 (redirects are not followed).
bool ValidaLink(const QString &pUrl);
/// Opens the address with the desktop's handler.
void AbrirLink(const QString &pURL);

/// Every file directly in the folder (hidden ones too) and, with `pSubDir`, every sub-folder,
/// as folder + "/" + name.
QStringList ListarArquivos(const QString &pDiretorio, bool pSubDir);
/// Writes the embedded resource ":/<TEXT|EXEFILE|DLLFILE|RCDATA>/<pIDRecurso>" to
/// `pCaminho`/`pNomeArquivo` (the application folder when `pCaminho` is empty) unless that file
/// exists. Raises "Resource <id> not found" for a missing resource.
bool ExtraiRecurso(const QString &pIDRecurso, const QString &pNomeArquivo,
                   TTipoRecurso pTipoRecurso, const QString &pCaminho);
/// Unpacks the archive into the existing folder (files matching `pFiltro` when given),
/// overwriting; finished when it returns. Raises on failure.
bool ShellUnzip(const QString &pArquivoZip, const QString &pPastaDestino, const QString &pFiltro);

} // namespace UClassFuncoes::TFuncoes

/// Status line of an HTTP request for the connectivity checks: the code as text, empty on
/// failure. `pSeguirRedirecionamento` false keeps 3xx codes visible.
QString statusHttp(const QString &pUrl, int pTempoLimiteMs, bool pSeguirRedirecionamento);
