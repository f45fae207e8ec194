// The product search by description over 100,000 products: the statement built from the search
// configuration, opened through the query wrapper and loaded into the grid's in-memory set, as
// the search window does, against the same SELECT through the raw Firebird API (prepared, bound,
// every row fetched and every column decoded), on the same new database in the same run.
// "PRODUTO 1" matches 11,112 products (1, 10 to 19, 100 to 199, ... and 100000).
#include "bench/support/BancoNovo.h"
#include "bench/support/LeituraCrua.h"
#include "bench/support/Razao.h"
#include "catalog/products/PesqProd.Consulta.h"
#include "core/data/CarregaDataSet.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/CodePage1252.h"
#include "platform/db/FbConexao.h"
#include "platform/ui/TClientDataSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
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
constexpr int g_esperados = 11112;

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-pesqprod-XXXXXX"_s);
    return p;
}

TFbConexao &conexao()
{
    static TFbConexao conexao;
    static std::once_flag aberto;
    std::call_once(aberto, [] {
        BancoNovo::abre(conexao, pasta());
        BancoNovo::executa(
            conexao,
            u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100000) DO BEGIN "
            "INSERT INTO PRODUTO (CODPROD, ATIVO, REFERENCIA, DESCRICAO, DESCRICAO2, "
            "UNIDADESAIDA, PRECO) VALUES (LPAD(:I, 6, '0'), 'S', 'REF' || :I, 'PRODUTO ' || :I, "
            "'SEGUNDA ' || :I, 'UN', :I); I = I + 1; END END"_s);
    });
    return conexao;
}

/// The configuration of a freshly configured search: code, descriptions, reference, price.
PesqProd::TEntradaPesquisa entrada(TFbConexao &pConexao)
{
    PesqProd::TEntradaPesquisa e;
    e.Campos = u"CODPROD#DESCRICAO#DESCRICAO2#REFERENCIA#UNIDADESAIDA#PRECO#"_s;
    e.Decimais = 2;
    e.ColunasProduto = PesqProd::ColunasProduto(pConexao);
    e.CodEmpresa = u"01"_s;
    e.DataMov = QDate(2024, 3, 15);
    e.Modo = PesqProd::mpNome;
    e.Ordem = 1;
    e.Texto = u"PRODUTO 1"_s;
    return e;
}

void BM_PesquisaProduto(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    const PesqProd::TEntradaPesquisa e = entrada(c);
    TClientDataSet dados;
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        const TCondicao consulta = PesqProd::MontaConsulta(e);
        TQueryBdeDbExpress qry(c);
        qry.SQL(consulta.Fragmento());
        consulta.Aplica(qry);
        qry.Open();
        CarregaDataSet(dados, qry);
        total += Razao::segundosDesde(inicio);
        if (dados.RecordCount() != g_esperados)
            throw std::runtime_error("unexpected row count");
    }
    estado.SetItemsProcessed(estado.iterations() * g_esperados);
    Razao::registra(u"pesquisa_nossa"_s, total / double(estado.iterations()));
}

void BM_PesquisaApiCrua(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    // The same statement, its named parameters in order as positional ones.
    const TCondicao consulta = PesqProd::MontaConsulta(entrada(c));
    QString sql = consulta.Fragmento();
    std::vector<QString> valores;
    static const QRegularExpression nome(u":(\\w+)"_s);
    for (auto it = nome.globalMatch(sql); it.hasNext();) {
        const QString parametro = it.next().captured(1);
        for (const auto &[n, v] : consulta.Valores())
            if (n == parametro)
                valores.push_back(v.typeId() == QMetaType::QDate
                                      ? v.toDate().toString(u"yyyy-MM-dd"_s)
                                      : v.toString());
    }
    sql.replace(nome, u"?"_s);
    const QByteArray texto = CodePage1252::Codifica(sql);
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        Firebird::ITransaction *tr = c.NovaTransacao();
        Firebird::IStatement *cmd = c.Anexo()->prepare(
            &status, tr, 0, texto.constData(), 1, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata *original = cmd->getInputMetadata(&status);
        Firebird::IMetadataBuilder *construtor = original->getBuilder(&status);
        for (unsigned i = 0; i < valores.size(); ++i) {
            construtor->setType(&status, i, SQL_VARYING + 1);
            construtor->setLength(&status, i, 64);
            construtor->setCharSet(&status, i, 53);
        }
        Firebird::IMessageMetadata *meta = construtor->getMetadata(&status);
        construtor->release();
        original->release();
        std::vector<unsigned char> parametros(meta->getMessageLength(&status), 0);
        for (unsigned i = 0; i < valores.size(); ++i) {
            const QByteArray bytes = CodePage1252::Codifica(valores[i]);
            const unsigned short tamanho = static_cast<unsigned short>(bytes.size());
            unsigned char *destino = parametros.data() + meta->getOffset(&status, i);
            std::memcpy(destino, &tamanho, sizeof tamanho);
            std::memcpy(destino + 2, bytes.constData(), tamanho);
        }
        Firebird::IMessageMetadata *saida = cmd->getOutputMetadata(&status);
        const std::vector<LeituraCrua::TColuna> colunas = LeituraCrua::colunas(saida, status);
        std::vector<unsigned char> linha(saida->getMessageLength(&status));
        Firebird::IResultSet *cursor =
            cmd->openCursor(&status, tr, meta, parametros.data(), saida, 0);
        int linhas = 0;
        while (cursor->fetchNext(&status, linha.data()) == Firebird::IStatus::RESULT_OK) {
            ++linhas;
            for (const LeituraCrua::TColuna &coluna : colunas)
                LeituraCrua::decodifica(linha.data(), coluna);
        }
        cursor->close(&status);
        saida->release();
        meta->release();
        cmd->free(&status);
        tr->commit(&status);
        total += Razao::segundosDesde(inicio);
        if (linhas != g_esperados)
            throw std::runtime_error("unexpected row count");
    }
    status.dispose();
    estado.SetItemsProcessed(estado.iterations() * g_esperados);
    Razao::registra(u"pesquisa_crua"_s, total / double(estado.iterations()));
}

} // namespace

BENCHMARK(BM_PesquisaApiCrua)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PesquisaProduto)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    conexao(); // built before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"product_search"_s, u"pesquisa_nossa"_s, u"pesquisa_crua"_s);
    return 0;
}
