#include "core/funcoes/funcoes.Transacoes.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/support/BancoDeTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TransacoesTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TFbConexao &conexao = banco.Conexao();

    void SetUp() override { banco.Executa(u"CREATE TABLE T (A INTEGER)"_s); }

    void insere()
    {
        TQueryBdeDbExpress qry(conexao);
        qry.SQL(u"INSERT INTO T VALUES (1)"_s);
        qry.ExecSql();
    }

    int linhas()
    {
        TFbConexao outra;
        outra.Abre(banco.Parametros());
        TQueryBdeDbExpress qry(outra);
        qry.SQL(u"SELECT COUNT(*) FROM T"_s);
        qry.Open();
        return qry.Fields(0).AsInteger();
    }
};

TEST_F(TransacoesTest, MesmoNumeroDuasVezesAbreUmaSo)
{
    funcoes::IniciaTransacaoConexao(conexao, 5);
    const quint64 numero = conexao.NumeroTransacao();
    funcoes::IniciaTransacaoConexao(conexao, 5);
    EXPECT_EQ(conexao.NumeroTransacao(), numero);
    insere();
    funcoes::ConfirmaTransacaoConexao(conexao, 5);
    EXPECT_FALSE(conexao.EmTransacao());
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(funcoes::TransacaoAtual.TransID, 5u);
}

TEST_F(TransacoesTest, NaoEncerraTransacaoDeOutroDono)
{
    conexao.IniciaTransacao(); // another caller's transaction
    funcoes::IniciaTransacaoConexao(conexao, 7);
    insere();
    funcoes::ConfirmaTransacaoConexao(conexao, 7);
    funcoes::CancelaTransacaoConexao(conexao, 7);
    EXPECT_TRUE(conexao.EmTransacao());
    EXPECT_EQ(linhas(), 0);
    conexao.CancelaTransacao();
}

TEST_F(TransacoesTest, OutroNumeroNaoEncerra)
{
    funcoes::IniciaTransacaoConexao(conexao, 1);
    insere();
    funcoes::ConfirmaTransacaoConexao(conexao, 2);
    EXPECT_TRUE(conexao.EmTransacao());
    funcoes::CancelaTransacaoConexao(conexao, 1);
    EXPECT_FALSE(conexao.EmTransacao());
    EXPECT_EQ(linhas(), 0);
}

TEST_F(TransacoesTest, DonoQueJaEncerrouNaoEncerraASeguinte)
{
    funcoes::IniciaTransacaoConexao(conexao, 3);
    conexao.ConfirmaTransacao(); // ended elsewhere
    conexao.IniciaTransacao();   // and the next one is someone else's
    funcoes::ConfirmaTransacaoConexao(conexao, 3);
    EXPECT_TRUE(conexao.EmTransacao());
    conexao.CancelaTransacao();
}

TEST_F(TransacoesTest, NumeroNegativoAbreQuandoNaoHaTransacao)
{
    funcoes::IniciaTransacaoConexao(conexao, -1);
    EXPECT_TRUE(conexao.EmTransacao());
    funcoes::ConfirmaTransacaoConexao(conexao, -1);
    EXPECT_FALSE(conexao.EmTransacao());
}

TEST_F(TransacoesTest, SemTransacaoConfirmarECancelarNadaFazem)
{
    EXPECT_NO_THROW(funcoes::ConfirmaTransacaoConexao(conexao, 9));
    EXPECT_NO_THROW(funcoes::CancelaTransacaoConexao(conexao, 9));
    EXPECT_FALSE(conexao.EmTransacao());
}

} // namespace
