// The stock ledger procedures against hand-written SELECTs on the same data: 1,000,000 movements
// of 10,000 products (100 each, two entries for every exit, over 100 days) in one branch.
//  - kardex: PKARDEX of one product against one SELECT with a running SUM window and the
//    party's name;
//  - position: the stock of every product at a past date through PCALC_ESTA_PC_PMA_MVGERAL
//    against SUM(quantity) GROUP BY product up to that date.
#include "bench/support/BancoNovo.h"
#include "bench/support/Razao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "database/procedures/UProceduresBanco.h"
#include "database/upgrade/UUtilsAtualizaBD.h"
#include "platform/db/FbConexao.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_produtos = 10000;
constexpr int g_movimentosPorProduto = 100;

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-procedures-XXXXXX"_s);
    return p;
}

// The ledger rows are written as the reprocessing would leave them (stock and average before
// each movement), with the ledger's triggers off so that loading takes seconds.
const QString g_carga = uR"(EXECUTE BLOCK AS
DECLARE P INTEGER = 0;
DECLARE I INTEGER;
DECLARE S INTEGER = 0;
DECLARE E DOUBLE PRECISION;
DECLARE CODIGO VARCHAR(6);
DECLARE TIPO VARCHAR(2);
BEGIN
  WHILE (P < %1) DO
  BEGIN
    P = P + 1;
    CODIGO = LPAD(P, 6, '0');
    INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES (:CODIGO, 'PRODUTO ' || :CODIGO);
    E = 0;
    I = 0;
    WHILE (I < %2) DO
    BEGIN
      I = I + 1;
      S = S + 1;
      TIPO = IIF(MOD(I, 3) = 0, '51', '01');
      INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE,
                           DT_MOVIMENTO, TIPOMOV, ID_ITEM, ESTOQANT, PRECMEDANT, QUANTIDADE,
                           PRECOCUSTO, PRECOMEDIO, PRECOVENDA, PRECOENTRADA, SEQUENCIA)
      VALUES ('01', IIF(:TIPO = '01', 'F', 'C'), '000001', :S, :CODIGO, '0000',
              DATEADD(:I - 1 DAY TO CAST('2024-01-01' AS TIMESTAMP)), :TIPO, 0, :E, 5, 3, 5, 5,
              0, 5, :S);
      E = E + IIF(TIPO = '01', 3, -3);
    END
    INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO)
    VALUES (:CODIGO, '01', '0000', :E, 5, 5);
  END
END)"_s;

using BancoNovo::executa;

TFbConexao &conexao()
{
    static TFbConexao conexao;
    static std::once_flag carregado;
    std::call_once(carregado, [] {
        BancoNovo::abre(conexao, pasta());
        // The stock card's tables that the dictionary does not hold yet, then the card itself.
        executa(conexao, u"CREATE TABLE CAUSINV (CODCAUSA VARCHAR(3), DESCRICAO VARCHAR(40))"_s);
        executa(conexao,
                u"CREATE TABLE TRANSFESTOQUE (EMPRESAORIGEM VARCHAR(2), EMPRESADESTINO "
                "VARCHAR(2), DOCUMENTO VARCHAR(10), CODPROD VARCHAR(6), CODGRADE VARCHAR(4))"_s);
        executa(conexao, u"ALTER TABLE MVENTSAI ADD TIPOMOV VARCHAR(1)"_s);
        TUtilsAtualizaBD utils(
            conexao, {},
            [](const QString &, const QString &pErro) {
                throw std::runtime_error(pErro.toStdString());
            },
            false);
        TProceduresBanco::Instala(utils, {u"PKARDEX_PREENCHIMENTO"_s, u"PKARDEX"_s});
        for (const QString &gatilho : {u"MVGERAL_BI0"_s, u"MVGERAL_AI0"_s})
            executa(conexao, u"ALTER TRIGGER "_s + gatilho + u" INACTIVE"_s);
        executa(conexao, u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'ACME LTDA')"_s);
        executa(conexao, g_carga.arg(g_produtos).arg(g_movimentosPorProduto));
        for (const QString &gatilho : {u"MVGERAL_BI0"_s, u"MVGERAL_AI0"_s})
            executa(conexao, u"ALTER TRIGGER "_s + gatilho + u" ACTIVE"_s);
        for (const QString &indice : {u"MVGERAL_IDX4"_s, u"MVGERAL_IDX5"_s, u"MVGERAL_IDX6"_s})
            executa(conexao, u"SET STATISTICS INDEX "_s + indice);
    });
    return conexao;
}

