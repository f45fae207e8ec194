// Two workstations on one server: processes of their own posting stock of the same product, and
// the engine's deadlock and update conflict as they arrive through the network layer.
#include "tests/servidor/ServidorDeTeste.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/db/EBancoDados.h"
#include "platform/db/FbComando.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

namespace {
// Engine status codes (ibase.h).
constexpr long g_isc_deadlock = 335544336L;
constexpr long g_isc_update_conflict = 335544451L;

/// The stock fixture: product "000001" of branch "01", costs kept by average.
void produtoDeTeste(TBancoNoServidor &pBanco)
{
    pBanco.Executa(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'PARAFUSO')"_s);
    pBanco.Executa(u"INSERT INTO PARAFAT (ATUALIZARPC) VALUES ('S')"_s);
    pBanco.Executa(u"INSERT INTO PARACAD (DEVOLUCAOMANTERPRECOCUSTOMEDIO) VALUES ('N')"_s);
}

std::unique_ptr<QProcess> posto(const QStringList &pArgumentos)
{
    auto processo = std::make_unique<QProcess>();
    processo->setProgram(QString::fromUtf8(TK_POSTO_DE_TESTE));
    processo->setArguments(pArgumentos);
    processo->start();
    return processo;
}

struct TLancamento
{
    QString documento;
    double estoqant = 0, quantidade = 0;
};

/// Waits until another attachment runs a statement that waits for a lock.
void esperaOutroBloqueado(const TFbParametros &pParametros)
{
    TFbConexao monitor;
    monitor.Abre(pParametros);
    TQueryBdeDbExpress qry(monitor);
    qry.SQL(u"SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 "
            u"AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"_s);
    for (int tentativa = 0; tentativa < 500; ++tentativa) {
        qry.Open();
        if (qry.Fields(0).AsInteger() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return;
        }
        qry.Close();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "a outra conexão não chegou a esperar";
}

void atualiza(TFbConexao &pConexao, int pId)
{
    TFbComando comando(pConexao);
    comando.DefineSql(u"UPDATE TRAVA SET V = V + 1 WHERE ID = "_s + QString::number(pId));
    comando.Executa();
}

/// Runs pAcao; the engine's failure, if any, and the transaction rolled back after it.
std::optional<EBancoDados> falhaDe(TFbConexao &pConexao, const std::function<void()> &pAcao)
{
    try {
        pAcao();
        return std::nullopt;
    } catch (const EBancoDados &e) {
        pConexao.CancelaTransacao();
        return e;
    }
}
} // namespace

// Two processes post 150 entries each of the same product at once, each posting in a transaction
// of its own: every posting sees the one committed before it (the chain of previous stocks has no
// gap and no repeat), the balance is the sum and the average cost that of all entries.
TEST(ServidorConcorrenciaTest, DoisProcessosPostandoOMesmoProdutoNaoPerdemMovimento)
{
    TK_PULA_SEM_SERVIDOR();
    TBancoNoServidor banco(TBancoModelo::CaminhoModelo());
    produtoDeTeste(banco);
    constexpr int porPosto = 150;
    const QString conexao = TServidorDeTeste::Disponivel()->Conexao(banco.Arquivo());
    // Both attach first and start posting together, and each pauses a moment after a commit: a
    // station that commits and at once posts again can otherwise keep the row to itself.
    qputenv("TK_POSTO_PARTIDA", "1");
    qputenv("TK_POSTO_INTERVALO_MS", "3");
    auto a = posto({u"posta"_s, conexao, u"A"_s, QString::number(porPosto)});
    auto b = posto({u"posta"_s, conexao, u"B"_s, QString::number(porPosto)});
    qunsetenv("TK_POSTO_PARTIDA");
    qunsetenv("TK_POSTO_INTERVALO_MS");
    for (QProcess *p : {a.get(), b.get()}) {
        while (!p->canReadLine())
            ASSERT_TRUE(p->waitForReadyRead(60000)) << p->readAllStandardError().toStdString();
        ASSERT_EQ(p->readLine().trimmed(), "conectado");
    }
    for (QProcess *p : {a.get(), b.get()}) {
        p->write("\n");
        p->waitForBytesWritten(10000);
    }
    for (QProcess *p : {a.get(), b.get()}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        EXPECT_EQ(p->readAllStandardOutput().trimmed(), "postados " + QByteArray::number(porPosto));
    }

    // What each process posted: the i-th entry is 1 + i % 3 units at 10 + i % 5.
    double quantidade = 0, valor = 0;
    for (int i = 0; i < porPosto; ++i) {
        quantidade += 2 * (1 + i % 3);
        valor += 2 * (1 + i % 3) * (10 + i % 5);
    }
    std::vector<TLancamento> lancamentos;
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT DOCUMENTO, ESTOQANT, QUANTIDADE FROM MVGERAL WHERE CODPROD = '000001' "
            u"ORDER BY ESTOQANT"_s);
    for (qry.Open(); !qry.Eof(); qry.Next())
        lancamentos.push_back(
            {qry.Fields(0).AsString(), qry.Fields(1).AsFloat(), qry.Fields(2).AsFloat()});
    ASSERT_EQ(lancamentos.size(), 2u * porPosto);
    double esperado = 0;
    int trocas = 0;
    for (size_t i = 0; i < lancamentos.size(); ++i) {
        EXPECT_DOUBLE_EQ(lancamentos[i].estoqant, esperado) << lancamentos[i].documento.toStdString();
        esperado += lancamentos[i].quantidade;
        if (i > 0 && lancamentos[i].documento[0] != lancamentos[i - 1].documento[0])
            ++trocas;
    }
    EXPECT_GT(trocas, 1) << "os dois postos não chegaram a lançar ao mesmo tempo";

