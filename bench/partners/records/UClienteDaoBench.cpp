// A customer read with its complement, cities and states through the customer DAO, against the
// same nine statements through the raw Firebird API (prepared, bound, fetched and every column
// decoded, each in a transaction of its own, as the DAO runs them), on the same new database in
// the same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/LeituraCrua.h"
#include "bench/support/Razao.h"
#include "partners/records/UClienteDao.h"
#include "platform/CodePage1252.h"
#include "platform/db/FbConexao.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

#include <firebird/Interface.h>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_leituras = 2000;

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-cliente-XXXXXX"_s);
    return p;
}

TFbConexao &conexao()
{
    static TFbConexao conexao;
    static std::once_flag aberto;
    std::call_once(aberto, [] {
        BancoNovo::abre(conexao, pasta());
        for (const QString &sql :
             {u"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)"_s,
              u"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 20)"_s,
              u"UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES "
              "('00001', 'SAO PAULO', 'SP')"_s,
              u"UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES "
              "('00002', 'RIO DE JANEIRO', 'RJ')"_s,
              u"INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, ENDERECO, BAIRRO, CODCIDADE, "
              "ESTADO, CEP, CGCCPF, PESSOA_FJ, FONE, CODCIDADEENT, ESTADOENT, CODCIDADECOB, "
              "ESTADOCOB, DT_CADASTRO, LIMITECREDITO, EMAIL) VALUES ('00000001', 'CLIENTE DE "
              "TESTE', 'FANTASIA', 'RUA A', 'CENTRO', '00001', 'SP', '01000000', "
              "'11222333000181', 'J', '1133334444', '00002', 'RJ', '00001', 'SP', "
              "'2024-01-02', 5000, 'cliente@exemplo.com.br')"_s,
              u"INSERT INTO COMPCLIE (CODCLIENTE, REFCOMERCIAIS, USUARIO, DATA_LIB, ENDERECONFE, "
              "CODCIDADENFE) VALUES ('00000001', 'Referências', 'ADMIN', '2024-01-03', "
              "'RUA B', '00002')"_s})
            BancoNovo::executa(conexao, sql);
    });
    return conexao;
}

void BM_ClienteDao(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        for (int i = 0; i < g_leituras; ++i) {
            TClienteDao dao(c);
            benchmark::DoNotOptimize(dao.FRetorna(u"00000001"_s));
        }
        total += Razao::segundosDesde(inicio);
    }
    estado.SetItemsProcessed(estado.iterations() * g_leituras);
    Razao::registra(u"cliente_dao"_s, total / double(estado.iterations()));
}

/// The text of a blob column, read in segments.
void leBlob(Firebird::IAttachment *pAnexo, Firebird::ITransaction *pTr,
            Firebird::ThrowStatusWrapper &pStatus, const unsigned char *p)
{
    ISC_QUAD id;
    std::memcpy(&id, p, sizeof id);
    Firebird::IBlob *blob = pAnexo->openBlob(&pStatus, pTr, &id, 0, nullptr);
    char parte[1024];
    unsigned lidos = 0;
    QByteArray conteudo;
    while (blob->getSegment(&pStatus, sizeof parte, parte, &lidos)
           != Firebird::IStatus::RESULT_NO_DATA)
        conteudo.append(parte, int(lidos));
    blob->close(&pStatus);
    benchmark::DoNotOptimize(CodePage1252::Decodifica(conteudo));
}

/// Prepares pSql, binds its one text parameter, and decodes every column of every row.
int consultaCrua(Firebird::IAttachment *pAnexo, Firebird::ITransaction *pTr,
                 Firebird::ThrowStatusWrapper &pStatus, const char *pSql, const QString &pValor)
{
    Firebird::IStatement *cmd =
        pAnexo->prepare(&pStatus, pTr, 0, pSql, 1, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata *entrada = cmd->getInputMetadata(&pStatus);
    std::vector<unsigned char> parametros(entrada->getMessageLength(&pStatus), 0);
    const QByteArray bytes = CodePage1252::Codifica(pValor);
    const unsigned short tamanho = static_cast<unsigned short>(bytes.size());
    std::memcpy(parametros.data() + entrada->getOffset(&pStatus, 0), &tamanho, sizeof tamanho);
    std::memcpy(parametros.data() + entrada->getOffset(&pStatus, 0) + 2, bytes.constData(),
                tamanho);
    Firebird::IMessageMetadata *saida = cmd->getOutputMetadata(&pStatus);
    const std::vector<LeituraCrua::TColuna> colunas = LeituraCrua::colunas(saida, pStatus);
    std::vector<unsigned char> linha(saida->getMessageLength(&pStatus));
    Firebird::IResultSet *cursor =
        cmd->openCursor(&pStatus, pTr, entrada, parametros.data(), saida, 0);
    int linhas = 0;
    while (cursor->fetchNext(&pStatus, linha.data()) == Firebird::IStatus::RESULT_OK) {
        ++linhas;
        for (const LeituraCrua::TColuna &c : colunas) {
            if (c.tipo == SQL_BLOB && !LeituraCrua::nulo(linha.data(), c))
                leBlob(pAnexo, pTr, pStatus, linha.data() + c.deslocamento);
            else
                LeituraCrua::decodifica(linha.data(), c);
        }
    }
    cursor->close(&pStatus);
    saida->release();
    entrada->release();
    cmd->free(&pStatus);
    return linhas;
}

void BM_ClienteApiCrua(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        for (int i = 0; i < g_leituras; ++i) {
            Firebird::IAttachment *anexo = c.Anexo();
            // Each statement in a transaction of its own, as the data layer runs a statement
            // outside a caller's transaction.
            const auto consulta = [&](const char *pSql, const QString &pValor) {
                Firebird::ITransaction *tr = c.NovaTransacao();
                consultaCrua(anexo, tr, status, pSql, pValor);
                tr->commit(&status);
            };
            consulta("SELECT * FROM CLIENTE WHERE CODCLIENTE = ?", u"00000001"_s);
            consulta("SELECT * FROM COMPCLIE WHERE CODCLIENTE = ?", u"00000001"_s);
            for (const QString &cidade : {u"00002"_s, u"00001"_s, u"00002"_s, u"00001"_s})
                consulta("SELECT * FROM CIDADES WHERE CODCIDADE = ?", cidade);
            for (const QString &uf : {u"SP"_s, u"RJ"_s, u"SP"_s})
                consulta("SELECT * FROM ESTADOS WHERE ESTADO = ?", uf);
        }
        total += Razao::segundosDesde(inicio);
    }
    status.dispose();
    estado.SetItemsProcessed(estado.iterations() * g_leituras);
    Razao::registra(u"cliente_crua"_s, total / double(estado.iterations()));
}

} // namespace

BENCHMARK(BM_ClienteApiCrua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClienteDao)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    conexao(); // built before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"cliente_fretorna"_s, u"cliente_dao"_s, u"cliente_crua"_s);
    return 0;
}
