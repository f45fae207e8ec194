#include "bench/support/Razao.h"

#include <QHash>

#include <cstdio>

namespace {
QHash<QString, double> &tempos()
{
    static QHash<QString, double> t;
    return t;
}
} // namespace

namespace Razao {

void registra(const QString &pNome, double pSegundos)
{
    tempos().insert(pNome, pSegundos);
}

void imprime(const QString &pNome, const QString &pNosso, const QString &pPiso)
{
    const auto nosso = tempos().constFind(pNosso);
    const auto piso = tempos().constFind(pPiso);
    if (nosso == tempos().cend() || piso == tempos().cend() || *piso <= 0)
        return;
    std::printf("ratio %s %.3f\n", pNome.toUtf8().constData(), *nosso / *piso);
    std::fflush(stdout);
}

} // namespace Razao
