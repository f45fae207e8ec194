#pragma once
// Runs the registered benchmarks and prints, per comparison, "ratio <name> <value>": the time of
// ours divided by the time of its floor.
#include <string>
#include <vector>

struct TComparacao
{
    std::string nome;  // the name in the ratio line
    std::string nosso; // name of the benchmark of our code
    std::string piso;  // name of the benchmark of the floor it is measured against
};

int executaComparacoes(int argc, char **argv, const std::vector<TComparacao> &pComparacoes);
