// The taxes of a supplier invoice of 990 items through the entry engine (apportionment of the
// header values, then IPI, ICMS, ST, PIS, COFINS and the Simples credit of every item), against
// the same arithmetic written as a plain loop over plain records, in the same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/Razao.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "purchasing/model/UNotaEntrada.h"
#include "tax/entry/ImpostoEntradaBO.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;
namespace TFuncoes = UClassFuncoes::TFuncoes;

namespace {

constexpr int g_itensEntradaBench = 990;

QTemporaryDir &pastaEntradaBench()
{
    static QTemporaryDir pasta(QDir::tempPath() + u"/tk-bench-entrada-XXXXXX"_s);
    return pasta;
}

TFbConexao &conexaoEntradaBench()
{
    static TFbConexao conexao;
    static std::once_flag aberto;
    std::call_once(aberto, [] {
        BancoNovo::abre(conexao, pastaEntradaBench());
        BancoNovo::executa(conexao, u"DELETE FROM PARAFAT"_s);
        BancoNovo::executa(conexao, u"INSERT INTO PARAFAT (TIPOCONTROLESUBST) VALUES ('1')"_s);
    });
    return conexao;
}

double precoEntradaBench(int i)
{
    return 1.115 + i % 97 * 0.37;
}

TNotaEntrada &notaEntradaBench()
{
    static TNotaEntrada nota;
    if (!nota.Itens.isEmpty())
        return nota;
    nota.NotaImportada = true;
    nota.Frete = 123.45;
    nota.Encargos = 10;
    nota.DescontoPer = 2;
    nota.FreteIncideICMS = 1;
    nota.EncargosIncidemICMS = 1;
    nota.TipoOperacao.Piscofinsincidefrete = u"S"_s;
    nota.TipoOperacao.PisCofinsIncideICMS = 1;
    auto produto = std::make_shared<TProduto>();
    produto->Codprod = u"000001"_s;
    produto->Tipoprod = u"0"_s;
    for (int i = 0; i < g_itensEntradaBench; ++i) {
        TItemEntrada item;
        item.Produto = produto;
        item.Quantidade = 1 + i % 7;
        item.PrecoUnit = precoEntradaBench(i);
        item.Impostos.IPI.Aliquota = i % 3 == 0 ? 5 : 0;
        item.Impostos.ICMS.Aliquota = 18;
        item.Impostos.ICMS.BasePerc = 100;
        item.SubsTributaria = i % 4 == 0;
        item.Impostos.ICMS.BasePercICMSST = 100;
        item.Impostos.ICMS.PercMVAICMSST = 40;
        item.Impostos.ICMS.AliquotaICMSST = 18;
        item.Impostos.PIS.Aliquota = 1.65;
        item.Impostos.COFINS.Aliquota = 7.6;
        nota.Itens.Adiciona(item);
    }
    return nota;
}

void BM_CalculaImpostos(benchmark::State &estado)
{
    TImpostoEntradaBO &motor = TImpostoEntradaBO::getInstancia(&conexaoEntradaBench());
    TNotaEntrada &nota = notaEntradaBench();
    motor.CalculaImpostos(nota); // the parameters are read once, before the measure
    for (auto _ : estado) {
        motor.CalculaImpostos(nota);
        benchmark::DoNotOptimize(nota.Itens.last().Impostos.COFINS.Valor);
    }
    estado.SetItemsProcessed(estado.iterations() * g_itensEntradaBench);
}

/// The same arithmetic over plain records.
struct TLinhaEntradaBench
{
    double quantidade = 0, preco = 0, aliqIpi = 0, aliqIcms = 0, basePerc = 0, aliqSt = 0,
           basePercSt = 0, mvaSt = 0, aliqPis = 0, aliqCofins = 0;
    bool st = false;
    double desc = 0, frete = 0, encargos = 0, ipiBase = 0, ipi = 0, icmsBase = 0, icms = 0,
           stBase = 0, stValor = 0, pisBase = 0, pis = 0, cofinsBase = 0, cofins = 0;
};

double arredondaEntradaBench(double pValor)
{
    return TFuncoes::FRoundCientifico(2, pValor);
}

void BM_LacoSimples(benchmark::State &estado)
{
    std::vector<TLinhaEntradaBench> linhas;
    for (int i = 0; i < g_itensEntradaBench; ++i) {
        TLinhaEntradaBench l;
        l.quantidade = 1 + i % 7;
        l.preco = precoEntradaBench(i);
        l.aliqIpi = i % 3 == 0 ? 5 : 0;
        l.aliqIcms = 18;
        l.basePerc = 100;
        l.aliqSt = 18;
        l.basePercSt = 100;
        l.mvaSt = 40;
        l.aliqPis = 1.65;
        l.aliqCofins = 7.6;
        l.st = i % 4 == 0;
        linhas.push_back(l);
    }
    const double frete = 123.45, encargos = 10, descontoPer = 2;
    for (auto _ : estado) {
        double total = 0;
        for (const TLinhaEntradaBench &l : linhas)
            total += l.quantidade * l.preco;
        // Discount: the percentage of the whole, truncated, spent item by item.
        const double p = TFuncoes::RetornaDescontoPercEmValor(total, descontoPer);
        double a = 0, e = 0, r = 0, freteExato = 0, freteArred = 0, encExato = 0, encArred = 0;
        for (size_t i = 0; i < linhas.size(); ++i) {
            TLinhaEntradaBench &l = linhas[i];
            const double liquido = l.quantidade * l.preco;
            const bool ultimo = i + 1 == linhas.size();
            double q = TFuncoes::RetornaDescontoPercEmValor(liquido, descontoPer);
            a += q;
            if (ultimo || a > p) {
                if (a != p) {
                    q = arredondaEntradaBench(q) + (p - a);
                    a = arredondaEntradaBench(p - a) + a;
                }
                q = std::max(q, 0.0);
            }
            l.desc = arredondaEntradaBench(q);
            e += q;
            r += l.desc;
            if (ultimo && e > 0 && std::abs(e - r) > 0.001)
                l.desc = arredondaEntradaBench(e - r + l.desc);
            const double parte = liquido / total;
            l.encargos = arredondaEntradaBench(encargos * parte);
            encExato += encargos * parte;
            encArred += l.encargos;
            l.frete = arredondaEntradaBench(frete * parte);
            freteExato += frete * parte;
            freteArred += l.frete;
        }
        if (std::abs(encExato - encArred) > 0.001)
            linhas.back().encargos =
                arredondaEntradaBench(encExato - encArred + linhas.back().encargos);
        if (freteExato != freteArred)
            linhas.back().frete += freteExato - freteArred;
        for (TLinhaEntradaBench &l : linhas) {
            const double liquido = l.quantidade * l.preco;
            l.ipiBase = liquido + l.encargos;
            l.ipi = l.aliqIpi > 0 ? arredondaEntradaBench(l.ipiBase * l.aliqIpi / 100) : 0;
            l.icmsBase = arredondaEntradaBench(liquido + l.frete + l.encargos);
            l.icmsBase = arredondaEntradaBench(l.basePerc / 100 * l.icmsBase);
            l.icms = arredondaEntradaBench(l.aliqIcms / 100 * l.icmsBase);
            if (l.st) {
                l.stBase = arredondaEntradaBench(l.basePercSt / 100 * (liquido + l.encargos)
                                                 * (l.mvaSt / 100 + 1));
                l.stValor = arredondaEntradaBench(l.stBase * l.aliqSt / 100) - l.icms;
            }
            l.pisBase = arredondaEntradaBench(liquido) + l.frete;
            l.pis = arredondaEntradaBench(l.pisBase * l.aliqPis / 100);
            l.cofinsBase = arredondaEntradaBench(liquido) + l.frete;
            l.cofins = arredondaEntradaBench(l.cofinsBase * l.aliqCofins / 100);
        }
        benchmark::DoNotOptimize(linhas.back().cofins);
    }
    estado.SetItemsProcessed(estado.iterations() * g_itensEntradaBench);
}

} // namespace

BENCHMARK(BM_CalculaImpostos)->Name("calcula_impostos");
BENCHMARK(BM_LacoSimples)->Name("laco_simples");

int main(int argc, char **argv)
{
    return executaComparacoes(argc, argv, {{"tax_in_990", "calcula_impostos", "laco_simples"}});
}
