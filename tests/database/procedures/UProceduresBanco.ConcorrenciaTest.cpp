#include "tests/database/procedures/EstoqueDeTeste.h"
#include "tests/support/PrintTo.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/db/EBancoDados.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        if (qry.Fields(0).AsInteger() > 0) {
            // running; the little work before its lock takes far less than this
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "the second posting never started";
}

struct TResultadoConcorrente
{
    int conflitos = 0;         // failures the second posting was told of
    std::vector<long> codigos; // status codes of the last one
};

/// The test's connection posts pPrimeiro without committing; a second connection posts
/// pSegundo meanwhile (trying again after a conflict, up to three times) and commits once the
/// first one commits.
TResultadoConcorrente postaAoMesmoTempo(TEstoqueDeTeste &pBanco, const QString &pPrimeiro,
                                        const QString &pSegundo)
{
    TFbConexao outra;
    outra.Abre(pBanco.Parametros());
    pBanco.Conexao().IniciaTransacao();
    entrada(pBanco.Conexao(), pPrimeiro, 10);

    TResultadoConcorrente resultado;
    std::thread segunda([&] {
        outra.IniciaTransacao();
        for (int tentativa = 0; tentativa < 3; ++tentativa) {
            try {
                entrada(outra, pSegundo, 5);
                break;
            } catch (const EBancoDados &e) {
                if (e.ConflitoDeAtualizacao())
                    ++resultado.conflitos;
                resultado.codigos = e.Codigos();
            }
        }
        outra.ConfirmaTransacao();
    });
    esperaOutraConexaoBloqueada(pBanco);
    pBanco.Conexao().ConfirmaTransacao();
    segunda.join();
    return resultado;
}

bool contem(const std::vector<long> &pCodigos, long pCodigo)
{
    return std::find(pCodigos.begin(), pCodigos.end(), pCodigo) != pCodigos.end();
}
} // namespace

// Two workstations post movements of the same product at once: the second waits for the first
// and computes on its committed result, so that nothing is lost.
TEST(TProceduresBancoConcorrenciaTest, DuasConexoesNaoPerdemMovimento)
{
    TEstoqueDeTeste banco;
    banco.Move({"01", 1, 10, 5, "NF0"});
    const TResultadoConcorrente resultado = postaAoMesmoTempo(banco, u"NFA"_s, u"NFB"_s);
    EXPECT_EQ(resultado.conflitos, 0);
    EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, 25);
    EXPECT_DOUBLE_EQ(banco.Linha(u"NFA"_s)->estoqant, 10);
    EXPECT_DOUBLE_EQ(banco.Linha(u"NFB"_s)->estoqant, 20);
}

// Both add to the same movement: the second is told of the update conflict by its status
// code, posts again on the first one's committed quantity, and nothing is lost.
TEST(TProceduresBancoConcorrenciaTest, ConflitoNoMesmoMovimentoInformadoPeloCodigo)
{
    TEstoqueDeTeste banco;
    banco.Move({"01", 2, 10, 5, "NF1"});
    const TResultadoConcorrente resultado = postaAoMesmoTempo(banco, u"NF1"_s, u"NF1"_s);
    EXPECT_EQ(resultado.conflitos, 1);
    EXPECT_TRUE(contem(resultado.codigos, g_isc_update_conflict)
                || contem(resultado.codigos, g_isc_deadlock));
    EXPECT_DOUBLE_EQ(banco.Linha(u"NF1"_s)->quantidade, 25);
    EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, 25);
}
