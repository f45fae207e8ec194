#pragma once
// ZIP archives, in place of the archiver program the log check started on Windows.
#include "platform/EBase.h"

#include <QString>

namespace CompactadorZip {

/// Adds the file to the archive (created when missing) under its bare name, deflated, replacing
/// an entry of that name. Raises EBase on failure; the archive is then left as it was, since it
/// is written beside itself and renamed into place.
void AdicionaArquivo(const QString &pArquivoZip, const QString &pArquivo);

/// The text of a libzip error code (the reason zip_open gives for an archive it cannot open).
QString motivoErroZip(int pCodigo);

} // namespace CompactadorZip
