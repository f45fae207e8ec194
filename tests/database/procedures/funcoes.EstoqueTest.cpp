// The stock routines of unit funcoes on the database's own movement procedures.
#include "core/funcoes/funcoes.Estoque.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "tests/database/procedures/EstoqueDeTeste.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FGrava_MvGeralTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        funcoes::DataMovimentoAtual = u"15/01/2024"_s;
        proc.StoredProcName(u"PGRAVA_MVGERAL"_s);
    }
    void TearDown() override { funcoes::DataMovimentoAtual.clear(); }

    bool grava(const QString &pData, const QString &pTipo, double pQuantidade, const QString &pDocumento)
    {
        return funcoes::FGrava_MvGeral(proc, u"01"_s, u"000001"_s, u"0000"_s, pData,
                                       pTipo.toInt() > 50 ? u"C"_s : u"F"_s, u"000001"_s, pTipo,
                                       pDocumento, pQuantidade, 5, 8, 5, QString(), u"UN"_s, u"N"_s,
                                       u"N"_s, u"I"_s);
    }

    TEstoqueDeTeste banco;
    TStoredProcBdeDbExpress proc{banco.Conexao()};
};

TEST_F(FGrava_MvGeralTest, EstoqueNaDataPeloMovimentoGeral)
{
    ASSERT_TRUE(grava(u"10/01/2024"_s, u"01"_s, 10, u"E1"_s));
    ASSERT_TRUE(grava(u"10/01/2024"_s, u"51"_s, 3, u"S1"_s));
    ASSERT_TRUE(grava(u"12/01/2024"_s, u"01"_s, 100, u"E2"_s));
    TQueryBdeDbExpress qry(banco.Conexao());
    double medio = -1, estoque = -1, custo = -1;
    funcoes::SaldoAnteriorMvGeral(qry, u"01"_s, u"000001"_s, u"0000"_s, u"11/01/2024"_s, medio, estoque, custo);
    EXPECT_DOUBLE_EQ(estoque, 7);
    EXPECT_DOUBLE_EQ(custo, 5);
    funcoes::SaldoAnteriorMvGeral(qry, u"01"_s, u"000001"_s, u"0000"_s, u"12/01/2024"_s, medio, estoque, custo);
    EXPECT_DOUBLE_EQ(estoque, 107);

    // The mirror of 107 units of PARAFUSO on the movement date (MD5 of its nine lines, worked
    // out apart from this code).
    EXPECT_EQ(banco.Valor(u"SELECT ESPELHOESTOQUE FROM COMPPROD WHERE CODPROD = '000001'"_s),
              u"96F924E74E357242A401B3C6D6611401"_s);
}

TEST_F(FGrava_MvGeralTest, NovoBancoTrazOsProcedimentosEGravaOMovimento)
{
    // The database comes from the program's own new-database routine: no procedure of the test.
    for (const QString &procedimento :
         {u"PGRAVA_MVGERAL"_s, u"PGRAVA_MVGERAL_COM_ID"_s, u"PREPROCESSA_MVGERAL"_s}) {
        SCOPED_TRACE(procedimento.toStdString());
        EXPECT_EQ(banco.Valor(u"SELECT COUNT(*) FROM RDB$PROCEDURES "
                              "WHERE RDB$PROCEDURE_NAME = '%1' AND RDB$PROCEDURE_SOURCE IS NOT NULL"_s
                                  .arg(procedimento)),
                  u"1"_s);
    }
    ASSERT_TRUE(grava(u"10/01/2024"_s, u"01"_s, 10, u"E1"_s));
    ASSERT_TRUE(grava(u"11/01/2024"_s, u"51"_s, 4, u"S1"_s));
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT TRIM(DOCUMENTO) || ' ' || TIPOMOV || ' ' || CAST(QUANTIDADE AS INTEGER) "
                       "FROM MVGERAL WHERE CODPROD = '000001' ORDER BY DOCUMENTO"_s),
              (QStringList{u"E1 01 10"_s, u"S1 51 4"_s}));
    ASSERT_TRUE(banco.Saldo());
    EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, 6);
}

TEST_F(FGrava_MvGeralTest, TransacaoCanceladaNaoDeixaMovimento)
{
    {
        TEscopoTransacao transacao(banco.Conexao());
        ASSERT_TRUE(grava(u"10/01/2024"_s, u"01"_s, 10, u"E1"_s));
        transacao.Cancela();
    }
    EXPECT_EQ(banco.Valor(u"SELECT COUNT(*) FROM MVGERAL"_s), u"0"_s);
    EXPECT_EQ(banco.Valor(u"SELECT COUNT(*) FROM COMPPROD WHERE ESTOQUE <> 0"_s), u"0"_s);
}

TEST_F(FGrava_MvGeralTest, FalhaNoMeioDoLancamentoNaoDeixaLinha)
{
    // The movement and the stock its triggers write go in; the mirror written after them is
    // refused, so the caller cancels and nothing of the posting stays.
    banco.Executa({u"CREATE EXCEPTION E_ESPELHO 'espelho recusado'"_s,
                   u"CREATE TRIGGER COMPPROD_RECUSA FOR COMPPROD BEFORE UPDATE AS BEGIN "
                   "IF (NEW.ESPELHOESTOQUE IS NOT NULL) THEN EXCEPTION E_ESPELHO; END"_s});
    TMensagensGravadas mensagens;
    QString erro;
    try {
        TEscopoTransacao transacao(banco.Conexao());
        grava(u"10/01/2024"_s, u"01"_s, 10, u"E1"_s);
        transacao.Confirma();
    } catch (const EBase &e) {
        EXPECT_FALSE(banco.Conexao().EmTransacao()) << "cancelled before the text is shown";
        erro = e.Message();
    }
    EXPECT_TRUE(mensagens.informacoes().isEmpty());
    EXPECT_TRUE(erro.contains(u"Erro ao inserir o MD5 da relação das mercadorias em estoque."_s))
        << erro.toStdString();
    EXPECT_EQ(banco.Valor(u"SELECT COUNT(*) FROM MVGERAL"_s), u"0"_s);
    EXPECT_EQ(banco.Valor(u"SELECT COUNT(*) FROM COMPPROD WHERE ESTOQUE <> 0"_s), u"0"_s);
}

TEST_F(FGrava_MvGeralTest, ReprocessamentoDoProduto)
{
    ASSERT_TRUE(grava(u"10/01/2024"_s, u"01"_s, 10, u"E1"_s));
    TStoredProcBdeDbExpress reprocessa(banco.Conexao());
    reprocessa.StoredProcName(u"PREPROCESSA_MVGERAL"_s);
    TMensagensGravadas mensagens;
    EXPECT_TRUE(funcoes::ReprocessaMvGeral(reprocessa, u"01"_s, u"000001"_s, u"0000"_s, u"  /  /    "_s,
                                           {}, {}, {}, {}, 0, u"I"_s));
    EXPECT_TRUE(mensagens.alertas().isEmpty());
}

} // namespace
