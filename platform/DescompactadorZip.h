#pragma once
// Unpacking of ZIP archives, in place of the Windows shell's copy out of an archive.
#include <QString>

namespace DescompactadorZip {

/// Writes the archive's files into the existing folder, replacing files of the same name and
/// making the sub-folders they need; with `pFiltro` (wildcards such as "*.xml") only the files
/// whose name matches. Members whose path would leave the folder are refused. Raises EBase.
void Extrai(const QString &pArquivoZip, const QString &pPastaDestino, const QString &pFiltro);

} // namespace DescompactadorZip
