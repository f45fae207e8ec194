#include "sales/payments/UPagamentoDigital.h"

#include <QUuid>

namespace {
// The wallet whose payments count before any charge is made.
constexpr int g_carteiraSemCobrancaPagamentoDigital = 20;
} // namespace

TPagamentoDigital::TPagamentoDigital()
    : m_uuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper())
{}

const TPagamentoDigital *TColPagamentoDigital::RetornaByUUID(const QString &pUUID) const
{
    for (const TPagamentoDigital &p : *this)
        if (p.UUID() == pUUID)
            return &p;
    return nullptr;
}

double TColPagamentoDigital::Total() const
{
    double total = 0.0;
    for (const TPagamentoDigital &p : *this)
        if (p.Status == TPagamentoDigital::stConcluida
            || (p.Status == TPagamentoDigital::stSemCobranca
                && p.IdCarteiraDigital == g_carteiraSemCobrancaPagamentoDigital))
            total += p.Valor;
    return total;
}

bool TColPagamentoDigital::PossuiPagtoEfetivado() const
{
    for (const TPagamentoDigital &p : *this)
        if (p.Status == TPagamentoDigital::stAtiva || p.Status == TPagamentoDigital::stConcluida)
            return true;
    return false;
}

bool TColPagamentoDigital::PossuiPagtoPixOffline() const
{
    for (const TPagamentoDigital &p : *this)
        if (p.Status == TPagamentoDigital::stConcluida && p.PixOffline == 1)
            return true;
    return false;
}
