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

double segundosDesde(std::chrono::steady_clock::time_point pInicio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - pInicio).count();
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
        total += segundosDesde(inicio);
    }
    estado.SetItemsProcessed(estado.iterations() * g_leituras);
    Razao::registra(u"produto_dao"_s, total / double(estado.iterations()));
}

/// Prepares pSql, binds its text parameters, and decodes every column of every row.
int consultaCrua(Firebird::IAttachment *pAnexo, Firebird::ITransaction *pTr,
                 Firebird::ThrowStatusWrapper &pStatus, const char *pSql,
                 const std::vector<QString> &pValores)
{
    Firebird::IStatement *cmd =
        pAnexo->prepare(&pStatus, pTr, 0, pSql, 1, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata *original = cmd->getInputMetadata(&pStatus);
    // Every parameter as a text of its own length, as the data layer binds them.
    Firebird::IMetadataBuilder *construtor = original->getBuilder(&pStatus);
    for (unsigned i = 0; i < pValores.size(); ++i) {
        construtor->setType(&pStatus, i, SQL_VARYING + 1);
        construtor->setLength(&pStatus, i, unsigned(std::max<qsizetype>(32, pValores[i].size() * 2)));
        construtor->setCharSet(&pStatus, i, 53);
    }
    Firebird::IMessageMetadata *entrada = construtor->getMetadata(&pStatus);
    construtor->release();
    original->release();
    std::vector<unsigned char> parametros(entrada->getMessageLength(&pStatus), 0);
    for (unsigned i = 0; i < pValores.size(); ++i) {
        const QByteArray bytes = CodePage1252::Codifica(pValores[i]);
        const unsigned short tamanho = static_cast<unsigned short>(bytes.size());
        unsigned char *destino = parametros.data() + entrada->getOffset(&pStatus, i);
        std::memcpy(destino, &tamanho, sizeof tamanho);
        std::memcpy(destino + 2, bytes.constData(), tamanho);
    }
    Firebird::IMessageMetadata *saida = cmd->getOutputMetadata(&pStatus);
    const std::vector<LeituraCrua::TColuna> colunas = LeituraCrua::colunas(saida, pStatus);
    std::vector<unsigned char> linha(saida->getMessageLength(&pStatus));
    Firebird::IResultSet *cursor =
        cmd->openCursor(&pStatus, pTr, entrada, parametros.data(), saida, 0);
    int linhas = 0;
    while (cursor->fetchNext(&pStatus, linha.data()) == Firebird::IStatus::RESULT_OK) {
        ++linhas;
        for (const LeituraCrua::TColuna &c : colunas)
            LeituraCrua::decodifica(linha.data(), c);
    }
    cursor->close(&pStatus);
    saida->release();
    entrada->release();
    cmd->free(&pStatus);
    return linhas;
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
                const int linhas = consultaCrua(anexo, tr, status, pSql, pValores);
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
        total += segundosDesde(inicio);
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
