#pragma once
// Times of the measured code and of its floor, and the "ratio <name> <value>" lines a script
// reads: either run the registered benchmarks and compare them by name, or register times by hand.
#include <benchmark/benchmark.h>

#include <QString>

#include <chrono>
#include <string>
#include <vector>

struct TComparacao
{
    std::string nome;  // the name in the ratio line
    std::string nosso; // name of the benchmark of our code
    std::string piso;  // name of the benchmark of the floor it is measured against
};

/// Runs the registered benchmarks and prints, per comparison, "ratio <name> <value>": the time
/// of ours divided by the time of its floor.
int executaComparacoes(int argc, char **argv, const std::vector<TComparacao> &pComparacoes);

namespace Razao {

/// Seconds gone since pInicio: the time of a measured loop, taken by hand.
inline double segundosDesde(std::chrono::steady_clock::time_point pInicio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - pInicio).count();
}

/// Seconds per iteration of a benchmark, kept under its name.
void registra(const QString &pNome, double pSegundos);
/// Prints "ratio <pNome> <ours / floor>" when both were measured.
void imprime(const QString &pNome, const QString &pNosso, const QString &pPiso);

} // namespace Razao
