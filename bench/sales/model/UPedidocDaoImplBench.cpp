// The documents still to invoice (500 pre-sales of one item each) searched through the header DAO,
// which completes every header with the records its codes name and with its items, against the
// same SELECT and the same item reads through the raw Firebird API (prepared, bound, fetched and
// every column decoded, each in a transaction of its own, as the data layer runs them), on the
// same new database in the same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/ConsultaCrua.h"
#include "bench/support/LeituraCrua.h"
#include "bench/support/Razao.h"
#include "core/session/USessao.h"
#include "platform/CodePage1252.h"
#include "platform/db/FbConexao.h"
#include "sales/model/UPedidocDaoImpl.h"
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
constexpr int g_documentos = 500;
const QDate g_dataMov(2024, 3, 15);
const QDate g_inicio(2024, 3, 1);
const QDate g_fim(2024, 3, 31);

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-pedidoc-XXXXXX"_s);
    return p;
}

QString codPedido(int pDocumento)
{
    return u"%1"_s.arg(pDocumento, 8, 10, QChar(u'0'));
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
              u"INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '22030000')"_s,
              u"INSERT INTO PRODUTO (CODPROD, REFERENCIA, DESCRICAO, ATIVO, CODCLASFIS,"
              " UNIDADESAIDA, PRECO) VALUES ('000001', 'R1', 'PRODUTO 1', 'S', '0001', 'UN',"
              " 12.5)"_s,
              u"INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('000001')"_s,
              u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"_s,
              u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, STNFNAODESTACA, TPOPERACAO, DEVVENDA,"
              " DEVCMP) VALUES ('001', 'VENDA', 'N', '1', 'N', 'N')"_s})
            BancoNovo::executa(conexao, sql);
        TPedidocDaoImpl cabecalhos(conexao);
        TPedidoiDaoImpl itens(conexao);
        for (int d = 1; d <= g_documentos; ++d) {
            TPedidoc pedido;
            pedido.Filial->Codempresa = u"01"_s;
            pedido.Cliente->Codcliente = u"00000001"_s;
            pedido.Operacao->Codoper = u"001"_s;
            pedido.Vendedor = pedido.Vendedor2 = nullptr;
            pedido.TipoVenda = nullptr;
            pedido.Tipopedido = u"55"_s;
            pedido.Codpedido = codPedido(d);
            pedido.Datapedido = QDateTime(QDate(2024, 3, 1 + d % 28), QTime(0, 0));
            pedido.Faturado = u"N"_s;
            pedido.Totalpedido = 25;
            if (!cabecalhos.FInsere(pedido))
                throw std::runtime_error("a header was not written");
            TPedidoi item;
            item.CodEmpresa = u"01"_s;
            item.Tipopedido = u"55"_s;
            item.Codpedido = codPedido(d);
            item.CodCliente = u"00000001"_s;
            item.Produto->Codprod = u"000001"_s;
            item.Codgrade = u"0000"_s;
            item.Sequencia = 1;
            item.Id_item = 1;
            item.Quantidade = 2;
            item.Precounit = 12.5;
            item.Unidadesaida = u"UN"_s;
            if (!itens.FInsere(item))
                throw std::runtime_error("an item was not written");
        }
    });
    return conexao;
}

void BM_PedidocDao(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        const auto pedidos = TPedidocDaoImpl(c).RetornaColecaoPedido(
            u"01"_s, u"55"_s, {}, {}, {}, {}, g_inicio, g_fim, {}, 0);
        if (!pedidos || pedidos->size() != g_documentos)
            estado.SkipWithError("the documents were not found");
        benchmark::DoNotOptimize(pedidos);
        total += Razao::segundosDesde(inicio);
    }
    estado.SetItemsProcessed(estado.iterations() * g_documentos);
    Razao::registra(u"pedidoc_dao"_s, total / double(estado.iterations()));
}

using ConsultaCrua::consultaCrua;

