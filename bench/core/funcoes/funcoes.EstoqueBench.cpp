// Stock movements posted through FGrava_MvGeral (the real PGRAVA_MVGERAL with its triggers, then
// the product's stock mirror) against the same rows inserted straight into MVGERAL with one
// prepared statement: 100,000 movements of 1,000 products in one branch, two entries for every
// exit, over 100 days, each run in one transaction that is rolled back afterwards.
#include "bench/support/BancoNovo.h"
#include "bench/support/Razao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Estoque.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_movimentos = 100000;
constexpr int g_produtos = 1000;

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-estoque-XXXXXX"_s);
    return p;
}

using BancoNovo::executa;

TFbConexao &conexao()
{
    static TFbConexao conexao;
    static std::once_flag pronto;
    std::call_once(pronto, [] {
        BancoNovo::abre(conexao, pasta());
        executa(conexao, u"INSERT INTO PARAFAT (ATUALIZARPC) VALUES ('S')"_s);
        executa(conexao, u"INSERT INTO PARACAD (DEVOLUCAOMANTERPRECOCUSTOMEDIO) VALUES ('N')"_s);
        executa(conexao, u"EXECUTE BLOCK AS DECLARE P INTEGER = 0; BEGIN WHILE (P < %1) DO BEGIN "
                         "P = P + 1; INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES "
                         "(LPAD(:P, 6, '0'), 'PRODUTO ' || :P); END END"_s.arg(g_produtos));
    });
    return conexao;
}

struct TMovimento
{
    QString codProd, tipoMov, documento, tipoAgente;
    QDate dia;
    double quantidade;
};

// Movement i: product i mod 1,000; every third one an exit; one day per 1,000 movements.
TMovimento movimento(int i)
{
    const bool saida = i % 3 == 2;
    return {u"%1"_s.arg(i % g_produtos + 1, 6, 10, QChar(u'0')), saida ? u"51"_s : u"01"_s,
            QString::number(i + 1), saida ? u"C"_s : u"F"_s,
            QDate(2024, 1, 1).addDays(i / g_produtos), 3.0};
}

template <class F> double cronometra(TFbConexao &pConexao, F pPosta)
{
    pConexao.IniciaTransacao();
    const auto inicio = std::chrono::steady_clock::now();
    pPosta();
    const std::chrono::duration<double> tempo = std::chrono::steady_clock::now() - inicio;
    pConexao.CancelaTransacao(); // the next run starts from the same data
    return tempo.count();
}

void BM_FGrava_MvGeral(benchmark::State &estado)
{
    TFbConexao &con = conexao();
    for (auto _ : estado) {
        estado.SetIterationTime(cronometra(con, [&] {
            TStoredProcBdeDbExpress proc(con);
            proc.StoredProcName(u"PGRAVA_MVGERAL"_s);
            for (int i = 0; i < g_movimentos; ++i) {
                const TMovimento m = movimento(i);
                if (!funcoes::FGrava_MvGeral(proc, u"01"_s, m.codProd, u"0000"_s,
                                             m.dia.toString(u"dd/MM/yyyy"_s), m.tipoAgente,
                                             u"000001"_s, m.tipoMov, m.documento, m.quantidade, 5,
                                             8, 5, QString(), u"UN"_s, u"N"_s, u"N"_s, u"I"_s))
                    throw std::runtime_error("FGrava_MvGeral failed");
            }
        }));
    }
    estado.SetItemsProcessed(estado.iterations() * g_movimentos);
}

void BM_InsercaoDireta(benchmark::State &estado)
{
    TFbConexao &con = conexao();
    for (auto _ : estado) {
        estado.SetIterationTime(cronometra(con, [&] {
            TQueryBdeDbExpress qry(con);
            qry.SQL(u"INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                    "CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE, PRECOCUSTO, PRECOVENDA, "
                    "PRECOENTRADA, TURNO, SEQUENCIA, ID_ITEM) VALUES ('01', :CODPROD, '0000', :DIA, "
                    ":TIPOAGENTE, '000001', :TIPOMOV, :DOCUMENTO, :QUANTIDADE, 5, :VENDA, "
                    ":ENTRADA, '', 1, 0)"_s);
            for (int i = 0; i < g_movimentos; ++i) {
                const TMovimento m = movimento(i);
                const bool saida = m.tipoMov == u"51"_s;
                qry.ParamByName(u"CODPROD"_s).AsString(m.codProd);
                qry.ParamByName(u"DIA"_s).AsDate(m.dia);
                qry.ParamByName(u"TIPOAGENTE"_s).AsString(m.tipoAgente);
                qry.ParamByName(u"TIPOMOV"_s).AsString(m.tipoMov);
                qry.ParamByName(u"DOCUMENTO"_s).AsString(m.documento);
                qry.ParamByName(u"QUANTIDADE"_s).AsFloat(m.quantidade);
                qry.ParamByName(u"VENDA"_s).AsFloat(saida ? 8 : 0);
                qry.ParamByName(u"ENTRADA"_s).AsFloat(saida ? 0 : 5);
                qry.ExecSql();
            }
        }));
    }
    estado.SetItemsProcessed(estado.iterations() * g_movimentos);
}
} // namespace

BENCHMARK(BM_FGrava_MvGeral)->Name("fgrava_mvgeral")->UseManualTime()->Iterations(1)->Repetitions(2)->Unit(benchmark::kSecond);
BENCHMARK(BM_InsercaoDireta)->Name("insercao_direta")->UseManualTime()->Iterations(1)->Repetitions(2)->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PastaAplicacao::DefineCaminho(pasta().path()); // the daily log stays in the temporary folder
    funcoes::DataMovimentoAtual = u"01/04/2024"_s;
    conexao(); // the database is made before the first timing
    return executaComparacoes(argc, argv,
                              {{"fgrava_mvgeral_vs_insercao", "fgrava_mvgeral", "insercao_direta"}});
}
