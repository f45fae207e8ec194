// The items of a 200-item sales document read by its header through the item DAO, each with its
// product (prices of the branch, detail, units, special prices, fiscal class) and free description,
// against the same statements through the raw Firebird API (prepared, bound, fetched and every
// column decoded, each in a transaction of its own, as the data layer runs them), on the same new
// database in the same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/ConsultaCrua.h"
#include "bench/support/LeituraCrua.h"
#include "bench/support/Razao.h"
#include "core/session/USessao.h"
#include "platform/CodePage1252.h"
#include "platform/db/FbConexao.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UPedidoiDaoImpl.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <mutex>
#include <variant>
#include <vector>

#include <firebird/Interface.h>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_itens = 200;
constexpr int g_leituras = 5;
const QDate g_dataMov(2024, 3, 15);

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-pedidoi-XXXXXX"_s);
    return p;
}

QString codProd(int pItem)
{
    return u"%1"_s.arg(pItem, 6, 10, QChar(u'0'));
}

TPedidoc documento()
{
    TPedidoc pedido;
    pedido.Filial->Codempresa = u"01"_s;
    pedido.Tipopedido = u"55"_s;
    pedido.Codpedido = u"00000100"_s;
    pedido.Cliente->Codcliente = u"00000001"_s;
    return pedido;
}

TFbConexao &conexao()
{
    static TFbConexao conexao;
    static std::once_flag aberto;
    std::call_once(aberto, [] {
        BancoNovo::abre(conexao, pasta());
        for (const QString &sql :
             {u"DELETE FROM PARAPESQ"_s,
              u"INSERT INTO PARAPESQ (CHAVE1, CHAVE2, CHAVE3) VALUES ('Código Produto',"
              " 'Referência', 'Referência Fabricante')"_s,
              u"DELETE FROM PARACAD"_s, u"INSERT INTO PARACAD (CODEMPRESAPROD) VALUES ('N')"_s,
              u"DELETE FROM PARAFAT"_s, u"INSERT INTO PARAFAT (CONTROLEGRADE) VALUES ('N')"_s,
              u"INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '22030000')"_s})
            BancoNovo::executa(conexao, sql);
        TColPedidoi itens;
        for (int i = 1; i <= g_itens; ++i) {
            BancoNovo::executa(conexao,
                               u"INSERT INTO PRODUTO (CODPROD, REFERENCIA, DESCRICAO, ATIVO,"
                               " CODCLASFIS, UNIDADESAIDA, PRECO) VALUES ('%1', 'R%1',"
                               " 'PRODUTO %1', 'S', '0001', 'UN', 12.5)"_s.arg(codProd(i)));
            BancoNovo::executa(conexao, u"INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')"_s
                                            .arg(codProd(i)));
            TPedidoi item;
            item.CodEmpresa = u"01"_s;
            item.Tipopedido = u"55"_s;
            item.Codpedido = u"00000100"_s;
            item.CodCliente = u"00000001"_s;
            item.Produto->Codprod = codProd(i);
            item.Codgrade = u"0000"_s;
            item.Sequencia = i;
            item.Id_item = i;
            item.Quantidade = 2;
            item.Precounit = 12.5;
            item.Unidadesaida = u"UN"_s;
            itens.append(item);
        }
        if (!TPedidoiDaoImpl(conexao).FInsereColecao(itens))
            throw std::runtime_error("the items were not written");
    });
    return conexao;
}

void BM_PedidoiDao(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    const TPedidoc pedido = documento();
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        for (int i = 0; i < g_leituras; ++i) {
            const auto itens =
                TPedidoiDaoImpl(c).FRetornaColecao(pedido, false, u"ORDER BY SEQUENCIA"_s, 0);
            if (!itens || itens->size() != g_itens)
                estado.SkipWithError("the document's items were not read");
            benchmark::DoNotOptimize(itens);
        }
        total += Razao::segundosDesde(inicio);
    }
    estado.SetItemsProcessed(estado.iterations() * g_leituras * g_itens);
    Razao::registra(u"pedidoi_dao"_s, total / double(estado.iterations()));
}

