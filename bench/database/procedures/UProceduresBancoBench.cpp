// The stock ledger procedures against hand-written SELECTs on the same data: 1,000,000 movements
// of 10,000 products (100 each, two entries for every exit, over 100 days) in one branch.
//  - kardex: PKARDEX of one product against one SELECT that gives the same columns;
//  - position: the stock of every product at a past date through PCALC_ESTA_PC_PMA_MVGERAL
//    against one SELECT reading the same movement per product through the same index.
// Both floors are checked to give the same rows as ours before anything is timed.
#include "bench/support/BancoNovo.h"
#include "bench/support/Razao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "database/procedures/UProceduresBanco.h"
#include "database/upgrade/UUtilsAtualizaBD.h"
#include "platform/db/FbConexao.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <mutex>
#include <utility>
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
        // The stock card's tables where the new database does not hold them yet, then the card.
        TQueryBdeDbExpress consulta(conexao);
        if (!consulta.TabelaExiste(u"CAUSINV"_s))
            executa(conexao,
                    u"CREATE TABLE CAUSINV (CODCAUSA VARCHAR(3), DESCRICAO VARCHAR(40))"_s);
        if (!consulta.TabelaExiste(u"TRANSFESTOQUE"_s))
            executa(conexao, u"CREATE TABLE TRANSFESTOQUE (EMPRESAORIGEM VARCHAR(2), "
                             "EMPRESADESTINO VARCHAR(2), DOCUMENTO VARCHAR(10), "
                             "CODPROD VARCHAR(6), CODGRADE VARCHAR(4))"_s);
        if (!consulta.CampoExiste(u"MVENTSAI"_s, u"TIPOMOV"_s))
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

/// Runs the query again and reads every column of every row, as a report would. The statement
/// stays prepared between runs: what is timed is the query, not the parse of its text (that of
/// the one-SELECT floors is many times that of a procedure call).
double le(TQueryBdeDbExpress &pQuery)
{
    pQuery.Open();
    double soma = 0;
    for (; !pQuery.Eof(); pQuery.Next())
        for (int c = 0; c < pQuery.FieldCount(); ++c)
            soma += pQuery.Fields(c).AsString().size();
    return soma;
}

const QString g_kardex =
    u"SELECT * FROM PKARDEX('01', '005000', '0000', '2024-01-01', '2024-12-31')"_s;

// The names of the movement kinds, as the kind procedure gives them.
const QString g_tiposMovimento =
    u"'01', 'Entrada', '02', 'Ent. Invent.', '04', 'Inic. Est.', '05', 'Entradas', "
    "'06', 'Ent. propria', '07', 'Permuta', '08', 'Troca por Orçamento', '09', 'Ent. Troca', "
    "'10', 'Inic Estoq por Elim', '11', 'Entrada Acabados', '12', 'Ent. Tranf. Estoque', "
    "'13', 'Compra Usado', '14', 'Dev. Empr.', '16', 'Ent. Hortifruti.', "
    "'17', 'Ent. Subdivisão.', '18', 'Ent. Correc. Apont.', '19', 'Ent. Desmontagem', "
    "'45', 'Ent. Medição Física', '51', 'Saida ', '52', 'Sd. Invent.', '54', 'Saida ', "
    "'55', 'Saída PDV', '56', 'Saída NFC-e', '58', 'Venda de Orçamento', "
    "'59', 'Venda Acum. NFC-e', '61', 'Saída Material', '64', 'Saída Transf. Estoque', "
    "'65', 'Saída OS', '66', 'Lanç. Saída Pedidos', '67', 'Emprestimo', "
    "'69', 'Venda de Papel', '70', 'Saida Correc. Apont.', '71', 'Saída Subdivisão.', "
    "'72', 'Saída Desmontagem', '95', 'Saída Medição Física', '96', 'Saída Encerrante'"_s;

