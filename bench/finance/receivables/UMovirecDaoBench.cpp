// 10,000 receivable movements written through the movement DAO in one transaction, against the
// same rows through one statement of the raw Firebird API, prepared once, bound and executed per
// row in one transaction, on the same new database in the same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/Razao.h"
#include "finance/receivables/UMovirecDao.h"
#include "platform/CodePage1252.h"
#include "platform/db/FbConexao.h"

#include <QCoreApplication>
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
constexpr int g_movimentos = 10000;

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-movirec-XXXXXX"_s);
    return p;
}

TFbConexao &conexao()
{
    static TFbConexao conexao;
    static std::once_flag aberto;
    std::call_once(aberto, [] { BancoNovo::abre(conexao, pasta()); });
    return conexao;
}

/// The n-th movement: a payment of a receivable, every column filled.
TMovirec movimento(int n)
{
    TMovirec m;
    m.Codempresa = u"01"_s;
    m.Tipodocto = u"DP"_s;
    m.Coddocto = u"000123-1"_s;
    m.Codcliente = u"00000001"_s;
    m.Tipomov = u"04"_s;
    m.Numord = QString::number(n).rightJustified(12, u'0');
    m.Valormov = 10.5 + n;
    m.Valordesc = 1.25;
    m.Jurosmulta = 0.75;
    m.Dt_movimento = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    m.Dt_vencimento = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
    m.Codbancopgto = u"001"_s;
    m.Codformapgto.Codforma = u"01"_s;
    m.Contacxa = u"1.1.1"_s;
    m.Datahora = u"0503241030"_s;
    m.Nomebancopgto = u"BANCO"_s;
    m.Numdocpgto = u"DOC"_s;
    m.Sist_manu = u"S"_s;
    m.Usuario = u"ADMIN"_s;
    m.Codoper = u"OP"_s;
    m.Contapgto = u"123"_s;
    m.Codagenpgto = u"4567"_s;
    m.Estornado = u"N"_s;
    m.Numord2 = m.Numord;
    m.Ordemliqreceber = 15;
    m.Codempresamov = u"01"_s;
    m.Nossonumero = u"NN"_s;
    m.Numseqecf = u"0001"_s;
    return m;
}

// The raw statement's columns and, per row, the value each gets, in the same order.
const char *const g_colunas[] = {
    "CODEMPRESA",      "TIPODOCTO",    "CODDOCTO",        "CODCLIENTE",  "TIPOMOV",
    "NUMORD",          "VALORMOV",     "VALORDESC",       "JUROSMULTA",  "DT_MOVIMENTO",
    "DT_VENCIMENTO",   "CODBANCOPGTO", "CONTACXA",        "DATAHORA",    "NOMEBANCOPGTO",
    "NUMDOCPGTO",      "SIST_MANU",    "USUARIO",         "CODOPER",     "CONTAPGTO",
    "CODAGENPGTO",     "ESTORNADO",    "CODBANCOANT",     "CODCARTANT",  "CODBANCOAT",
    "CODCARTAT",       "NUMORD2",      "ORDEMLIQRECEBER", "CODLIQVALOR", "CODEMPRESAMOV",
    "CODLIQINTEGRADA", "NOSSONUMERO",  "AGENCIAAT",       "CONTAAT",     "SEQUENCIAENCELIQ",
    "NUMSEQECF",       "CODFORMAPGTO"};
constexpr unsigned g_quantasColunas = sizeof g_colunas / sizeof g_colunas[0];

std::vector<QVariant> valores(const TMovirec &m)
{
    return {m.Codempresa,
            m.Tipodocto,
            m.Coddocto,
            m.Codcliente,
            m.Tipomov,
            m.Numord,
            m.Valormov,
            m.Valordesc,
            m.Jurosmulta,
            m.Dt_movimento.date(),
            m.Dt_vencimento.date(),
            m.Codbancopgto,
            m.Contacxa,
            m.Datahora,
            m.Nomebancopgto,
            m.Numdocpgto,
            m.Sist_manu,
            m.Usuario,
            m.Codoper,
            m.Contapgto,
            m.Codagenpgto,
            m.Estornado,
            m.Codbancoant,
            m.Codcartant,
            m.Codbancoat,
            m.Codcartat,
            m.Numord2,
            m.Ordemliqreceber,
            m.Codliqvalor,
            m.Codempresamov,
            m.Codliqintegrada,
            m.Nossonumero,
            m.Agenciaat,
            m.Contaat,
            m.Sequenciaenceliq,
            m.Numseqecf,
            m.Codformapgto.Codforma};
}

template <typename T> void escreve(unsigned char *p, T pValor)
{
    std::memcpy(p, &pValor, sizeof pValor);
}

