// 1,000 received-invoice headers (every one of their 150 columns filled) read through the
// header DAO's list read, against the same statement through the raw Firebird API (prepared,
// fetched and every column decoded, in a transaction of its own, as the data layer runs it), on
// the same new database in the same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/LeituraCrua.h"
#include "bench/support/Razao.h"
#include "platform/db/FbConexao.h"
#include "purchasing/model/UNfentrcDao.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QMetaProperty>
#include <QTemporaryDir>

#include <chrono>
#include <mutex>
#include <vector>

#include <firebird/Interface.h>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_linhas = 1000;

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-nfentrc-XXXXXX"_s);
    return p;
}

/// A header with every column set, as a receipt saved by the goods receipt has them.
TNfentrc cabecalho(int pNumero)
{
    TNfentrc n;
    const QMetaObject &meta = TNfentrc::staticMetaObject;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        switch (p.metaType().id()) {
        case QMetaType::QString:
            p.writeOnGadget(&n, u"S"_s);
            break;
        case QMetaType::Double:
            p.writeOnGadget(&n, 10.0 + i);
            break;
        case QMetaType::Int:
            p.writeOnGadget(&n, 1);
            break;
        case QMetaType::QDateTime:
            p.writeOnGadget(&n, QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
            break;
        default:
            break;
        }
    }
    n.Codempresa = u"01"_s;
    n.Codfornec = u"F00001"_s;
    n.Numeronf = u"%1"_s.arg(pNumero, 10, 10, QChar(u'0'));
    n.Chavenfe = u"35240300000000000191550010000000011000000010"_s;
    n.Obslivrofiscal = u"Recebida conforme pedido"_s;
    return n;
}

TFbConexao &conexao()
{
    static TFbConexao conexao;
    static std::once_flag aberto;
    std::call_once(aberto, [] {
        BancoNovo::abre(conexao, pasta());
        TColNfentrc linhas;
        for (int i = 1; i <= g_linhas; ++i)
            linhas.append(cabecalho(i));
        if (!TNfentrcDao(conexao).FInsereColecao(linhas))
            throw std::runtime_error("the headers were not written");
    });
    return conexao;
}

void BM_NfentrcDao(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        const auto linhas = TNfentrcDao(c).FRetornaColecao(TCondicao());
        if (!linhas || linhas->size() != g_linhas)
            estado.SkipWithError("the headers were not read");
        benchmark::DoNotOptimize(linhas);
        total += Razao::segundosDesde(inicio);
    }
    estado.SetItemsProcessed(estado.iterations() * g_linhas);
    Razao::registra(u"nfentrc_dao"_s, total / double(estado.iterations()));
}

void BM_NfentrcApiCrua(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        Firebird::IAttachment *anexo = c.Anexo();
        Firebird::ITransaction *tr = c.NovaTransacao();
        Firebird::IStatement *cmd =
            anexo->prepare(&status, tr, 0, "SELECT * FROM NFENTRC", 1,
                           Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata *saida = cmd->getOutputMetadata(&status);
        const std::vector<LeituraCrua::TColuna> colunas = LeituraCrua::colunas(saida, status);
        std::vector<unsigned char> linha(saida->getMessageLength(&status));
        Firebird::IResultSet *cursor = cmd->openCursor(&status, tr, nullptr, nullptr, saida, 0);
        int lidas = 0;
        while (cursor->fetchNext(&status, linha.data()) == Firebird::IStatus::RESULT_OK) {
            ++lidas;
            for (const LeituraCrua::TColuna &col : colunas)
                LeituraCrua::decodifica(linha.data(), col);
        }
        cursor->close(&status);
        saida->release();
        cmd->free(&status);
        tr->commit(&status);
        if (lidas != g_linhas)
            estado.SkipWithError("the headers were not fetched");
        total += Razao::segundosDesde(inicio);
    }
    status.dispose();
    estado.SetItemsProcessed(estado.iterations() * g_linhas);
    Razao::registra(u"nfentrc_crua"_s, total / double(estado.iterations()));
}

} // namespace

BENCHMARK(BM_NfentrcApiCrua)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NfentrcDao)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    conexao(); // built before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"nfentrc_leitura"_s, u"nfentrc_dao"_s, u"nfentrc_crua"_s);
    return 0;
}