    qry.SQL(u"SELECT ESTOQUE, PRECOMEDIO FROM COMPPROD WHERE CODPROD = '000001' "
            u"AND CODGRADE = '0000' AND CODEMPRESA = '01'"_s);
    qry.Open();
    ASSERT_FALSE(qry.Eof());
    EXPECT_DOUBLE_EQ(qry.Fields(0).AsFloat(), quantidade);
    EXPECT_NEAR(qry.Fields(1).AsFloat(), valor / quantidade, 0.005);
}

// Through the server, the engine's codes still tell the two kinds of clash apart: a row changed
// by a transaction that then commits is an update conflict; two transactions waiting for each
// other's row is a deadlock, and only one of them is told of it.
TEST(ServidorConcorrenciaTest, ConflitoEDeadlockReconhecidosPelosCodigos)
{
    TK_PULA_SEM_SERVIDOR();
    TBancoNoServidor banco(TBancoModelo::CaminhoModelo());
    banco.Executa(u"CREATE TABLE TRAVA (ID INTEGER NOT NULL PRIMARY KEY, V INTEGER)"_s);
    banco.Executa(u"INSERT INTO TRAVA VALUES (1, 0)"_s);
    banco.Executa(u"INSERT INTO TRAVA VALUES (2, 0)"_s);
    TFbConexao um, dois;
    um.Abre(banco.Parametros());
    dois.Abre(banco.Parametros());

    {
        SCOPED_TRACE("conflito de atualização");
        um.IniciaTransacao();
        atualiza(um, 1);
        std::optional<EBancoDados> falha;
        std::thread segunda([&] {
            dois.IniciaTransacao();
            falha = falhaDe(dois, [&] { atualiza(dois, 1); });
        });
        esperaOutroBloqueado(banco.Parametros());
        um.ConfirmaTransacao();
        segunda.join();
        ASSERT_TRUE(falha.has_value());
        EXPECT_TRUE(falha->ConflitoDeAtualizacao());
        EXPECT_TRUE(falha->Contem(g_isc_update_conflict));
        EXPECT_TRUE(falha->Message().startsWith(u"O registro está sendo alterado por outro usuário."_s))
            << falha->Message().toStdString();
    }
    {
        SCOPED_TRACE("deadlock");
        um.IniciaTransacao();
        dois.IniciaTransacao();
        atualiza(um, 1);
        atualiza(dois, 2);
        std::optional<EBancoDados> falhaUm, falhaDois;
        std::thread primeira([&] { falhaUm = falhaDe(um, [&] { atualiza(um, 2); }); });
        esperaOutroBloqueado(banco.Parametros());
        falhaDois = falhaDe(dois, [&] { atualiza(dois, 1); });
        primeira.join();
        ASSERT_NE(falhaUm.has_value(), falhaDois.has_value()) << "só um dos dois é avisado";
        const EBancoDados &falha = falhaUm ? *falhaUm : *falhaDois;
        EXPECT_TRUE(falha.Contem(g_isc_deadlock));
        EXPECT_TRUE(falha.ConflitoDeAtualizacao());
        TFbConexao &venceu = falhaUm ? dois : um;
        venceu.ConfirmaTransacao();
    }
}
