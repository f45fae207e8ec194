#pragma once
// Program-wide values the entry routine sets once at start-up, before any window exists.
#include "core/util/Util.Enum.h"

#include <QString>

namespace Util::GlobalVAR {

/// The program's version text, written into every line of the daily log.
QString MVersaoSoftware();
void DefineVersaoSoftware(const QString &pVersao);

/// The current module; this program is TRV.
Util::Enum::TModuloSistema ModuloSistemaAtual();
void DefineModuloSistemaAtual(Util::Enum::TModuloSistema pModulo);

} // namespace Util::GlobalVAR
