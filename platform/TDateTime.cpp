#include "platform/TDateTime.h"

#include <cmath>

namespace {

const QDate kBase(1899, 12, 30);
constexpr qint64 kMsPorDia = 86400000;

// Whole days and milliseconds of the day; the fraction of a negative value still counts
// forward, so -1.25 is 29/12/1899 06:00.
bool separa(TDateTime pValor, qint64 &pDias, qint64 &pMs)
{
    if (!std::isfinite(pValor) || pValor == 0.0 || std::fabs(pValor) > 3e6)
        return false;
    const double inteiro = std::trunc(pValor);
    pDias = static_cast<qint64>(inteiro);
    pMs = std::llround(std::fabs(pValor - inteiro) * kMsPorDia);
    if (pMs >= kMsPorDia) { // rounding reached midnight
        pMs -= kMsPorDia;
        pDias += pValor < 0 ? -1 : 1;
    }
    return true;
}

} // namespace

namespace DataHora {

TDateTime DeData(const QDate &pData)
{
    return pData.isValid() ? static_cast<double>(kBase.daysTo(pData)) : 0.0;
}

TDateTime DeDataHora(const QDateTime &pDataHora)
{
    if (!pDataHora.isValid())
        return 0.0;
    const double dias = DeData(pDataHora.date());
    const double fracao = pDataHora.time().msecsSinceStartOfDay() / double(kMsPorDia);
    return dias >= 0 ? dias + fracao : dias - fracao;
}

QDate ParaData(TDateTime pValor)
{
    qint64 dias = 0, ms = 0;
    if (!separa(pValor, dias, ms))
        return {};
    return kBase.addDays(dias);
}

QDateTime ParaDataHora(TDateTime pValor)
{
    qint64 dias = 0, ms = 0;
    if (!separa(pValor, dias, ms))
        return {};
    return QDateTime(kBase.addDays(dias), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

} // namespace DataHora
