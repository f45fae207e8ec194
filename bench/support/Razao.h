#pragma once
// Times of the measured code and of its floor, and the "ratio <name> <value>" lines a script reads.
#include <benchmark/benchmark.h>

#include <QString>

namespace Razao {

/// Seconds per iteration of a benchmark, kept under its name.
void registra(const QString &pNome, double pSegundos);
/// Prints "ratio <pNome> <ours / floor>" when both were measured.
void imprime(const QString &pNome, const QString &pNosso, const QString &pPiso);

} // namespace Razao
