#include "tests/database/procedures/EstoqueDeTeste.h"
#include "tests/support/PrintTo.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/data/uProceduresBD.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Estoque.h"
#include "platform/db/EBancoDados.h"
#include "tests/support/TMensagensGravadas.h"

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
    TProceduresBD::get().Grava_MvGeral_Com_Id(u"01"_s, u"000001"_s, u"0000"_s, u"F"_s,
                                              u"000001"_s, u"01"_s, pDocumento,
                                              TEstoqueDeTeste::Dia(2), 0, pQuantidade, 5, 0, 5,
                                              QString(), u"UN"_s, u"N"_s, u"N"_s, u"I"_s,
                                              &pConexao);
}

struct TResultadoConcorrente
{
    int conflitos = 0;         // failures the second posting was told of
    std::vector<long> codigos; // status codes of the last one
    QString mensagem;          // and its text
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
                resultado.mensagem = e.Message();
            }
        }
        outra.ConfirmaTransacao();
    });
    EsperaOutraConexaoBloqueada(pBanco);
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
    EXPECT_TRUE(resultado.mensagem.startsWith(u"Falha ao executar procedure PGrava_MvGeral_com_ID.\r"_s))
        << resultado.mensagem.toStdString();
    EXPECT_DOUBLE_EQ(banco.Linha(u"NF1"_s)->quantidade, 25);
    EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, 25);
}

// A stock posting that meets another workstation's uncommitted posting of the same movement is
// told of the conflict by the engine once that one commits, tries again and posts on its result.
TEST(TProceduresBancoConcorrenciaTest, GravacaoDeEstoqueTentaDeNovoAposConflitoReal)
{
    TEstoqueDeTeste banco;
    banco.Move({"01", 2, 10, 5, "NF1"});
    funcoes::DataMovimentoAtual = u"15/01/2024"_s;
    const auto esperaAnterior = funcoes::EsperaDeadlock;
    int esperas = 0;
    funcoes::EsperaDeadlock = [&](int) { ++esperas; };
    TMensagensGravadas mensagens;

    TFbConexao outra;
    outra.Abre(banco.Parametros());
    TStoredProcBdeDbExpress proc(outra);
    proc.StoredProcName(u"PGRAVA_MVGERAL"_s);
    banco.Conexao().IniciaTransacao();
    entrada(banco.Conexao(), u"NF1"_s, 10);
    std::thread primeira([&] {
        EsperaOutraConexaoBloqueada(banco);
        banco.Conexao().ConfirmaTransacao();
    });
    const bool gravou = funcoes::FGrava_MvGeral(
        proc, u"01"_s, u"000001"_s, u"0000"_s, u"02/01/2024"_s, u"F"_s, u"000001"_s, u"01"_s,
        u"NF1"_s, 5, 5, 0, 5, QString(), u"UN"_s, u"N"_s, u"N"_s, u"I"_s);
    primeira.join();
    funcoes::EsperaDeadlock = esperaAnterior;
    funcoes::DataMovimentoAtual.clear();

    EXPECT_TRUE(gravou);
    EXPECT_EQ(esperas, 1);
    EXPECT_TRUE(mensagens.informacoes().isEmpty());
    EXPECT_DOUBLE_EQ(banco.Linha(u"NF1"_s)->quantidade, 25);
    EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, 25);
}
