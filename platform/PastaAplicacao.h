#pragma once
// The application folder: where "Caminho.ini", "log\" and the other files beside the executable
// live. TARNOVELISK_HOME overrides it for tests and packaging.
#include <QString>

namespace PastaAplicacao {

/// Folder with a trailing '/'.
QString Caminho();
/// Executable file name without its extension.
QString NomeExecutavel();
/// For tests: fix the folder for this process (empty restores the default).
void DefineCaminho(const QString &pCaminho);

} // namespace PastaAplicacao