/// Writes one value into the message as the column's type asks, as the data layer does.
void codifica(Firebird::IMessageMetadata *pMeta, Firebird::ThrowStatusWrapper &pStatus,
              unsigned pIndice, const QVariant &pValor, std::vector<unsigned char> &pBuffer)
{
    unsigned char *p = pBuffer.data() + pMeta->getOffset(&pStatus, pIndice);
    escreve<short>(pBuffer.data() + pMeta->getNullOffset(&pStatus, pIndice), 0);
    const unsigned tipo = pMeta->getType(&pStatus, pIndice) & ~1u;
    switch (tipo) {
    case SQL_VARYING: {
        const QByteArray bytes = CodePage1252::Codifica(pValor.toString());
        escreve<unsigned short>(p, static_cast<unsigned short>(bytes.size()));
        std::memcpy(p + 2, bytes.constData(), size_t(bytes.size()));
        return;
    }
    case SQL_TEXT: {
        const QByteArray bytes = CodePage1252::Codifica(pValor.toString());
        std::memset(p, ' ', pMeta->getLength(&pStatus, pIndice));
        std::memcpy(p, bytes.constData(), size_t(bytes.size()));
        return;
    }
    case SQL_DOUBLE:
        escreve<double>(p, pValor.toDouble());
        return;
    case SQL_FLOAT:
        escreve<float>(p, pValor.toFloat());
        return;
    case SQL_LONG:
        escreve<int>(p, pValor.toInt());
        return;
    case SQL_SHORT:
        escreve<short>(p, short(pValor.toInt()));
        return;
    case SQL_INT64: {
        double escala = 1;
        for (int i = 0; i < -pMeta->getScale(&pStatus, pIndice); ++i)
            escala *= 10;
        escreve<qint64>(p, qint64(pValor.toDouble() * escala + 0.5));
        return;
    }
    case SQL_TIMESTAMP:
        escreve<ISC_DATE>(p, ISC_DATE(pValor.toDate().toJulianDay() - 2400001));
        escreve<ISC_TIME>(p + sizeof(ISC_DATE), 0);
        return;
    case SQL_TYPE_DATE:
        escreve<ISC_DATE>(p, ISC_DATE(pValor.toDate().toJulianDay() - 2400001));
        return;
    default:
        throw std::runtime_error("column type not handled by the benchmark");
    }
}

void BM_MovirecDao(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    std::vector<TMovirec> movimentos;
    for (int n = 0; n < g_movimentos; ++n)
        movimentos.push_back(movimento(n));
    double total = 0;
    for (auto _ : estado) {
        BancoNovo::executa(c, u"DELETE FROM MOVIREC"_s);
        const auto inicio = std::chrono::steady_clock::now();
        c.IniciaTransacao();
        const TMovirecDao dao(c);
        for (const TMovirec &m : movimentos)
            dao.FInsere(m);
        c.ConfirmaTransacao();
        total += Razao::segundosDesde(inicio);
    }
    estado.SetItemsProcessed(estado.iterations() * g_movimentos);
    Razao::registra(u"movirec_dao"_s, total / double(estado.iterations()));
}

void BM_MovirecApiCrua(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    Firebird::IMaster *mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    QByteArray sql = "INSERT INTO MOVIREC (";
    QByteArray marcas;
    for (unsigned i = 0; i < g_quantasColunas; ++i) {
        sql += (i ? ", " : "") + QByteArray(g_colunas[i]);
        marcas += i ? ", ?" : "?";
    }
    sql += ") VALUES (" + marcas + ")";
    std::vector<std::vector<QVariant>> linhas;
    for (int n = 0; n < g_movimentos; ++n)
        linhas.push_back(valores(movimento(n)));
    double total = 0;
    for (auto _ : estado) {
        BancoNovo::executa(c, u"DELETE FROM MOVIREC"_s);
        const auto inicio = std::chrono::steady_clock::now();
        Firebird::IAttachment *anexo = c.Anexo();
        Firebird::ITransaction *tr = c.NovaTransacao();
        Firebird::IStatement *cmd = anexo->prepare(&status, tr, 0, sql.constData(), 1,
                                                   Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata *meta = cmd->getInputMetadata(&status);
        std::vector<unsigned char> buffer(meta->getMessageLength(&status), 0);
        for (const std::vector<QVariant> &linha : linhas) {
            for (unsigned i = 0; i < g_quantasColunas; ++i)
                codifica(meta, status, i, linha[i], buffer);
            cmd->execute(&status, tr, meta, buffer.data(), nullptr, nullptr);
        }
        tr->commit(&status);
        meta->release();
        cmd->free(&status);
        total += Razao::segundosDesde(inicio);
    }
    status.dispose();
    estado.SetItemsProcessed(estado.iterations() * g_movimentos);
    Razao::registra(u"movirec_crua"_s, total / double(estado.iterations()));
}

} // namespace

BENCHMARK(BM_MovirecApiCrua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovirecDao)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    conexao(); // built before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"movirec_insercao"_s, u"movirec_dao"_s, u"movirec_crua"_s);
    return 0;
}
