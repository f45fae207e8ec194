// A cost-price formula of ten terms, compiled once and read a million times, against the same
// arithmetic written in C++ over the same values.
#include "bench/support/Razao.h"
#include "core/formula/prExpr.h"

#include <benchmark/benchmark.h>

#include <QHash>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t iteracoes = 1'000'000;

// The kind of formula kept in the invoicing parameters: the invoice price less discount, taxes
// added and recovered, expenses shared out by the item's apportionment share.
const QString formulaCusto = u"(MF_PRECONF - MF_DESCVLR) + MF_VALORIPI + MF_ICMSUBSTITEM"
                             u" + MF_FRETENF * MF_PERCRATEIO / 100"
                             u" + MF_ENCARGOS * MF_PERCRATEIO / 100"
                             u" + MF_ENCNAOTRIBUT * MF_PERCRATEIO / 100"
                             u" + MF_FRETECONHEC * MF_PERCRATEIO / 100"
                             u" - MF_DESCVLRNF * MF_PERCRATEIO / 100"
                             u" - (MF_PRECONF - MF_DESCVLR) * MF_ALIQICM / 100 + MF_DVV"_s;

enum Variavel {
    PRECONF,
    DESCVLR,
    VALORIPI,
    ICMSUBSTITEM,
    FRETENF,
    PERCRATEIO,
    ENCARGOS,
    ENCNAOTRIBUT,
    FRETECONHEC,
    DESCVLRNF,
    ALIQICM,
    DVV,
    quantidade
};

constexpr std::array<double, quantidade> valores = {125.40, 3.10, 12.54, 8.75, 40.00, 12.5,
                                                    6.20,   1.80, 15.00, 2.50, 18.0,  0.35};

const QHash<QString, int> nomes = {
    {u"MF_PRECONF"_s, PRECONF},         {u"MF_DESCVLR"_s, DESCVLR},
    {u"MF_VALORIPI"_s, VALORIPI},       {u"MF_ICMSUBSTITEM"_s, ICMSUBSTITEM},
    {u"MF_FRETENF"_s, FRETENF},         {u"MF_PERCRATEIO"_s, PERCRATEIO},
    {u"MF_ENCARGOS"_s, ENCARGOS},       {u"MF_ENCNAOTRIBUT"_s, ENCNAOTRIBUT},
    {u"MF_FRETECONHEC"_s, FRETECONHEC}, {u"MF_DESCVLRNF"_s, DESCVLRNF},
    {u"MF_ALIQICM"_s, ALIQICM},         {u"MF_DVV"_s, DVV}};

std::unique_ptr<TExpression> identificador(const QString &pNome,
                                           std::unique_ptr<TParameterList> pParametros)
{
    if (pParametros || !nomes.contains(pNome))
        return nullptr;
    return std::make_unique<TFloatLiteral>(valores[static_cast<size_t>(nomes.value(pNome))]);
}

double custoEmCpp(const std::array<double, quantidade> &v)
{
    return (v[PRECONF] - v[DESCVLR]) + v[VALORIPI] + v[ICMSUBSTITEM]
           + v[FRETENF] * v[PERCRATEIO] / 100 + v[ENCARGOS] * v[PERCRATEIO] / 100
           + v[ENCNAOTRIBUT] * v[PERCRATEIO] / 100 + v[FRETECONHEC] * v[PERCRATEIO] / 100
           - v[DESCVLRNF] * v[PERCRATEIO] / 100 - (v[PRECONF] - v[DESCVLR]) * v[ALIQICM] / 100
           + v[DVV];
}

void BM_FormulaCusto(benchmark::State &estado)
{
    const auto raiz = prExpr::CompilaExpressao(formulaCusto, identificador);
    if (raiz->AsFloat() != custoEmCpp(valores))
        estado.SkipWithError("the formula and the C++ disagree");
    for (auto _ : estado)
        benchmark::DoNotOptimize(raiz->AsFloat());
}

void BM_CustoEmCpp(benchmark::State &estado)
{
    std::array<double, quantidade> v = valores;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(v.data()); // the values are read afresh every time
        benchmark::ClobberMemory();
        benchmark::DoNotOptimize(custoEmCpp(v));
    }
}

} // namespace

BENCHMARK(BM_FormulaCusto)->Name("formula_custo")->Iterations(iteracoes)->Repetitions(5);
BENCHMARK(BM_CustoEmCpp)->Name("cpp_custo")->Iterations(iteracoes)->Repetitions(5);

int main(int argc, char **argv)
{
    return executaComparacoes(argc, argv,
                              {{"formula_custo_10_termos", "formula_custo", "cpp_custo"}});
}