/// Runs pSql and reads every column of every row, as a report would.
double le(const QString &pSql)
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(pSql);
    qry.Open();
    double soma = 0;
    for (; !qry.Eof(); qry.Next())
        for (int c = 0; c < qry.FieldCount(); ++c)
            soma += qry.Fields(c).AsString().size();
    return soma;
}

const QString g_kardex =
    u"SELECT * FROM PKARDEX('01', '005000', '0000', '2024-01-01', '2024-12-31')"_s;

const QString g_kardexManual = uR"(SELECT M.DT_MOVIMENTO, M.DOCUMENTO, M.TIPOMOV, M.QUANTIDADE,
    M.PRECOMEDIO, M.ESTOQANT, M.TIPOAGENTE, M.CODIGOAGENTE, M.PRECMEDANT, M.SEQUENCIA,
    M.CODEMPRESA, M.CODPROD, M.CODGRADE, F.DESCRICAO AS FABRICANTE,
    IIF(M.TIPOMOV <= '50', M.QUANTIDADE, 0) AS ENTRADA,
    IIF(M.TIPOMOV > '50', M.QUANTIDADE, 0) AS SAIDA,
    SUM(IIF(M.TIPOMOV <= '50', M.QUANTIDADE, -M.QUANTIDADE))
        OVER (ORDER BY M.DT_MOVIMENTO, M.SEQUENCIA) AS ESTOQUE,
    TRIM(M.CODIGOAGENTE) || ' - ' || COALESCE(FO.NOME, CL.NOME, '') AS AGENTE,
    M.ID_ITEM, M.PRECOCUSTO, M.PRECOVENDA
  FROM MVGERAL M
  JOIN PRODUTO P ON P.CODPROD = M.CODPROD
  LEFT JOIN CADFABR F ON F.CODFABRIC = P.CODFABRIC
  LEFT JOIN FORNECE FO ON M.TIPOAGENTE = 'F' AND FO.CODFORNEC = M.CODIGOAGENTE
  LEFT JOIN CLIENTE CL ON M.TIPOAGENTE = 'C' AND CL.CODCLIENTE = M.CODIGOAGENTE
 WHERE M.CODEMPRESA = '01' AND M.CODPROD = '005000' AND M.CODGRADE = '0000'
   AND M.DT_MOVIMENTO BETWEEN '2024-01-01' AND '2024-12-31'
 ORDER BY M.DT_MOVIMENTO, M.SEQUENCIA)"_s;

const QString g_posicao = uR"(SELECT C.CODPROD, C.CODGRADE, P.PSESTANTERIOR
  FROM COMPPROD C
  LEFT JOIN PCALC_ESTA_PC_PMA_MVGERAL(C.CODEMPRESA, C.CODPROD, C.CODGRADE,
                                      '2024-02-19', NULL) P ON 1 = 1
 WHERE C.CODEMPRESA = '01')"_s;

const QString g_posicaoManual = uR"(SELECT M.CODPROD, M.CODGRADE,
       SUM(IIF(M.TIPOMOV <= '50', M.QUANTIDADE, -M.QUANTIDADE))
  FROM MVGERAL M
 WHERE M.CODEMPRESA = '01' AND M.DT_MOVIMENTO <= '2024-02-19'
 GROUP BY M.CODPROD, M.CODGRADE)"_s;

void BM_Kardex(benchmark::State &estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(le(g_kardex));
}
void BM_KardexManual(benchmark::State &estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(le(g_kardexManual));
}
void BM_Posicao(benchmark::State &estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(le(g_posicao));
}
void BM_PosicaoManual(benchmark::State &estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(le(g_posicaoManual));
}
} // namespace

BENCHMARK(BM_Kardex)->Name("kardex")->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KardexManual)->Name("kardex_select")->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Posicao)->Name("posicao")->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PosicaoManual)->Name("posicao_select")->Repetitions(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    conexao(); // the data is loaded before the first timing
    return executaComparacoes(argc, argv,
                              {{"kardex_vs_select", "kardex", "kardex_select"},
                               {"posicao_vs_select", "posicao", "posicao_select"}});
}
