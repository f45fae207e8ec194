// The cost price of the items of a received invoice, one FPrecoCusto per item (the item's rows
// already open, as the recalculation holds them), against the one prepared SELECT of the item's
// NFENTRI row that a cost computation needs at the least, on the same new database in the same
// run.
#include "bench/support/BancoNovo.h"
#include "bench/support/Razao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/session/USessao.h"
#include "platform/db/FbConexao.h"
#include "purchasing/model/UPrecoCusto.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_itens = 200;

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-precocusto-XXXXXX"_s);
    return p;
}

TFbConexao &conexao()
{
    static TFbConexao conexao;
    static std::once_flag aberto;
    std::call_once(aberto, [] {
        BancoNovo::abre(conexao, pasta());
        BancoNovo::executa(conexao, u"DELETE FROM PARAFAT"_s);
        BancoNovo::executa(conexao,
                           u"INSERT INTO PARAFAT (FORMULAPC) VALUES ('MF_PRECONF - MF_DESCVLR + "
                           "MF_VALORIPI / MF_QTDUNIDSAIDA + MF_ICMSUBSTITEM / MF_QTDUNIDSAIDA + "
                           "MF_PERCRATEIO * MF_FRETENF / MF_QTDUNIDSAIDA')"_s);
        BancoNovo::executa(conexao, u"INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO) VALUES "
                                    "('000001', 'FORNECEDOR', 'SP')"_s);
        BancoNovo::executa(conexao, u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES "
                                    "('000001', 'PRODUTO')"_s);
        BancoNovo::executa(conexao, u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, "
                                    "TOTALNF, FRETENF) VALUES ('01', '000001', '0000000001', "
                                    "2100, 100)"_s);
        for (int i = 1; i <= g_itens; ++i)
            BancoNovo::executa(conexao,
                               u"INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, "
                               "CODGRADE, ID_ITEM, PRECOUNIDSAIDA, QTDUNIDSAIDA, QUANTIDADE, "
                               "VALORSUBSTRIB, VLRIPI) VALUES ('01', '000001', '0000000001', "
                               "'000001', '0000', %1, 10, 1, 1, 1.5, 0.5)"_s.arg(i));
        TFiliais filial;
        filial.Codempresa = u"01"_s;
        TSessao::DefineFonteFiliais({[filial](const QString &) { return std::optional(filial); }, {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
    });
    return conexao;
}

std::unique_ptr<TQueryBdeDbExpress> abre(TFbConexao &pConexao, const QString &pSql)
{
    auto qry = std::make_unique<TQueryBdeDbExpress>(pConexao);
    qry->SQL(pSql);
    qry->Open();
    return qry;
}

void BM_PrecoCusto(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    TPrecoCusto custo(c, u"01"_s);
    const auto nota = abre(c, u"SELECT * FROM NFENTRC"_s);
    const auto itens = abre(c, u"SELECT * FROM NFENTRI ORDER BY ID_ITEM"_s);
    const auto produto = abre(c, u"SELECT * FROM PRODUTO"_s);
    double total = 0;
    for (auto _ : estado) {
        itens->First();
        const auto inicio = std::chrono::steady_clock::now();
        double soma = 0;
        for (; !itens->Eof(); itens->Next())
            soma += custo.FPrecoCusto(*nota, *itens, *produto);
        total += Razao::segundosDesde(inicio);
        if (soma <= 0)
            estado.SkipWithError("no cost was computed");
        benchmark::DoNotOptimize(soma);
    }
    estado.SetItemsProcessed(estado.iterations() * g_itens);
    Razao::registra(u"preco_custo_nosso"_s, total / double(estado.iterations()));
}

void BM_LeituraDoItem(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    TQueryBdeDbExpress qry(c);
    qry.SQL(u"SELECT * FROM NFENTRI WHERE CODEMPRESA = :CODEMPRESA AND NUMERONF = :NUMERONF "
            "AND CODFORNEC = :CODFORNEC AND ID_ITEM = :ID_ITEM"_s);
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        double soma = 0;
        for (int i = 1; i <= g_itens; ++i) {
            qry.Close();
            qry.ParamByName(u"CODEMPRESA"_s).AsString(u"01"_s);
            qry.ParamByName(u"NUMERONF"_s).AsString(u"0000000001"_s);
            qry.ParamByName(u"CODFORNEC"_s).AsString(u"000001"_s);
            qry.ParamByName(u"ID_ITEM"_s).AsInteger(i);
            qry.Open();
            soma += qry.FieldByName(u"PRECOUNIDSAIDA"_s).AsFloat();
        }
        total += Razao::segundosDesde(inicio);
        benchmark::DoNotOptimize(soma);
    }
    estado.SetItemsProcessed(estado.iterations() * g_itens);
    Razao::registra(u"preco_custo_leitura"_s, total / double(estado.iterations()));
}

} // namespace

BENCHMARK(BM_LeituraDoItem)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrecoCusto)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    conexao(); // built before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"preco_custo"_s, u"preco_custo_nosso"_s, u"preco_custo_leitura"_s);
    return 0;
}
