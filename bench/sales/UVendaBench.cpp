// The net total of a DAV of 1,000 items through the sale's item list, against a plain loop that
// sums the same products rounded to two places.
#include "bench/support/Razao.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "sales/UVenda.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int g_itensVendaBench = 1000;

TVenda &vendaBench()
{
    static TVenda venda;
    if (venda.Itens()->QtdDeItens() == 0) {
        venda.Cabecalho()->Tipodav = u"D"_s;
        for (int i = 0; i < g_itensVendaBench; ++i) {
            auto item = std::make_shared<TItem>();
            item->PrecoVenda = 1.115 + i % 97 * 0.37;
            item->Quantidade = 1 + i % 7;
            item->Desconto = i % 5 * 0.01;
            item->Acrescimo = i % 3 * 0.005;
            venda.Itens()->Adicionar(item);
        }
    }
    return venda;
}

void BM_TotalLiquido(benchmark::State &estado)
{
    const TColItens &itens = *vendaBench().Itens();
    for (auto _ : estado)
        benchmark::DoNotOptimize(itens.TotalLiquido());
}

void BM_LacoSimples(benchmark::State &estado)
{
    struct TLinha
    {
        double preco, quantidade, desconto, acrescimo;
    };
    std::vector<TLinha> linhas;
    for (const std::shared_ptr<TItem> &item : vendaBench().Itens()->Lista())
        linhas.push_back({item->PrecoVenda, item->Quantidade, item->Desconto, item->Acrescimo});
    for (auto _ : estado) {
        double total = 0;
        for (const TLinha &l : linhas)
            total = funcoes::ArredondaDecimais(
                2, total + (l.acrescimo + l.preco - l.desconto) * l.quantidade);
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

BENCHMARK(BM_TotalLiquido)->Name("total_liquido");
BENCHMARK(BM_LacoSimples)->Name("laco_simples");

int main(int argc, char **argv)
{
    return executaComparacoes(argc, argv, {{"total_itens", "total_liquido", "laco_simples"}});
}
