// The query wrapper against the raw Firebird API on the same embedded database: fetching 200,000
// rows of a 20-column table (every field read into its C++ value), and inserting 50,000 rows with
// one prepared statement in one transaction.
#include "bench/support/LeituraCrua.h"
#include "bench/support/Razao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/CodePage1252.h"
#include "platform/db/FbComando.h"
#include "platform/db/FbConexao.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <memory>

#include <firebird/Interface.h>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_linhasLeitura = 200000;
constexpr int g_linhasInsercao = 50000;

const QStringList g_colunas = {u"ID"_s, u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s, u"T5"_s, u"T6"_s,
                               u"T7"_s, u"T8"_s, u"C1"_s, u"C2"_s, u"N1"_s, u"N2"_s, u"N3"_s,
                               u"N4"_s, u"I1"_s, u"I2"_s, u"D1"_s, u"D2"_s, u"S1"_s};

const QString g_definicao =
    u"(ID INTEGER, T1 VARCHAR(20), T2 VARCHAR(20), T3 VARCHAR(20), T4 VARCHAR(20), T5 VARCHAR(20), "
    "T6 VARCHAR(20), T7 VARCHAR(20), T8 VARCHAR(20), C1 CHAR(10), C2 CHAR(10), N1 NUMERIC(15,2), "
    "N2 NUMERIC(15,2), N3 NUMERIC(15,2), N4 NUMERIC(15,2), I1 INTEGER, I2 INTEGER, D1 DATE, D2 "
    "DATE, "
    "S1 SMALLINT)"_s;

struct TBanco
{
    QTemporaryDir pasta{QDir::tempPath() + u"/tk-bench-XXXXXX"_s};
    TFbParametros parametros;
    TFbConexao conexao;

    TBanco()
    {
        parametros.Banco = pasta.filePath(u"BENCH.FDB"_s);
        parametros.Usuario = u"SYSDBA"_s;
        conexao.CriaBanco(parametros, 8192, false);
        executa(u"CREATE TABLE LEITURA "_s + g_definicao);
        executa(u"CREATE TABLE INSERCAO_NOSSA "_s + g_definicao);
        executa(u"CREATE TABLE INSERCAO_CRUA "_s + g_definicao);
        executa(
            u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
            "INSERT INTO LEITURA VALUES (:I, 'Descrição ' || :I, 'Ação', 'Pão de queijo', 'Texto "
            "quatro', "
            "'Cinco', 'Seis', 'Sete', 'Oito', 'UN', 'CX', :I * 1.25, 10.5, 99.99, 0.01, :I, 7, "
            "'2024-01-31 10:20:30', '2024-02-01', 3); I = I + 1; END END"_s.arg(g_linhasLeitura));
    }
    ~TBanco() { conexao.ApagaBanco(); }

    void executa(const QString &pSql)
    {
        TFbComando c(conexao);
        c.DefineSql(pSql);
        c.Executa();
    }
};

TBanco &banco()
{
    static TBanco b;
    return b;
}

// --- fetch ---------------------------------------------------------------------------------------

void BM_LeituraQuery(benchmark::State &estado)
{
    TBanco &b = banco();
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        TQueryBdeDbExpress qry(b.conexao);
        qry.SQL(u"SELECT * FROM LEITURA"_s);
        qry.Open();
        for (; !qry.Eof(); qry.Next()) {
            benchmark::DoNotOptimize(qry.FieldByName(u"ID"_s).AsInteger());
            for (int i = 1; i <= 10; ++i)
                benchmark::DoNotOptimize(qry.FieldByName(g_colunas[i]).AsString());
            for (int i = 11; i <= 14; ++i)
                benchmark::DoNotOptimize(qry.FieldByName(g_colunas[i]).AsFloat());
            benchmark::DoNotOptimize(qry.FieldByName(u"I1"_s).AsInteger());
            benchmark::DoNotOptimize(qry.FieldByName(u"I2"_s).AsInteger());
            benchmark::DoNotOptimize(qry.FieldByName(u"D1"_s).AsDateTime());
            benchmark::DoNotOptimize(qry.FieldByName(u"D2"_s).AsDateTime());
            benchmark::DoNotOptimize(qry.FieldByName(u"S1"_s).AsInteger());
        }
        total += Razao::segundosDesde(inicio);
    }
    estado.SetItemsProcessed(estado.iterations() * g_linhasLeitura);
    Razao::registra(u"leitura_query"_s, total / double(estado.iterations()));
}

void BM_LeituraApiCrua(benchmark::State &estado)
{
    TBanco &b = banco();
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        Firebird::IAttachment *anexo = b.conexao.Anexo();
        Firebird::ITransaction *tr = b.conexao.NovaTransacao();
        Firebird::IStatement *cmd = anexo->prepare(&status, tr, 0, "SELECT * FROM LEITURA", 1,
                                                   Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata *meta = cmd->getOutputMetadata(&status);
        const std::vector<LeituraCrua::TColuna> colunas = LeituraCrua::colunas(meta, status);
        std::vector<unsigned char> linha(meta->getMessageLength(&status));
        Firebird::IResultSet *cursor = cmd->openCursor(&status, tr, nullptr, nullptr, meta, 0);
        while (cursor->fetchNext(&status, linha.data()) == Firebird::IStatus::RESULT_OK)
            for (const LeituraCrua::TColuna &c : colunas)
                LeituraCrua::decodifica(linha.data(), c);
        cursor->close(&status);
        meta->release();
        cmd->free(&status);
        tr->commit(&status);
        total += Razao::segundosDesde(inicio);
    }
    status.dispose();
    estado.SetItemsProcessed(estado.iterations() * g_linhasLeitura);
    Razao::registra(u"leitura_crua"_s, total / double(estado.iterations()));
}

