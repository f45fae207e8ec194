// A product found by a unit barcode among 100,000 products through the product DAO (the branch's
// search order, the code, reference and manufacturer's reference, the grade barcode, then the hit
// on the unit barcode, with the units and special prices a single read brings along), against
// the same statements through the raw Firebird API (prepared, bound, fetched and every column
// decoded, each in a transaction of its own), on the same new database in the same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/LeituraCrua.h"
#include "bench/support/Razao.h"
#include "catalog/products/UProdutoDaoImpl.h"
#include "core/session/USessao.h"
#include "platform/CodePage1252.h"
#include "platform/db/FbConexao.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <firebird/Interface.h>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_leituras = 100;
const QString g_codigoDeBarras = u"7890000050000"_s;

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-produto-XXXXXX"_s);
    return p;
}

TFbConexao &conexao()
{
    static TFbConexao conexao;
    static std::once_flag aberto;
    std::call_once(aberto, [] {
        BancoNovo::abre(conexao, pasta());
        for (const QString &sql :
             {u"DELETE FROM PARAPESQ"_s,
              u"INSERT INTO PARAPESQ (CHAVE1, CHAVE2, CHAVE3) VALUES ('Código Produto', "
              "'Referência', 'Referência Fabricante')"_s,
              u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100000) DO BEGIN "
              "INSERT INTO PRODUTO (CODPROD, ATIVO, REFERENCIA, REFFABRICANTE, DESCRICAO, "
              "UNIDADEENT, UNIDADESAIDA, PRECO) VALUES (LPAD(:I, 6, '0'), 'S', 'REF' || :I, "
              "'FAB' || :I, 'PRODUTO ' || :I, 'UN', 'UN', :I); "
              "INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA) VALUES "
              "(LPAD(:I, 6, '0'), 'CX', '', '789' || LPAD(:I, 10, '0')); I = I + 1; END END"_s})
            BancoNovo::executa(conexao, sql);
        TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                         TFiliais filial;
                                         filial.Codempresa = pCodigo;
                                         return filial;
                                     },
                                     {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        TSessao::get().DefineDataMovimento(QDate(2024, 3, 15));
    });
    return conexao;
}

void BM_ProdutoDao(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    const TProdutoDaoImpl dao(c); // its parameters are read once
    if (!dao.FRetorna(g_codigoDeBarras))
        throw std::runtime_error("barcode not found");
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        for (int i = 0; i < g_leituras; ++i)
            benchmark::DoNotOptimize(dao.FRetorna(g_codigoDeBarras));
        total += Razao::segundosDesde(inicio);
    }
    estado.SetItemsProcessed(estado.iterations() * g_leituras);
    Razao::registra(u"produto_dao"_s, total / double(estado.iterations()));
}

void BM_ProdutoApiCrua(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    const QString codigo = g_codigoDeBarras;
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        for (int i = 0; i < g_leituras; ++i) {
            Firebird::IAttachment *anexo = c.Anexo();
            const auto consulta = [&](const char *pSql, const std::vector<QString> &pValores) {
                Firebird::ITransaction *tr = c.NovaTransacao();
                const int linhas =
                    LeituraCrua::consultaComTextos(anexo, tr, status, pSql, pValores).linhas;
                tr->commit(&status);
                return linhas;
            };
            consulta("SELECT * FROM ORDEMPESQUISAPRODUTO WHERE CODEMPRESA = ? ORDER BY ORDEMPESQ",
                     {u"01"_s});
            consulta("SELECT PRODUTO.*, CAST(NULL AS VARCHAR(4)) AS CODGRADEPESQUISA FROM PRODUTO "
                     "WHERE PRODUTO.CODPROD = CAST(? AS VARCHAR(100))",
                     {codigo});
            consulta("SELECT PRODUTO.*, CAST(NULL AS VARCHAR(4)) AS CODGRADEPESQUISA FROM PRODUTO "
                     "WHERE PRODUTO.REFERENCIA = CAST(? AS VARCHAR(100))",
                     {codigo});
            consulta("SELECT PRODUTO.*, CAST(NULL AS VARCHAR(4)) AS CODGRADEPESQUISA FROM PRODUTO "
                     "WHERE PRODUTO.REFFABRICANTE = CAST(? AS VARCHAR(100))",
                     {codigo});
            consulta("SELECT PRODUTO.*, PRODGRADE.CODGRADE AS CODGRADEPESQUISA FROM PRODUTO JOIN "
                     "PRODGRADE ON PRODGRADE.CODPROD = PRODUTO.CODPROD WHERE "
                     "UPPER(PRODGRADE.CODBARRA) = CAST(? AS VARCHAR(100)) OR CAST(PRODUTO.CODPROD || "
                     "UPPER(PRODGRADE.CODGRADE) AS VARCHAR(50)) = CAST(? AS VARCHAR(100))",
                     {codigo, codigo});
            if (consulta("SELECT PRODUTO.*, CAST(NULL AS VARCHAR(4)) AS CODGRADEPESQUISA FROM "
                         "PRODUTO JOIN PRODUNID ON PRODUNID.CODPROD = PRODUTO.CODPROD "
                         "WHERE PRODUNID.CODBARRA = CAST(? AS VARCHAR(100))",
                         {codigo}) != 1)
                throw std::runtime_error("barcode not found");
            consulta("SELECT * FROM PRODUNID WHERE CODPROD = ? AND CODEMPRESA = ?",
                     {u"050000"_s, QString()});
            consulta("SELECT PRECOSESPECIAIS.CODPROD, PRECOSESPECIAIS.CODCLIENTE_STATUS, "
                     "PRECOSESPECIAIS.DATAINICIAL, PRECOSESPECIAIS.DATAFINAL, "
                     "PRECOSESPECIAIS.PRECO, PRECOSESPECIAIS.MENORPRECO, "
                     "PRECOSESPECIAIS.CODGRADE FROM PRECOSESPECIAIS WHERE CODPROD = ? AND "
                     "DATAINICIAL <= CAST(? AS DATE) AND DATAFINAL >= CAST(? AS DATE)",
                     {u"050000"_s, u"2024-03-15"_s, u"2024-03-15"_s});
        }
        total += Razao::segundosDesde(inicio);
    }
    status.dispose();
    estado.SetItemsProcessed(estado.iterations() * g_leituras);
    Razao::registra(u"produto_crua"_s, total / double(estado.iterations()));
}

} // namespace

BENCHMARK(BM_ProdutoApiCrua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProdutoDao)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    conexao(); // built before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"produto_lookup"_s, u"produto_dao"_s, u"produto_crua"_s);
    return 0;
}