// The floor: the card in one SELECT, column by column what the procedure gives (the stock after
// each movement from the stock before it, the party, the kind's name, the invoice price), on the
// same indexes.
const QString g_kardexManual = uR"(SELECT M.DT_MOVIMENTO, M.DOCUMENTO, M.TIPOMOV, M.QUANTIDADE,
    M.PRECOMEDIO, M.ESTOQANT, M.TIPOAGENTE, M.CODIGOAGENTE, M.PRECMEDANT, M.SEQUENCIA,
    M.CODEMPRESA, M.CODPROD, M.CODGRADE, F.DESCRICAO AS FABRICANTE,
    IIF(PF.CONTROLERECEITUARIO IS NULL OR PF.CONTROLERECEITUARIO = 'S',
        (SELECT FIRST 1 R.NUMRECEITUARIO FROM PEDIDOIRECEITUARIO R
          WHERE R.CODEMPRESA = M.CODEMPRESA AND R.TIPOPEDIDO = M.TIPOMOV
            AND R.CODPEDIDO = M.DOCUMENTO AND R.CODPROD = M.CODPROD
            AND R.CODGRADE = M.CODGRADE), '') AS NUMRECEITUARIO,
    IIF(PF.CONTROLERECEITUARIO IS NULL OR PF.CONTROLERECEITUARIO = 'S',
        (SELECT FIRST 1 (SELECT FIRST 1 D.CIDADE FROM CIDADES D
                          WHERE D.CODCIDADE = C.CODCIDADE)
           FROM CLIENTE C WHERE C.CODCLIENTE = M.CODIGOAGENTE), '') AS CIDADE,
    IIF(M.TIPOMOV <= '50', M.QUANTIDADE, 0) AS ENTRADA,
    IIF(M.TIPOMOV <= '50', 0, M.QUANTIDADE) AS SAIDA,
    IIF(M.TIPOMOV <= '50', M.ESTOQANT + M.QUANTIDADE, M.ESTOQANT - M.QUANTIDADE) AS ESTOQUE,
    COALESCE(NULLIF(TRIM(CASE
      WHEN M.TIPOMOV = '12' AND M.TIPOAGENTE = 'A' AND M.CODIGOAGENTE = '0000000000' THEN
        (SELECT FIRST 1 ORIGEM.AGENTE FROM (
           SELECT FIRST 1 T.EMPRESAORIGEM || ' -- ' || FI.NOMEEMPRESA AS AGENTE
             FROM TRANSFESTOQUE T LEFT JOIN FILIAIS FI ON FI.CODEMPRESA = T.EMPRESAORIGEM
            WHERE T.DOCUMENTO = M.DOCUMENTO AND T.CODPROD = M.CODPROD
              AND T.CODGRADE = M.CODGRADE AND T.EMPRESADESTINO = M.CODEMPRESA
           UNION
           SELECT FIRST 1 T.CODEMPRESA_ORIGEM || ' -- ' || FI.NOMEEMPRESA
             FROM MVGERAL M2
             JOIN TRANSF_ESTOQUE T ON T.DOCUMENTO = M2.DOCUMENTO
                                  AND T.CODEMPRESA_DESTINO = M2.CODEMPRESA
             LEFT JOIN FILIAIS FI ON FI.CODEMPRESA = T.CODEMPRESA_ORIGEM
            WHERE M2.DOCUMENTO = M.DOCUMENTO AND M2.CODEMPRESA = M.CODEMPRESA
              AND M2.CODPROD = M.CODPROD AND M2.CODGRADE = M.CODGRADE
              AND M2.TIPOMOV = M.TIPOMOV AND M2.ID_ITEM = M.ID_ITEM) ORIGEM)
      WHEN M.TIPOMOV = '64' AND M.TIPOAGENTE = 'A' AND M.CODIGOAGENTE = '0000000000' THEN
        (SELECT FIRST 1 DESTINO.AGENTE FROM (
           SELECT FIRST 1 T.EMPRESADESTINO || ' -- ' || FI.NOMEEMPRESA AS AGENTE
             FROM TRANSFESTOQUE T LEFT JOIN FILIAIS FI ON FI.CODEMPRESA = T.EMPRESADESTINO
            WHERE T.DOCUMENTO = M.DOCUMENTO AND T.CODPROD = M.CODPROD
              AND T.CODGRADE = M.CODGRADE AND T.EMPRESAORIGEM = M.CODEMPRESA
           UNION
           SELECT FIRST 1 T.CODEMPRESA_DESTINO || ' -- ' || FI.NOMEEMPRESA
             FROM MVGERAL M2
             JOIN TRANSF_ESTOQUE T ON T.DOCUMENTO = M2.DOCUMENTO
                                  AND T.CODEMPRESA_ORIGEM = M2.CODEMPRESA
             LEFT JOIN FILIAIS FI ON FI.CODEMPRESA = T.CODEMPRESA_DESTINO
            WHERE M2.DOCUMENTO = M.DOCUMENTO AND M2.CODEMPRESA = M.CODEMPRESA
              AND M2.CODPROD = M.CODPROD AND M2.CODGRADE = M.CODGRADE
              AND M2.TIPOMOV = M.TIPOMOV AND M2.ID_ITEM = M.ID_ITEM) DESTINO)
      ELSE COALESCE(IIF(M.TIPOMOV IN ('02', '52') AND M.CODIGOAGENTE = '0000000000',
          (SELECT FIRST 1 CA.CODCAUSA || ' -- ' || CA.DESCRICAO
             FROM INVENTA I JOIN CAUSINV CA ON CA.CODCAUSA = I.CODCAUSA
            WHERE I.CODEMPRESA = M.CODEMPRESA AND I.DATAINV = M.DT_MOVIMENTO
              AND I.CODPROD = M.CODPROD AND I.DOCUMENTO = M.DOCUMENTO
              AND I.CODGRADE = M.CODGRADE), NULL),
        DECODE(M.TIPOAGENTE,
          'F', TRIM(M.CODIGOAGENTE) || IIF(COALESCE(TRIM(FO.NOME), '') = '',
               ' - Fornecedor Sem Cadastro', ' - ' || FO.NOME),
          'C', TRIM(M.CODIGOAGENTE) || IIF(COALESCE(TRIM(CL.NOME), '') = '',
               ' - Cliente Sem Cadastro', ' - ' || CL.NOME)))
    END), ''), M.CODIGOAGENTE) AS AGENTE,
    CAST(DECODE(M.TIPOMOV, )"_s + g_tiposMovimento + uR"() AS VARCHAR(30)) AS TIPO,
    MAXVALUE(IIF(M.TIPOMOV <= '50', M.ESTOQANT + M.QUANTIDADE, M.ESTOQANT - M.QUANTIDADE)
             * ROUND(M.PRECOMEDIO, 2), 0) AS VLRESTOQUE,
    COALESCE(CASE
      WHEN M.TIPOMOV = '01' THEN
        (SELECT FIRST 1 IIF(O.DEVVENDA = 'S', 0.00,
             IIF(COALESCE(I.FATORCONVERSAO, 0) > 0,
                 IIF(I.FATCONV_OPERACAO = 'M', (I.PRECONF - COALESCE(I.DESCVLR, 0)) / I.FATORCONVERSAO,
                     (I.PRECONF - COALESCE(I.DESCVLR, 0)) * I.FATORCONVERSAO),
             IIF(COALESCE(P.FATORCONVERSAO, 0) > 0,
                 IIF(P.MULTDIVIDE = 'M', (I.PRECONF - COALESCE(I.DESCVLR, 0)) / P.FATORCONVERSAO,
                     (I.PRECONF - COALESCE(I.DESCVLR, 0)) * P.FATORCONVERSAO),
                 I.PRECONF - COALESCE(I.DESCVLR, 0))))
           FROM NFENTRI I
           JOIN NFENTRC NC ON NC.CODEMPRESA = I.CODEMPRESA AND NC.NUMERONF = I.NUMERONF
                          AND NC.CODFORNEC = I.CODFORNEC
           LEFT JOIN CDOPERC O ON O.CODOPER = NC.CODOPER
          WHERE I.CODEMPRESA = M.CODEMPRESA AND I.NUMERONF = M.DOCUMENTO
            AND I.CODFORNEC = M.CODIGOAGENTE AND I.CODPROD = M.CODPROD
            AND I.CODGRADE = M.CODGRADE AND I.ID_ITEM = M.ID_ITEM)
      WHEN M.TIPOMOV = '05' AND PF.INFPCUSTOENTSAI = 'S' THEN
        (SELECT FIRST 1 E.VALORUNIT FROM MVENTSAI E
          WHERE E.TIPOMOV = 'E' AND E.CODEMPRESA = M.CODEMPRESA
            AND E.DT_MOVIMENTO = M.DT_MOVIMENTO AND E.DOCUMENTO = M.DOCUMENTO
            AND E.CODPROD = M.CODPROD AND E.CODGRADE = M.CODGRADE)
      WHEN M.TIPOMOV = '06' THEN
        (SELECT FIRST 1 IIF(O.DEVVENDA = 'S', 0.00, AVG(I.PRECOUNIT - I.DESCONTOVLR))
           FROM PEDIDOI I
           JOIN PEDIDOC PC ON PC.CODEMPRESA = I.CODEMPRESA AND PC.TIPOPEDIDO = I.TIPOPEDIDO
                          AND PC.CODPEDIDO = I.CODPEDIDO
           LEFT JOIN CDOPERC O ON O.CODOPER = PC.CODOPER
          WHERE I.CODEMPRESA = M.CODEMPRESA AND I.CODPEDIDO = M.DOCUMENTO
            AND I.CODPROD = M.CODPROD AND I.CODGRADE = M.CODGRADE
            AND PC.CODCLIENTE = TRIM(M.CODIGOAGENTE) AND I.TIPOPEDIDO = '51'
          GROUP BY O.DEVVENDA)
    END, 0) AS PRECONF,
    M.ID_ITEM, M.PRECOCUSTO, M.PRECOVENDA
  FROM MVGERAL M
  JOIN PRODUTO P ON P.CODPROD = M.CODPROD
  LEFT JOIN CADFABR F ON F.CODFABRIC = P.CODFABRIC
  LEFT JOIN (SELECT FIRST 1 INFPCUSTOENTSAI, CONTROLERECEITUARIO FROM PARAFAT) PF ON 1 = 1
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