// --- insert --------------------------------------------------------------------------------------

const QString g_textos[8] = {u"Descrição"_s, u"Ação"_s, u"Pão de queijo"_s, u"Texto quatro"_s,
                             u"Cinco"_s,     u"Seis"_s, u"Sete"_s,          u"Oito"_s};
const QDateTime g_data(QDate(2024, 1, 31), QTime(10, 20, 30));

void BM_InsercaoQuery(benchmark::State &estado)
{
    TBanco &b = banco();
    double total = 0;
    for (auto _ : estado) {
        b.executa(u"DELETE FROM INSERCAO_NOSSA"_s);
        const auto inicio = std::chrono::steady_clock::now();
        b.conexao.IniciaTransacao();
        TQueryBdeDbExpress qry(b.conexao);
        qry.CriaInsert(u"INSERCAO_NOSSA"_s, g_colunas, QString());
        for (int n = 0; n < g_linhasInsercao; ++n) {
            qry.ParamByName(u"ID"_s).AsInteger(n);
            for (int i = 1; i <= 8; ++i)
                qry.ParamByName(g_colunas[i]).AsString(g_textos[i - 1]);
            qry.ParamByName(u"C1"_s).AsString(u"UN"_s);
            qry.ParamByName(u"C2"_s).AsString(u"CX"_s);
            for (int i = 11; i <= 14; ++i)
                qry.ParamByName(g_colunas[i]).AsFloat(n * 1.25);
            qry.ParamByName(u"I1"_s).AsInteger(n);
            qry.ParamByName(u"I2"_s).AsInteger(7);
            qry.ParamByName(u"D1"_s).AsDateTime(g_data);
            qry.ParamByName(u"D2"_s).AsDateTime(g_data);
            qry.ParamByName(u"S1"_s).AsInteger(3);
            qry.ExecSql();
        }
        b.conexao.ConfirmaTransacao();
        total += Razao::segundosDesde(inicio);
    }
    estado.SetItemsProcessed(estado.iterations() * g_linhasInsercao);
    Razao::registra(u"insercao_query"_s, total / double(estado.iterations()));
}

template <typename T>
void escreve(std::vector<unsigned char> &pBuffer, unsigned pDeslocamento, T pValor)
{
    std::memcpy(pBuffer.data() + pDeslocamento, &pValor, sizeof pValor);
}

void BM_InsercaoApiCrua(benchmark::State &estado)
{
    TBanco &b = banco();
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    const QString sql =
        u"INSERT INTO INSERCAO_CRUA VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    double total = 0;
    for (auto _ : estado) {
        b.executa(u"DELETE FROM INSERCAO_CRUA"_s);
        const auto inicio = std::chrono::steady_clock::now();
        Firebird::IAttachment *anexo = b.conexao.Anexo();
        Firebird::ITransaction *tr = b.conexao.NovaTransacao();
        Firebird::IStatement *cmd = anexo->prepare(&status, tr, 0, sql.toLatin1().constData(), 1,
                                                   Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata *meta = cmd->getInputMetadata(&status);
        std::vector<unsigned> deslocamento(20);
        for (unsigned i = 0; i < 20; ++i)
            deslocamento[i] = meta->getOffset(&status, i);
        std::vector<unsigned char> buffer(meta->getMessageLength(&status), 0);
        const ISC_DATE dia = ISC_DATE(g_data.date().toJulianDay() - 2400001);
        const ISC_TIME hora = ISC_TIME(g_data.time().msecsSinceStartOfDay()) * 10;
        for (int n = 0; n < g_linhasInsercao; ++n) {
            escreve<int>(buffer, deslocamento[0], n);
            for (unsigned i = 1; i <= 10; ++i) {
                const QByteArray bytes =
                    CodePage1252::Codifica(i <= 8 ? g_textos[i - 1] : (i == 9 ? u"UN"_s : u"CX"_s));
                if (i <= 8) {
                    escreve<unsigned short>(buffer, deslocamento[i],
                                            static_cast<unsigned short>(bytes.size()));
                    std::memcpy(buffer.data() + deslocamento[i] + 2, bytes.constData(),
                                size_t(bytes.size()));
                } else {
                    std::memset(buffer.data() + deslocamento[i], ' ', 10);
                    std::memcpy(buffer.data() + deslocamento[i], bytes.constData(),
                                size_t(bytes.size()));
                }
            }
            for (unsigned i = 11; i <= 14; ++i)
                escreve<double>(buffer, deslocamento[i], n * 1.25);
            escreve<int>(buffer, deslocamento[15], n);
            escreve<int>(buffer, deslocamento[16], 7);
            for (unsigned i = 17; i <= 18; ++i) {
                escreve<ISC_DATE>(buffer, deslocamento[i], dia);
                escreve<ISC_TIME>(buffer, deslocamento[i] + sizeof(ISC_DATE), hora);
            }
            escreve<short>(buffer, deslocamento[19], 3);
            cmd->execute(&status, tr, meta, buffer.data(), nullptr, nullptr);
        }
        tr->commit(&status);
        meta->release();
        cmd->free(&status);
        total += Razao::segundosDesde(inicio);
    }
    status.dispose();
    estado.SetItemsProcessed(estado.iterations() * g_linhasInsercao);
    Razao::registra(u"insercao_crua"_s, total / double(estado.iterations()));
}
} // namespace

BENCHMARK(BM_LeituraApiCrua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeituraQuery)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsercaoApiCrua)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsercaoQuery)->Iterations(2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    banco(); // built before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"leitura_200k_query_vs_api"_s, u"leitura_query"_s, u"leitura_crua"_s);
    Razao::imprime(u"insercao_50k_query_vs_api"_s, u"insercao_query"_s, u"insercao_crua"_s);
    return 0;
}
