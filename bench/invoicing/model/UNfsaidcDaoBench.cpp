// A 990-item outgoing invoice read by its key through the header DAO, with its branch, customer,
// seller and items (each item with its branch and product; the invoice sells 3 products), against
// one prepared select of its NFSAIDI rows through the raw Firebird API (bound, fetched and every
// column decoded, in a transaction of its own), on the same new database in the same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/ConsultaCrua.h"
#include "bench/support/Razao.h"
#include "core/session/USessao.h"
#include "invoicing/model/UNfsaidcDao.h"
#include "invoicing/model/UNfsaidiDao.h"
#include "platform/db/FbConexao.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <mutex>

#include <firebird/Interface.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_itens = 990;
constexpr int g_produtos = 3;
constexpr int g_leituras = 5;
const QDate g_dataMov(2024, 3, 15);

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-nfsaidc-XXXXXX"_s);
    return p;
}

QString codProd(int pItem)
{
    return u"%1"_s.arg(pItem % g_produtos + 1, 6, 10, QChar(u'0'));
}

TFbConexao &conexao()
{
    static TFbConexao conexao;
    static std::once_flag aberto;
    std::call_once(aberto, [] {
        BancoNovo::abre(conexao, pasta());
        BancoNovo::executa(conexao, u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s);
        BancoNovo::executa(conexao, u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES "
                                    "('00000001', 'MARIA')"_s);
        BancoNovo::executa(conexao,
                           u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'JOAO')"_s);
        for (int p = 1; p <= g_produtos; ++p)
            BancoNovo::executa(
                conexao,
                u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, "
                "UNIDADESAIDA) VALUES ('%1', 'PRODUTO %1', 'S', 'UN')"_s.arg(codProd(p - 1)));
        TNfsaidc nota;
        nota.Filial->Codempresa = u"01"_s;
        nota.Numnf = u"00000001"_s;
        nota.Serie = u"01"_s;
        nota.Tipopedido = u"51"_s;
        nota.Cliente->Codcliente = u"00000001"_s;
        nota.Vendedor->Codvendedor = u"0001"_s;
        nota.Dt_emissao = QDateTime(g_dataMov, QTime(0, 0));
        if (!TNfsaidcDao(conexao).FInsere(nota))
            throw std::runtime_error("the header was not written");
        TColNfsaidi itens;
        for (int i = 1; i <= g_itens; ++i) {
            TNfsaidi item;
            item.Filial->Codempresa = u"01"_s;
            item.Numnf = u"00000001"_s;
            item.Serie = u"01"_s;
            item.Tipopedido = u"51"_s;
            item.Codpedido = u"00000100"_s;
            item.Produto->Codprod = codProd(i);
            item.Codgrade = u"0000"_s;
            item.ID_Item = i;
            item.Quantidade = 2;
            item.Precounit = 12.5;
            item.Cfop = u"5102"_s;
            item.Unidadesaida = u"UN"_s;
            itens.append(item);
        }
        if (!TNfsaidiDao(conexao).FInsereColecao(itens))
            throw std::runtime_error("the items were not written");
    });
    return conexao;
}

void BM_NfsaidcDao(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        for (int i = 0; i < g_leituras; ++i) {
            const auto nota = TNfsaidcDao(c).FRetorna(u"01"_s, u"00000001"_s, u"01"_s, true);
            if (!nota || nota->Itens.size() != g_itens)
                estado.SkipWithError("the invoice's items were not read");
            benchmark::DoNotOptimize(nota);
        }
        total += Razao::segundosDesde(inicio);
    }
    estado.SetItemsProcessed(estado.iterations() * g_leituras * g_itens);
    Razao::registra(u"nfsaidc_dao"_s, total / double(estado.iterations()));
}

void BM_NfsaidiApiCrua(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        for (int i = 0; i < g_leituras; ++i) {
            const int linhas = ConsultaCrua::consultaCrua(
                c, status,
                "SELECT * FROM NFSAIDI WHERE CODEMPRESA = ? AND TIPOPEDIDO = ? AND NUMNF = ? "
                "AND SERIE = ?",
                {u"01"_s, u"51"_s, u"00000001"_s, u"01"_s});
            if (linhas != g_itens)
                estado.SkipWithError("the invoice's items were not read");
        }
        total += Razao::segundosDesde(inicio);
    }
    status.dispose();
    estado.SetItemsProcessed(estado.iterations() * g_leituras * g_itens);
    Razao::registra(u"nfsaidi_crua"_s, total / double(estado.iterations()));
}

} // namespace

BENCHMARK(BM_NfsaidiApiCrua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NfsaidcDao)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TSessao::get().DefineDataMovimento(g_dataMov);
    benchmark::Initialize(&argc, argv);
    conexao(); // built before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"nfsaidc_read_990"_s, u"nfsaidc_dao"_s, u"nfsaidi_crua"_s);
    return 0;
}