using ConsultaCrua::consultaCrua;

void BM_PedidoiApiCrua(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    const QString empresa = u"01"_s, tipo = u"55"_s, pedido = u"00000100"_s;
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        for (int leitura = 0; leitura < g_leituras; ++leitura) {
            consultaCrua(c, status,
                         "SELECT * FROM PARADIVEMP WHERE ID_CODEMPRESA = ? AND ID_DESCRICAO = ?",
                         {empresa, u"UTILIZADAV"_s});
            const int linhas = consultaCrua(
                c, status,
                "Select * From Pedidoi \n where CODEMPRESA = ? AND TIPOPEDIDO = ? AND CODPEDIDO = ?"
                " AND CODCLIENTE = ? ORDER BY SEQUENCIA",
                {empresa, tipo, pedido, u"00000001"_s});
            if (linhas != g_itens)
                estado.SkipWithError("the document's items were not read");
            for (int i = 1; i <= g_itens; ++i) {
                const QString produto = codProd(i);
                // The parameter rows are read once per read of the document.
                if (i == 1)
                    consultaCrua(c, status, "SELECT * FROM PARACAD", {});
                consultaCrua(c, status,
                             "SELECT PRODUTO.*, CAST(NULL AS VARCHAR(4)) AS CODGRADEPESQUISA FROM"
                             " PRODUTO WHERE PRODUTO.CODPROD = CAST(? AS VARCHAR(100))",
                             {produto});
                consultaCrua(c, status,
                             "SELECT * FROM PRECOFILIAL  WHERE CODEMPRESA = ? AND CODPROD = ?",
                             {empresa, produto});
                consultaCrua(c, status, "SELECT * FROM PRODUTODETALHE  WHERE CODPROD = ?",
                             {produto});
                if (i == 1)
                    consultaCrua(c, status, "SELECT * FROM PARAFAT", {});
                consultaCrua(c, status,
                             "SELECT * FROM PRODUNID  WHERE CODPROD = ? AND CODEMPRESA = ?",
                             {produto, QString()});
                consultaCrua(c, status,
                             "SELECT PRECOSESPECIAIS.CODPROD, PRECOSESPECIAIS.CODCLIENTE_STATUS,"
                             " PRECOSESPECIAIS.DATAINICIAL, PRECOSESPECIAIS.DATAFINAL,"
                             " PRECOSESPECIAIS.PRECO, PRECOSESPECIAIS.MENORPRECO,"
                             " PRECOSESPECIAIS.CODGRADE FROM PRECOSESPECIAIS\n WHERE CODPROD = ?"
                             " AND DATAINICIAL <= ? AND DATAFINAL >= ?",
                             {produto, g_dataMov, g_dataMov});
                consultaCrua(c, status, "SELECT * FROM CLASFISC  WHERE CODCLASFIS = ?",
                             {u"0001"_s});
                consultaCrua(c, status,
                             "SELECT PRDNCAD.DESCLIVRE FROM PRDNCAD WHERE CODEMPRESA = ? AND"
                             " TIPOPEDIDO = ? AND CODPEDIDO = ? AND CODPROD = ? AND ID_ITEM = ?",
                             {empresa, tipo, pedido, produto, i});
            }
        }
        total += Razao::segundosDesde(inicio);
    }
    status.dispose();
    estado.SetItemsProcessed(estado.iterations() * g_leituras * g_itens);
    Razao::registra(u"pedidoi_crua"_s, total / double(estado.iterations()));
}

} // namespace

BENCHMARK(BM_PedidoiApiCrua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PedidoiDao)->Iterations(3)->Unit(benchmark::kMillisecond);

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
    TSessao::get().DefineDataMovimento(g_dataMov);
    benchmark::Initialize(&argc, argv);
    conexao(); // built before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"pedidoi_read"_s, u"pedidoi_dao"_s, u"pedidoi_crua"_s);
    return 0;
}
