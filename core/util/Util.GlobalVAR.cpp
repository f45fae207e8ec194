#include "core/util/Util.GlobalVAR.h"

#include <QMutex>

namespace Util::GlobalVAR {

namespace {
// Set on the main thread, read by the log's writer thread.
QMutex g_trava;
QString g_versao;
Util::Enum::TModuloSistema g_modulo = Util::Enum::TModuloSistema::TRV;
} // namespace

QString MVersaoSoftware()
{
    QMutexLocker trava(&g_trava);
    return g_versao;
}

void DefineVersaoSoftware(const QString &pVersao)
{
    QMutexLocker trava(&g_trava);
    g_versao = pVersao;
}

Util::Enum::TModuloSistema ModuloSistemaAtual()
{
    QMutexLocker trava(&g_trava);
    return g_modulo;
}

void DefineModuloSistemaAtual(Util::Enum::TModuloSistema pModulo)
{
    QMutexLocker trava(&g_trava);
    g_modulo = pModulo;
}

} // namespace Util::GlobalVAR