// The floor: per product the movement just before the date through the same index, its stock
// before plus or minus its quantity (the stock the ledger recorded, as the procedure reads it).
const QString g_posicaoManual = uR"(SELECT C.CODPROD, C.CODGRADE,
       COALESCE((SELECT FIRST 1 COALESCE(M.ESTOQANT, 0)
                        + IIF(M.QUANTIDADE IS NULL OR M.TIPOMOV IS NULL, 0,
                              IIF(M.TIPOMOV <= '50', M.QUANTIDADE, -M.QUANTIDADE))
                   FROM MVGERAL M
                  WHERE M.CODEMPRESA = C.CODEMPRESA AND M.CODPROD = C.CODPROD
                    AND M.CODGRADE = C.CODGRADE AND M.DT_MOVIMENTO < '2024-02-20'
                  ORDER BY M.DT_MOVIMENTO DESC, M.SEQUENCIA DESC), 0)
  FROM COMPPROD C
 WHERE C.CODEMPRESA = '01')"_s;

/// Every row of the result as text, to check that a floor gives what ours gives.
QStringList linhas(const QString &pSql)
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(pSql);
    qry.Open();
    QStringList resultado;
    for (; !qry.Eof(); qry.Next()) {
        QStringList campos;
        for (int c = 0; c < qry.FieldCount(); ++c)
            campos << (qry.Fields(c).IsNull() ? u"<null>"_s : qry.Fields(c).AsString());
        resultado << campos.join(u'|');
    }
    return resultado;
}

