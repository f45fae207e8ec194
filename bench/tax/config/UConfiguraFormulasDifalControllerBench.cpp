// The DIFAL of one sales item: the controller (the per-state row and the formula read through the
// DAOs, both shares evaluated by the formula language) against the same two reads through the
// bare Firebird API and the shares computed in plain C++, on the same embedded database. One
// pair of states with the standard formula of a final consumer, as most items meet it.
#include "bench/support/Razao.h"
#include "platform/db/FbComando.h"
#include "platform/db/FbConexao.h"
#include "tax/config/UConfiguraFormulasDifalController.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstring>
#include <string>
#include <vector>

#include <firebird/Interface.h>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int g_iteracoes = 2000;

struct TBanco
{
    QTemporaryDir pasta{QDir::tempPath() + u"/tk-bench-XXXXXX"_s};
    TFbParametros parametros;
    TFbConexao conexao;

    TBanco()
    {
        parametros.Banco = pasta.filePath(u"DIFAL.FDB"_s);
        parametros.Usuario = u"SYSDBA"_s;
        conexao.CriaBanco(parametros, 8192, false);
        executa(u"CREATE TABLE FORMULASDIFAL (ID INTEGER NOT NULL PRIMARY KEY, DESCRICAO "
                "VARCHAR(60), FORMULAUFDESTINO BLOB SUB_TYPE 1, FORMULAUFORIGEM BLOB SUB_TYPE 1, "
                "FORMULABCPORDENTRO BLOB SUB_TYPE 1)"_s);
        executa(u"CREATE TABLE FORMULASDIFALPORESTADO (UFORIGEM VARCHAR(2) NOT NULL, UFDESTINO "
                "VARCHAR(2) NOT NULL, FORMULACLICONTRIB INTEGER, FORMULACLINAOCONTRIB INTEGER, "
                "BCICMSCONTRIBDENTRO INTEGER, BCDIFALCONTRIBDENTRO INTEGER, "
                "BCICMSNAOCONTRIBDENTRO INTEGER, BCDIFALNAOCONTRIBDENTRO INTEGER, "
                "PRIMARY KEY (UFORIGEM, UFDESTINO))"_s);
        executa(u"INSERT INTO FORMULASDIFAL VALUES (1, 'Venda para Consumidor final', "
                "'DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100) * "
                "(DF_ALIQICMSOPINTERESTADUAL / 100)', 'DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - "
                "DF_ALIQICMSINTER) / 100) * ((100 - DF_ALIQICMSOPINTERESTADUAL) / 100)', NULL)"_s);
        executa(u"INSERT INTO FORMULASDIFALPORESTADO VALUES ('SP', 'BA', 1, 1, 0, 0, 0, 0)"_s);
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

void BM_DifalNosso(benchmark::State &estado)
{
    TConfiguraFormulasDifalController controlador(banco().conexao);
    for (auto _ : estado) {
        controlador.DefineValoresSimulacao(1000, 12, 100, 20.5, 2, 18, 0, 0);
        double origem = 0, destino = 0;
        controlador.CalculaDifal(origem, destino, u"SP"_s, u"BA"_s, true);
        benchmark::DoNotOptimize(origem);
        benchmark::DoNotOptimize(destino);
    }
}

// --- the floor: the same reads, bare -----------------------------------------------------------

/// A VARCHAR(2) input parameter.
void escreveTexto(std::vector<unsigned char> &pBuffer, unsigned pDeslocamento, const char *pTexto)
{
    const auto n = static_cast<unsigned short>(std::strlen(pTexto));
    std::memcpy(pBuffer.data() + pDeslocamento, &n, sizeof n);
    std::memcpy(pBuffer.data() + pDeslocamento + sizeof n, pTexto, n);
}

std::string leBlob(Firebird::ThrowStatusWrapper &pStatus, Firebird::IAttachment *pAnexo,
                   Firebird::ITransaction *pTr, const ISC_QUAD &pId)
{
    Firebird::IBlob *blob =
        pAnexo->openBlob(&pStatus, pTr, const_cast<ISC_QUAD *>(&pId), 0, nullptr);
    std::string texto;
    char pedaco[256];
    unsigned lidos = 0;
    for (;;) {
        const int r = blob->getSegment(&pStatus, sizeof pedaco, pedaco, &lidos);
        if (r != Firebird::IStatus::RESULT_OK && r != Firebird::IStatus::RESULT_SEGMENT)
            break;
        texto.append(pedaco, lidos);
    }
    blob->close(&pStatus);
    return texto;
}

struct TConsultaCrua
{
    Firebird::IStatement *cmd = nullptr;
    Firebird::IMessageMetadata *entrada = nullptr;
    Firebird::IMessageMetadata *saida = nullptr;
    std::vector<unsigned char> bufEntrada, bufSaida;

    TConsultaCrua(Firebird::ThrowStatusWrapper &pStatus, Firebird::IAttachment *pAnexo,
                  Firebird::ITransaction *pTr, const char *pSql)
    {
        cmd = pAnexo->prepare(&pStatus, pTr, 0, pSql, 1,
                              Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        entrada = cmd->getInputMetadata(&pStatus);
        saida = cmd->getOutputMetadata(&pStatus);
        bufEntrada.assign(entrada->getMessageLength(&pStatus), 0);
        bufSaida.assign(saida->getMessageLength(&pStatus), 0);
    }
    void libera(Firebird::ThrowStatusWrapper &pStatus)
    {
        entrada->release();
        saida->release();
        cmd->free(&pStatus);
    }
    /// Fetches the first row; false when there is none.
    bool primeira(Firebird::ThrowStatusWrapper &pStatus, Firebird::ITransaction *pTr)
    {
        Firebird::IResultSet *cursor =
            cmd->openCursor(&pStatus, pTr, entrada, bufEntrada.data(), saida, 0);
        const bool achou =
            cursor->fetchNext(&pStatus, bufSaida.data()) == Firebird::IStatus::RESULT_OK;
        cursor->close(&pStatus);
        return achou;
    }
    template <class T> T le(Firebird::ThrowStatusWrapper &pStatus, unsigned pColuna) const
    {
        T valor;
        std::memcpy(&valor, bufSaida.data() + saida->getOffset(&pStatus, pColuna), sizeof valor);
        return valor;
    }
};

void BM_DifalCru(benchmark::State &estado)
{
    TBanco &b = banco();
    Firebird::ThrowStatusWrapper status(Firebird::fb_get_master_interface()->getStatus());
    Firebird::IAttachment *anexo = b.conexao.Anexo();
    for (auto _ : estado) {
        const double base = 1000, inter = 12, partilha = 100, interna = 20.5;
        double origem = 0, destino = 0;
        // Each read in a transaction of its own, as the controller's reads outside one run.
        Firebird::ITransaction *tr = b.conexao.NovaTransacao();
        TConsultaCrua par(status, anexo, tr,
                          "SELECT UFORIGEM, UFDESTINO, FORMULACLICONTRIB, FORMULACLINAOCONTRIB, "
                          "BCICMSCONTRIBDENTRO, BCDIFALCONTRIBDENTRO, BCICMSNAOCONTRIBDENTRO, "
                          "BCDIFALNAOCONTRIBDENTRO FROM FORMULASDIFALPORESTADO WHERE UFORIGEM = ? "
                          "AND UFDESTINO = ?");
        escreveTexto(par.bufEntrada, par.entrada->getOffset(&status, 0), "SP");
        escreveTexto(par.bufEntrada, par.entrada->getOffset(&status, 1), "BA");
        int id = 0;
        if (par.primeira(status, tr))
            id = par.le<int>(status, 2);
        par.libera(status);
        tr->commit(&status);
        if (id > 0) {
            tr = b.conexao.NovaTransacao();
            TConsultaCrua formula(status, anexo, tr,
                                  "SELECT ID, DESCRICAO, FORMULAUFDESTINO, FORMULAUFORIGEM, "
                                  "FORMULABCPORDENTRO FROM FORMULASDIFAL WHERE ID = ?");
            std::memcpy(formula.bufEntrada.data() + formula.entrada->getOffset(&status, 0), &id,
                        sizeof id);
            if (formula.primeira(status, tr)) {
                benchmark::DoNotOptimize(
                    leBlob(status, anexo, tr, formula.le<ISC_QUAD>(status, 2)));
                benchmark::DoNotOptimize(
                    leBlob(status, anexo, tr, formula.le<ISC_QUAD>(status, 3)));
            }
            formula.libera(status);
            tr->commit(&status);
            destino = base * ((interna - inter) / 100) * (partilha / 100);
            origem = base * ((interna - inter) / 100) * ((100 - partilha) / 100);
        }
        benchmark::DoNotOptimize(origem);
        benchmark::DoNotOptimize(destino);
    }
    status.dispose();
}

} // namespace

BENCHMARK(BM_DifalNosso)->Name("difal_controlador")->Iterations(g_iteracoes)->Repetitions(3);
BENCHMARK(BM_DifalCru)->Name("difal_api_crua")->Iterations(g_iteracoes)->Repetitions(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    banco(); // built before the clock starts
    return executaComparacoes(argc, argv, {{"difal_item", "difal_controlador", "difal_api_crua"}});
}
