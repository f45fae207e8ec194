#include "tests/database/procedures/EstoqueDeTeste.h"
#include "tests/support/PrintTo.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/db/EBancoDados.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Engine status codes (ibase.h): isc_deadlock and isc_update_conflict.
constexpr long g_isc_deadlock = 335544336L;
constexpr long g_isc_update_conflict = 335544451L;

void entrada(TFbConexao &pConexao, const QString &pDocumento, double pQuantidade)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"EXECUTE PROCEDURE PGRAVA_MVGERAL_COM_ID('01', '000001', '0000', :DIA, 'F', "
            "'000001', '01', :DOCUMENTO, :QUANTIDADE, 5, 0, 5, '', 'UN', 'N', 'N', 'I', 0)"_s);
    qry.ParamByName(u"DIA"_s).AsDate(TEstoqueDeTeste::Dia(2));
    qry.ParamByName(u"DOCUMENTO"_s).AsString(pDocumento);
    qry.ParamByName(u"QUANTIDADE"_s).AsFloat(pQuantidade);
    qry.ExecSql();
}
/// Waits until another attachment runs a statement (here: the second posting, waiting for the
/// first one's lock). The monitoring tables are read by a third connection, one snapshot per
/// query.
void esperaOutraConexaoBloqueada(TBancoDeTeste &pBanco)
{
    TFbConexao monitor;
    monitor.Abre(pBanco.Parametros());
    TQueryBdeDbExpress qry(monitor);
    qry.SQL(u"SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 "
            "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"_s);
    for (int tentativa = 0; tentativa < 500; ++tentativa) {
        qry.Open();
        if (qry.Fields(0).AsInteger() > 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "the second posting never started";
}
} // namespace

// Two workstations post the same product at once: the second waits for the first, is told of
// the conflict by its status code, posts again and nothing is lost.
TEST(TProceduresBancoConcorrenciaTest, DuasConexoesNaoPerdemMovimento)
{
    TEstoqueDeTeste banco;
    banco.Move({"01", 1, 10, 5, "NF0"});
    TFbConexao outra;
    outra.Abre(banco.Parametros());

    banco.Conexao().IniciaTransacao();
    entrada(banco.Conexao(), u"NFA"_s, 10);

    std::vector<long> codigos;
    bool conflito = false;
    std::thread segunda([&] {
        outra.IniciaTransacao();
        for (int tentativa = 0; tentativa < 3; ++tentativa) {
            try {
                entrada(outra, u"NFB"_s, 5);
                break;
            } catch (const EBancoDados &e) {
                conflito = e.ConflitoDeAtualizacao();
                codigos = e.Codigos();
            }
        }
        outra.ConfirmaTransacao();
    });
    esperaOutraConexaoBloqueada(banco);
    banco.Conexao().ConfirmaTransacao();
    segunda.join();

    EXPECT_TRUE(conflito);
    EXPECT_TRUE(std::find(codigos.begin(), codigos.end(), g_isc_update_conflict) != codigos.end()
                || std::find(codigos.begin(), codigos.end(), g_isc_deadlock) != codigos.end());
    EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, 25);
    EXPECT_DOUBLE_EQ(banco.Linha(u"NFB"_s)->estoqant, 20);
}