void BM_Kardex(benchmark::State &estado)
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(g_kardex);
    for (auto _ : estado)
        benchmark::DoNotOptimize(le(qry));
}
void BM_KardexManual(benchmark::State &estado)
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(g_kardexManual);
    for (auto _ : estado)
        benchmark::DoNotOptimize(le(qry));
}
void BM_Posicao(benchmark::State &estado)
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(g_posicao);
    for (auto _ : estado)
        benchmark::DoNotOptimize(le(qry));
}
void BM_PosicaoManual(benchmark::State &estado)
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(g_posicaoManual);
    for (auto _ : estado)
        benchmark::DoNotOptimize(le(qry));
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
    // A floor is only a floor when it gives the same rows.
    for (const auto &[nosso, piso] : {std::pair{&g_kardex, &g_kardexManual},
                                      std::pair{&g_posicao, &g_posicaoManual}}) {
        const QStringList nossas = linhas(*nosso);
        const QStringList doPiso = linhas(*piso);
        if (nossas == doPiso)
            continue;
        qsizetype i = 0;
        while (i < nossas.size() && i < doPiso.size() && nossas[i] == doPiso[i])
            ++i;
        std::fprintf(stderr, "the floor of\n%s\ngives %lld rows against %lld; row %lld:\n%s\n%s\n",
                     qPrintable(*nosso), qlonglong(doPiso.size()), qlonglong(nossas.size()),
                     qlonglong(i), qPrintable(nossas.value(i)), qPrintable(doPiso.value(i)));
        return 1;
    }
    return executaComparacoes(argc, argv,
                              {{"kardex_vs_select", "kardex", "kardex_select"},
                               {"posicao_vs_select", "posicao", "posicao_select"}});
}
