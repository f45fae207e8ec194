#include "bench/support/Razao.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// Keeps each benchmark's best time per iteration over its repetitions (the one least disturbed
// by other work on the machine), besides printing every run as usual.
class TColetor : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &pRuns) override
    {
        for (const Run &run : pRuns) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const double segundos =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto [posicao, novo] = m_tempos.try_emplace(run.run_name.function_name, segundos);
            if (!novo)
                posicao->second = std::min(posicao->second, segundos);
        }
        ConsoleReporter::ReportRuns(pRuns);
    }

    const std::map<std::string, double> &tempos() const { return m_tempos; }

private:
    std::map<std::string, double> m_tempos; // by benchmark name, seconds per iteration
};

} // namespace

int executaComparacoes(int argc, char **argv, const std::vector<TComparacao> &pComparacoes)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TColetor coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    benchmark::Shutdown();
    int faltando = 0;
    for (const TComparacao &comparacao : pComparacoes) {
        const auto nosso = coletor.tempos().find(comparacao.nosso);
        const auto piso = coletor.tempos().find(comparacao.piso);
        if (nosso == coletor.tempos().end() || piso == coletor.tempos().end()
            || piso->second <= 0) {
            ++faltando;
            continue;
        }
        // Not printf's %f: a program with a QCoreApplication has the C library's decimal comma
        // of a Brazilian desktop, and scripts read a full stop.
        std::printf("ratio %s %s\n", comparacao.nome.c_str(),
                    QByteArray::number(nosso->second / piso->second, 'f', 2).constData());
    }
    return faltando == 0 ? 0 : 1;
}

#include <QHash>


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
    std::printf("ratio %s %s\n", pNome.toUtf8().constData(),
                QByteArray::number(*nosso / *piso, 'f', 3).constData());
    std::fflush(stdout);
}

} // namespace Razao