// The statement the DAO builds for a search by branch, kind and period.
const char *const g_busca =
    "SELECT DISTINCT PEDIDOC.* FROM PEDIDOC\n"
    "LEFT JOIN PEDIDOC PEDC ON PEDC.CODEMPRESAIMPORTADO = PEDIDOC.CODEMPRESA"
    " AND PEDC.CODPEDIDOIMPORTADO = PEDIDOC.CODPEDIDO"
    " AND PEDC.TIPOPEDIDOIMPORTADO = PEDIDOC.TIPOPEDIDO"
    " AND PEDC.TIPOPEDIDO <> PEDIDOC.TIPOPEDIDO\n"
    "LEFT JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = PEDIDOC.CODEMPRESA"
    " AND NFSAIDC.CODPEDIDO = PEDIDOC.CODPEDIDO AND NFSAIDC.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"
    " AND COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'\n"
    "LEFT JOIN NFEPEDI ON NFEPEDI.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA"
    " AND NFEPEDI.CODPEDIDO = PEDIDOC.CODPEDIDO AND NFEPEDI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO\n"
    "LEFT JOIN ENCERRA ON ENCERRA.CODEMPRESA = PEDIDOC.CODEMPRESA"
    " AND ENCERRA.PDV = LPAD(SUBSTRING(PEDIDOC.CODPEDIDO FROM 1 FOR 2), 4, '0')"
    " AND ENCERRA.CUPOM = SUBSTRING(PEDIDOC.CODPEDIDO FROM 3)"
    " AND COALESCE(ENCERRA.CANCELADO, 'N') <> 'S'\n"
    "INNER JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER\n"
    "INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE\n"
    "INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA"
    " AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO\n"
    "INNER JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD"
    " AND COALESCE(PRODUTO.TIPOPROD, '') <> 'S'"
    " AND COALESCE(PRODUTO.CODTIPOPRODUTO, '') NOT IN ('07', '08')\n"
    "WHERE PEDIDOC.CODEMPRESA = ? AND PEDIDOC.TIPOPEDIDO = ?"
    " AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'"
    " AND COALESCE(PEDIDOC.CODPEDIDOVENDA, '') = ''"
    " AND PEDC.CODEMPRESA IS NULL AND NFEPEDI.CODEMPRESA IS NULL\n"
    "AND NFSAIDC.CODEMPRESA IS NULL"
    " AND NOT (PEDIDOI.TIPOPEDIDO = '56' AND ENCERRA.CODEMPRESA IS NULL)\n"
    "AND NOT (PEDIDOI.TIPOPEDIDO = '51' AND COALESCE(CDOPERC.TPOPERACAO, '') <> '3'"
    " AND COALESCE(CDOPERC.TPOPERACAO, '') <> '4'"
    " AND (CDOPERC.DEVVENDA = 'S' OR CDOPERC.DEVCMP = 'S'))\n"
    "AND NOT (PEDIDOI.TIPOPEDIDO = '56' AND COALESCE(CLIENTE.RETEMPISCONFIS, 'N') = 'S')\n"
    "AND PEDIDOC.DATAPEDIDO BETWEEN ? AND ?";

void BM_PedidocApiCrua(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    const QString empresa = u"01"_s, tipo = u"55"_s, produto = u"000001"_s;
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        const int linhas = consultaCrua(c, status, g_busca, {empresa, tipo, g_inicio, g_fim});
        if (linhas != g_documentos)
            estado.SkipWithError("the documents were not found");
        // Each header's items, as the item DAO reads them.
        for (int d = 1; d <= g_documentos; ++d) {
            const QString pedido = codPedido(d);
            consultaCrua(c, status,
                         "SELECT * FROM PARADIVEMP WHERE ID_CODEMPRESA = ? AND ID_DESCRICAO = ?",
                         {empresa, u"UTILIZADAV"_s});
            consultaCrua(c, status,
                         "Select * From Pedidoi \n where CODEMPRESA = ? AND TIPOPEDIDO = ? AND"
                         " CODPEDIDO = ? AND CODCLIENTE = ?",
                         {empresa, tipo, pedido, u"00000001"_s});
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
                         {empresa, tipo, pedido, produto, 1});
        }
        total += Razao::segundosDesde(inicio);
    }
    status.dispose();
    estado.SetItemsProcessed(estado.iterations() * g_documentos);
    Razao::registra(u"pedidoc_crua"_s, total / double(estado.iterations()));
}

} // namespace

BENCHMARK(BM_PedidocApiCrua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PedidocDao)->Iterations(3)->Unit(benchmark::kMillisecond);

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
    Razao::imprime(u"invoicing_search"_s, u"pedidoc_dao"_s, u"pedidoc_crua"_s);
    return 0;
}
