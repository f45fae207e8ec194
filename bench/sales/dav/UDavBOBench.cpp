// A 50-item DAV saved through its processor (header, items, fiscal registers, mirrors, stock
// reservations and audit rows in one transaction), against the same rows inserted through the raw
// Firebird API: every table the save wrote, its rows read back once, then inserted again by one
// prepared statement per table in one transaction, triggers firing on both sides. Same new
// database, same run.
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

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <firebird/Interface.h>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_itensDav = 50;

QTemporaryDir &pastaDav()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-dav-XXXXXX"_s);
    return p;
}

QString codProdDav(int pItem)
{
    return VendaDeBench::codProd(pItem);
}

TFbConexao &conexaoDav()
{
    return VendaDeBench::conexao();
}

void preparaBancoDav()
{
    VendaDeBench::preparaBanco(pastaDav(), g_itensDav, {{u"GEN_DAV01"_s, 41}, {u"GEN_PREVENDA01"_s, 41}, {u"GENPREVENDA01"_s, 99}});
}

/// A new 50-item DAV for customer 00000001, reserving its stock when saved.
std::shared_ptr<TVenda> novaVendaDav()
{
    TParamdav reserva;
    reserva.Efetuarreserva = 0;
    auto venda = std::make_shared<TVenda>(tpDAV,
                                          TFactoryDAV::Get(conexaoDav(), tpDAV, reserva, u"01"_s),
                                          TProcCallback());
    venda->TipoDAV(tpDAV);
    TPedidoc &c = *venda->Cabecalho();
    c.Filial->Codempresa = u"01"_s;
    c.Codempresa = u"01"_s;
    c.Cliente->Codcliente = u"00000001"_s;
    c.Cliente->Nome = u"MARIA"_s;
    c.Cliente->Cgccpf = u"123.456.789-09"_s;
    c.Codcliente = u"00000001"_s;
    c.Tipopedido = u"55"_s;
    c.Datapedido = QDateTime(QDate(2024, 3, 10), QTime());
    c.Totalpedido = 10 * g_itensDav;
    c.Operacao = nullptr;
    c.Vendedor = nullptr;
    c.Vendedor2 = nullptr;
    c.TipoVenda = nullptr;
    auto parametros = std::make_shared<TParamdav>();
    parametros->Mascaraquant = u"0.000"_s;
    parametros->Mascaravalor = u"0.00"_s;
    venda->Parametros(parametros);
    if (!venda->Pagamentos())
        venda->Pagamentos(std::make_shared<TColPagamentos>(&conexaoDav()));
    for (int i = 1; i <= g_itensDav; ++i) {
        auto item = std::make_shared<TItem>();
        item->Venda = venda.get();
        item->Produto = std::make_shared<TProduto>();
        item->Produto->Codprod = codProdDav(i);
        item->Produto->Descricao = u"PRODUTO "_s + codProdDav(i);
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

std::vector<QString> g_tabelasDav; // the tables a save writes
std::vector<GravacaoCrua::TTabela> g_gravadasDav;

void apagaGravadasDav()
{
    GravacaoCrua::apaga(conexaoDav(), g_tabelasDav);
}

void BM_DavProcessarVenda(benchmark::State &estado)
{
    double total = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        apagaGravadasDav();
        auto venda = novaVendaDav();
        estado.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        if (!venda->Finalizar() || !venda->Gravada)
            estado.SkipWithError("the DAV was not saved");
        total += Razao::segundosDesde(inicio);
    }
    Razao::registra(u"dav_processar"_s, total / double(estado.iterations()));
}

void BM_DavApiCrua(benchmark::State &estado)
{
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    double total = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        apagaGravadasDav();
        estado.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        try {
            GravacaoCrua::insere(conexaoDav(), g_gravadasDav, status);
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
    Razao::registra(u"dav_crua"_s, total / double(estado.iterations()));
}

/// One save first: it tells which tables a save writes and leaves the rows the floor inserts.
void conheceGravacaoDav()
{
    const auto antes = GravacaoCrua::contagens(conexaoDav());
    auto venda = novaVendaDav();
    if (!venda->Finalizar())
        throw std::runtime_error("the DAV was not saved");
    // Headers before the rows that refer to them, as the save writes them.
    g_tabelasDav = GravacaoCrua::tabelasQueCresceram(conexaoDav(), antes,
                                                     {u"PEDIDOC"_s, u"RESERVASC"_s});
    Firebird::ThrowStatusWrapper status(Firebird::fb_get_master_interface()->getStatus());
    g_gravadasDav = GravacaoCrua::guarda(conexaoDav(), g_tabelasDav, status);
    status.dispose();
}

} // namespace

BENCHMARK(BM_DavApiCrua)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DavProcessarVenda)->Iterations(10)->Unit(benchmark::kMillisecond);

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
    preparaBancoDav();
    conheceGravacaoDav();
    for (const QString &tabela : g_tabelasDav)
        std::printf("tabela %s\n", qPrintable(tabela));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"dav_save"_s, u"dav_processar"_s, u"dav_crua"_s);
    TVendaBO::DefineFabricaItemBO({});
    TConexao::get().getConn().Fecha();
    return 0;
}
