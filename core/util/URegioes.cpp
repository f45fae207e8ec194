#include "core/util/URegioes.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

bool pertence(const QString &pEstado, const QStringList &pEstados)
{
    return pEstados.contains(pEstado, Qt::CaseInsensitive);
}

} // namespace

bool TRegioesUtil::RegiaoSul(const QString &pEstado)
{
    return pertence(pEstado, {u"PR"_s, u"SC"_s, u"RS"_s});
}

bool TRegioesUtil::RegiaoSudeste(const QString &pEstado)
{
    return pertence(pEstado, {u"MG"_s, u"SP"_s, u"RJ"_s, u"ES"_s});
}

bool TRegioesUtil::RegiaoNorte(const QString &pEstado)
{
    return pertence(pEstado, {u"RR"_s, u"RO"_s, u"AP"_s, u"AM"_s, u"PA"_s, u"AC"_s, u"TO"_s});
}

bool TRegioesUtil::RegiaoNordeste(const QString &pEstado)
{
    return pertence(
        pEstado, {u"MA"_s, u"RN"_s, u"CE"_s, u"PI"_s, u"BA"_s, u"PB"_s, u"PE"_s, u"AL"_s, u"SE"_s});
}

bool TRegioesUtil::RegiaoCentroOeste(const QString &pEstado)
{
    return pertence(pEstado, {u"MT"_s, u"MS"_s, u"GO"_s, u"DF"_s});
}

TRegioes TRegioesUtil::Regiao(const QString &pEstado)
{
    if (RegiaoSul(pEstado))
        return tpSul;
    if (RegiaoSudeste(pEstado))
        return tpSudeste;
    if (RegiaoNorte(pEstado))
        return tpNorte;
    if (RegiaoNordeste(pEstado))
        return tpNordeste;
    if (RegiaoCentroOeste(pEstado))
        return tpCentroOeste;
    return tpSul;
}
