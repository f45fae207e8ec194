// A 200-item pre-sale saved through its processor (header, items, mirrors and stock
// reservations in one transaction), against the same rows inserted through the raw Firebird
// API: every table the save wrote, its rows read back once, then inserted again by one prepared
// statement per table in one transaction, triggers firing on both sides. Same new database, same
// run.
#include "bench/sales/dav/VendaDeBench.h"
#include "bench/support/BancoNovo.h"
#include "bench/support/GravacaoCrua.h"
#include "bench/support/Razao.h"
#include "catalog/products/UCompprod.h"
#include "core/data/Util.Conexao.h"
#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamdav.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/UVenda.h"
#include "sales/dav/UFactoryDAVBO.h"
#include "sales/dav/UItemBOVenda.h"
#include "sales/dav/UVendaBO.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UPedidoi.h"
#include "sales/model/UPedidoiDaoImpl.h"
#include "sales/payments/UPagamentoColecao.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_itensPreVenda = 200;

QTemporaryDir &pastaPreVenda()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-prevenda-XXXXXX"_s);
    return p;
}

QString codProdPreVenda(int pItem)
{
    return VendaDeBench::codProd(pItem);
}

TFbConexao &conexaoPreVenda()
{
    return VendaDeBench::conexao();
}

void preparaBancoPreVenda()
{
    VendaDeBench::preparaBanco(pastaPreVenda(), g_itensPreVenda, {{u"GEN_PREVENDA01"_s, 41}, {u"GENPREVENDA01"_s, 99}});
}

/// A new 200-item pre-sale for customer 00000001, saved at the end and reserving its stock.
std::shared_ptr<TVenda> novaPreVenda()
{
    TParamdav parametrosFabrica;
    parametrosFabrica.Efetuarreserva = 0;
    auto venda = std::make_shared<TVenda>(
        tpDavPreVenda,
        TFactoryDAV::Get(conexaoPreVenda(), tpDavPreVenda, parametrosFabrica, u"01"_s),
        TProcCallback());
    venda->TipoDAV(tpDavPreVenda);
    TPedidoc &c = *venda->Cabecalho();
    c.Filial->Codempresa = u"01"_s;
    c.Codempresa = u"01"_s;
    c.Cliente->Codcliente = u"00000001"_s;
    c.Cliente->Nome = u"MARIA"_s;
    c.Cliente->Cgccpf = u"123.456.789-09"_s;
    c.Codcliente = u"00000001"_s;
    c.Tipopedido = u"55"_s;
    c.Datapedido = QDateTime(QDate(2024, 3, 10), QTime());
    c.Totalpedido = 10 * g_itensPreVenda;
    c.Operacao = nullptr;
    c.Vendedor = nullptr;
    c.Vendedor2 = nullptr;
    c.TipoVenda = nullptr;
    auto parametros = std::make_shared<TParamdav>();
    parametros->Mascaraquant = u"0.000"_s;
    parametros->Mascaravalor = u"0.00"_s;
    venda->Parametros(parametros);
    if (!venda->Pagamentos())
        venda->Pagamentos(std::make_shared<TColPagamentos>(&conexaoPreVenda()));
    for (int i = 1; i <= g_itensPreVenda; ++i) {
        auto item = std::make_shared<TItem>();
        item->Venda = venda.get();
        item->Produto = std::make_shared<TProduto>();
        item->Produto->Codprod = codProdPreVenda(i);
        item->Produto->Descricao = u"PRODUTO "_s + codProdPreVenda(i);
        item->Produto->Unidadesaida = u"UN"_s;
        item->Unidade = u"UN"_s;
        item->Quantidade = 1;
        item->PrecoVenda = 10;
        item->Alterado = true;
        item->CodGrade = u"0000"_s;
        TCompprod grade;
        grade.Codgrade = u"0000"_s;
        item->EstoqueVariacao = grade;
        item->Dt_Inclusao = QDateTime(QDate(2024, 3, 10), QTime());
        venda->Itens()->Adicionar(item);
        item->Sequencial = venda->Itens()->NumeroSequencial();
    }
    return venda;
}

std::vector<QString> g_tabelasPreVenda; // the tables a save writes
std::vector<GravacaoCrua::TTabela> g_gravadasPreVenda;

void BM_PreVendaProcessarVenda(benchmark::State &estado)
{
    double total = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        GravacaoCrua::apaga(conexaoPreVenda(), g_tabelasPreVenda);
        auto venda = novaPreVenda();
        estado.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        if (!venda->Finalizar() || !venda->Gravada)
            estado.SkipWithError("the pre-sale was not saved");
        total += Razao::segundosDesde(inicio);
    }
    Razao::registra(u"prevenda_processar"_s, total / double(estado.iterations()));
}

void BM_PreVendaApiCrua(benchmark::State &estado)
{
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    double total = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        GravacaoCrua::apaga(conexaoPreVenda(), g_tabelasPreVenda);
        estado.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        try {
            GravacaoCrua::insere(conexaoPreVenda(), g_gravadasPreVenda, status);
        } catch (const Firebird::FbException &e) {
            char texto[1024];
            mestre->getUtilInterface()->formatStatus(texto, sizeof texto, e.getStatus());
            std::fprintf(stderr, "%s\n", texto);
            estado.SkipWithError("the raw inserts failed");
            break;
        }
        total += Razao::segundosDesde(inicio);
    }
    status.dispose();
    Razao::registra(u"prevenda_crua"_s, total / double(estado.iterations()));
}

/// One save first: it tells which tables a save writes and leaves the rows the floor inserts.
void conheceGravacaoPreVenda()
{
    const auto antes = GravacaoCrua::contagens(conexaoPreVenda());
    auto venda = novaPreVenda();
    if (!venda->Finalizar())
        throw std::runtime_error("the pre-sale was not saved");
    g_tabelasPreVenda = GravacaoCrua::tabelasQueCresceram(conexaoPreVenda(), antes,
                                                          {u"PEDIDOC"_s, u"RESERVASC"_s});
    Firebird::ThrowStatusWrapper status(Firebird::fb_get_master_interface()->getStatus());
    g_gravadasPreVenda = GravacaoCrua::guarda(conexaoPreVenda(), g_tabelasPreVenda, status);
    status.dispose();
}

} // namespace

BENCHMARK(BM_PreVendaApiCrua)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreVendaProcessarVenda)->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                     TFiliais filial;
                                     filial.Codempresa = pCodigo;
                                     return filial;
                                 },
                                 {}});
    TSessao::get().DefineFilialLogada(u"01"_s);
    TSessao::get().DefineDataMovimento(QDate(2024, 3, 10));
    benchmark::Initialize(&argc, argv);
    preparaBancoPreVenda();
    conheceGravacaoPreVenda();
    for (const GravacaoCrua::TTabela &tabela : g_gravadasPreVenda)
        std::printf("tabela %s %zu\n", qPrintable(tabela.nome), tabela.linhas.size());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"grava_prevenda"_s, u"prevenda_processar"_s, u"prevenda_crua"_s);
    TVendaBO::DefineFabricaItemBO({});
    TConexao::get().getConn().Fecha();
    return 0;
}
