#pragma once
// Money and quantities of the fiscal documents: a 64-bit integer of ten-thousandths, so that a
// value read as 10.015 is kept as exactly 10.0150 and sums do not drift.
#include <QtGlobal>

#include <cmath>

class Currency
{
public:
    constexpr Currency() = default;
    // implicit: the readers and the callers give plain numbers
    Currency(double pValor) : m_escalado(std::llround(pValor * 10000.0)) {}

    double paraDouble() const { return double(m_escalado) / 10000.0; }
    qint64 escalado() const { return m_escalado; }
    bool operator==(const Currency &) const = default;

private:
    qint64 m_escalado = 0;
};
