// A 990-item supplier invoice saved through the goods-receipt object (header, items, ICMS-ST
// check, last-entry figures and stock movements in one transaction), against the floor of the
// same work: 990 item rows through one prepared insert plus 990 calls of the stock procedure,
// in one transaction. Same new database, same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/Razao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "purchasing/EntradaProdutosBO.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_itensEntrada = 990;

QTemporaryDir &pastaEntrada()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-entrada-XXXXXX"_s);
    return p;
}

QString codProdEntrada(int pItem)
{
    return u"%1"_s.arg(pItem, 6, 10, QChar(u'0'));
}

TFbConexao &conexaoEntrada()
{
    return TConexao::get().getConn();
}

void executaEntrada(const QString &pSql)
{
    BancoNovo::executa(conexaoEntrada(), pSql);
}

void preparaBancoEntrada()
{
    {
        TFbConexao criacao;
        BancoNovo::abre(criacao, pastaEntrada());
        criacao.Fecha();
    }
    PastaAplicacao::DefineCaminho(pastaEntrada().path());
    TConexao::get().DefineParametrosConexaoTemp(pastaEntrada().filePath(u"ESTOQUE.FDB"_s),
                                                u"SYSDBA"_s, u"masterkey"_s);
    TParametrosBO::DestroyInstancia();
    executaEntrada(u"CREATE SEQUENCE G_NUMORD"_s);
    executaEntrada(u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP')"_s);
    executaEntrada(u"INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO, ATIVO) VALUES ('000001', "
                   "'ACME', 'PR', 'S')"_s);
    executaEntrada(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('001', "
                   "'COMPRA', 'S')"_s);
    executaEntrada(u"INSERT INTO PARAFAT (CONTROLELOTE, CONTROLESERIE) VALUES ('N', 'N')"_s);
    executaEntrada(u"INSERT INTO PARACAD (USARLOG) VALUES ('N')"_s);
    for (int i = 1; i <= g_itensEntrada; ++i)
        executaEntrada(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA) VALUES "
                       "('%1', 'PRODUTO %1', 'S', 'UN')"_s.arg(codProdEntrada(i)));
    funcoes::CodEmpresaAtual = u"01"_s;
    funcoes::DataMovimentoAtual = u"04/03/2024"_s;
}

void apagaEntrada()
{
    for (const QString &tabela : {u"NFENTRC"_s, u"NFENTRI"_s, u"MVGERAL"_s, u"COMPPROD"_s})
        executaEntrada(u"DELETE FROM "_s + tabela);
}

TNotaEntrada novaNotaEntrada(const TCdoperc &pOperacao)
{
    TNotaEntrada nota;
    nota.Filial.emplace();
    nota.Filial->Codempresa = u"01"_s;
    nota.Fornecedor.Codfornec = u"000001"_s;
    nota.TipoOperacao = pOperacao;
    nota.Documento = u"123"_s;
    nota.NumNFOriginal = u"123"_s;
    nota.CFOP1 = u"2102"_s;
    nota.Data_Entrada = QDateTime(QDate(2024, 3, 4), QTime());
    for (int i = 1; i <= g_itensEntrada; ++i) {
        TItemEntrada item;
        item.Produto->Codprod = codProdEntrada(i);
        item.Produto->Descricao = u"PRODUTO "_s + codProdEntrada(i);
        item.Produto->Tipoprod = u"P"_s;
        item.Produto->TipoEstoque = tpGradePadrao;
        item.Quantidade = 2;
        item.PrecoUnit = 10;
        item.Unidade = u"UN"_s;
        item.FatorConversao = 1;
        item.MultiplicaDivide = u"M"_s;
        item.Impostos.CFOP = u"2102"_s;
        TEntradaProdutosBO::DefineGradePadrao(item);
        nota.Itens.Adiciona(item);
    }
    return nota;
}

void BM_EntradaGravaCabecalho(benchmark::State &estado)
{
    const TCdoperc operacao = *TEntradaProdutosBO::get().RetornaCodOper(u"001"_s);
    double total = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        apagaEntrada();
        TNotaEntrada nota = novaNotaEntrada(operacao);
        estado.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        TEscopoTransacao transacao(conexaoEntrada());
        TEntradaProdutosBO::get().GravaCabecalho(nota);
        transacao.Confirma();
        total += Razao::segundosDesde(inicio);
    }
    Razao::registra(u"entrada_grava"_s, total / double(estado.iterations()));
}

void BM_EntradaApiCrua(benchmark::State &estado)
{
    double total = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        apagaEntrada();
        estado.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        TEscopoTransacao transacao(conexaoEntrada());
        TQueryBdeDbExpress insere(conexaoEntrada());
        insere.SQL(u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, "
                   "ID_ITEM, QUANTIDADE, QTDUNIDSAIDA, PRECONF, PRECOUNIDSAIDA, CFOP, "
                   "UNIDADEENT, FATORCONVERSAO, FATCONV_OPERACAO) VALUES (:E, :N, :F, :P, :G, "
                   ":I, :Q, :Q, :V, :V, :C, :U, 1, 'M')"_s);
        TQueryBdeDbExpress estoque(conexaoEntrada());
        estoque.SQL(u"EXECUTE PROCEDURE PGRAVA_MVGERAL_COM_ID (:E, :P, :G, :D, 'F', :F, '01', "
                    ":N, :Q, :V, 0, :V, '', 'UN', 'N', 'N', 'I', :I)"_s);
        for (int i = 1; i <= g_itensEntrada; ++i) {
            const QString produto = codProdEntrada(i);
            insere.ParamByName(u"E"_s).AsString(u"01"_s);
            insere.ParamByName(u"N"_s).AsString(u"123"_s);
            insere.ParamByName(u"F"_s).AsString(u"000001"_s);
            insere.ParamByName(u"P"_s).AsString(produto);
            insere.ParamByName(u"G"_s).AsString(u"0000"_s);
            insere.ParamByName(u"I"_s).AsInteger(i);
            insere.ParamByName(u"Q"_s).AsFloat(2);
            insere.ParamByName(u"V"_s).AsFloat(10);
            insere.ParamByName(u"C"_s).AsString(u"2102"_s);
            insere.ParamByName(u"U"_s).AsString(u"UN"_s);
            insere.ExecSql();
            estoque.ParamByName(u"E"_s).AsString(u"01"_s);
            estoque.ParamByName(u"P"_s).AsString(produto);
            estoque.ParamByName(u"G"_s).AsString(u"0000"_s);
            estoque.ParamByName(u"D"_s).AsDate(QDate(2024, 3, 4));
            estoque.ParamByName(u"F"_s).AsString(u"000001"_s);
            estoque.ParamByName(u"N"_s).AsString(u"123"_s);
            estoque.ParamByName(u"Q"_s).AsFloat(2);
            estoque.ParamByName(u"V"_s).AsFloat(10);
            estoque.ParamByName(u"I"_s).AsInteger(i);
            estoque.ExecSql();
        }
        transacao.Confirma();
        total += Razao::segundosDesde(inicio);
    }
    Razao::registra(u"entrada_crua"_s, total / double(estado.iterations()));
}

} // namespace

BENCHMARK(BM_EntradaApiCrua)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntradaGravaCabecalho)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TSessao::get().DefineDataMovimento(QDate(2024, 3, 4));
    benchmark::Initialize(&argc, argv);
    preparaBancoEntrada();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"entry_save_990"_s, u"entrada_grava"_s, u"entrada_crua"_s);
    TConexao::get().getConn().Fecha();
    return 0;
}
