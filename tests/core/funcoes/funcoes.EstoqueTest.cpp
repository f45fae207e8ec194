#include "core/funcoes/funcoes.Estoque.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Caixa.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/EBase.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasEscrita.h"
#include "tests/support/TabelasNucleo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class EstoqueTest : public TBancoCompartilhadoTest
{
protected:
    void SetUp() override
    {
        criaEsquemaDeMovimento();
        banco.Executa({u"INSERT INTO PRODUTO VALUES ('P1', 'PARAFUSO')"_s});
        funcoes::DataMovimentoAtual = u"01/02/2024"_s;
        esperaAnterior = funcoes::EsperaDeadlock;
        funcoes::EsperaDeadlock = [this](int pMs) {
            ++esperas;
            EXPECT_GE(pMs, 100);
            EXPECT_LT(pMs, 600);
        };
        proc.StoredProcName(u"PGRAVA_MVGERAL"_s);
    }
    void TearDown() override
    {
        funcoes::DataMovimentoAtual.clear();
        funcoes::EsperaDeadlock = esperaAnterior;
    }

    bool grava(const QString &pData, const QString &pTipoMov, double pQuantidade,
               const QString &pOperacao = u"I"_s, const QString &pTurno = QString())
    {
        return funcoes::FGrava_MvGeral(proc, u"01"_s, u"P1"_s, u"G1"_s, pData, u"F"_s, u"FOR1"_s,
                                       pTipoMov, u"NF10"_s, pQuantidade, 2.5, 4.0, 2.0, pTurno,
                                       u"UN"_s, u"N"_s, u"N"_s, pOperacao);
    }

    QString espelho()
    {
        TQueryBdeDbExpress qry(conexao);
        qry.SQL(u"Select EspelhoEstoque From CompProd Where CodProd = 'P1'"_s);
        qry.Open();
        return qry.FieldByName(u"ESPELHOESTOQUE"_s).AsString();
    }

    TFbConexao &conexao = TConexao::get().getConn();
    TStoredProcBdeDbExpress proc{conexao};
    std::function<void(int)> esperaAnterior;
    int esperas = 0;
};

TEST_F(EstoqueTest, EspelhoDoEstoqueNoCodigoDaJanela)
{
    // Outside values: MD5 of the nine lines with CR LF in Windows-1252.
    QString md5;
    funcoes::GeraEspelhoEstoque(u"P1"_s, u"PARAFUSO"_s, u"01/02/2024"_s, 12.5, md5);
    EXPECT_EQ(md5, u"0A0F8069930ED4519D8A4E2F3FF32A55"_s);
    EXPECT_EQ(funcoes::LinhasEspelhoEstoque(u"P1"_s, u"PARAFUSO"_s, u"01/02/2024"_s, 12.5).at(5),
              u"Quantidade Estoque: 12,500"_s);
    funcoes::GeraEspelhoEstoque(u"P1"_s, u"AÇÚCAR"_s, u"01/02/2024"_s, 12.5, md5);
    EXPECT_EQ(md5, u"A2E82A10C96618F332F2B1BA675E06F5"_s);
    EXPECT_EQ(funcoes::EstoqueProdutoGrade(conexao, u"P9"_s, u"G1"_s, u"01"_s), 0.0);
}

TEST_F(EstoqueTest, MovimentoGravaLinhaEAtualizaOEspelho)
{
    ASSERT_TRUE(grava(u"01/02/2024"_s, u"01"_s, 12.5));
    EXPECT_EQ(conta(u"MVGERAL"_s, u"CODPROD = 'P1' AND TIPOMOV = '01' AND QUANTIDADE = 12.5"_s), 1);
    EXPECT_EQ(espelho(), u"0A0F8069930ED4519D8A4E2F3FF32A55"_s);
}

TEST_F(EstoqueTest, OperacaoEDataInvalidasLevantamErroSemGravar)
{
    TMensagensGravadas mensagens;
    EXPECT_EQ(mensagemDe([&] { grava(u"01/02/2024"_s, u"01"_s, 1, u"X"_s); }),
              u"Foi passada uma operação inválida p/ a função \"FGrava_MvGeral\"!"_s);
    EXPECT_EQ(mensagemDe([&] { grava(u"31/02/2024"_s, u"01"_s, 1, u"E"_s); }),
              u"Erro ao tentar excluir na MvGeral: \"A data do movimento é inválida!\""_s);
    EXPECT_TRUE(mensagens.informacoes().isEmpty());
    EXPECT_EQ(conta(u"MVGERAL"_s), 0);
}

TEST_F(EstoqueTest, ConselhoDaFalhaPeloTipoDeMovimento)
{
    banco.Executa(u"DELETE FROM PRODUTO"_s);
    banco.Executa(u"ALTER TABLE COMPPROD ALTER ESPELHOESTOQUE TYPE VARCHAR(40)"_s);
    banco.Executa(u"CREATE EXCEPTION E_ESPELHO 'espelho recusado'"_s);
    banco.Executa(u"CREATE TRIGGER COMPPROD_RECUSA FOR COMPPROD BEFORE UPDATE AS BEGIN "
                  "IF (NEW.ESPELHOESTOQUE IS NOT NULL) THEN EXCEPTION E_ESPELHO; END"_s);
    TMensagensGravadas mensagens;
    const QString venda = mensagemDe([&] { grava(u"01/02/2024"_s, u"51"_s, 1); });
    const QString entrada = mensagemDe([&] { grava(u"01/02/2024"_s, u"01"_s, 1); });
    EXPECT_TRUE(venda.startsWith(
        u"Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:\rErro ao inserir o MD5 da relação das mercadorias em estoque.\r"_s))
        << venda.toStdString();
    EXPECT_TRUE(venda.endsWith(u"\rCancele o faturamento e fature novamente o pedido!"_s));
    EXPECT_TRUE(entrada.endsWith(u"\rExclua o produto e inclua novamente!"_s));
    EXPECT_TRUE(mensagens.informacoes().isEmpty()) << "nothing shown inside the transaction";
}

TEST_F(EstoqueTest, DeadlockTentadoDeNovoSemPerguntarAteOLimite)
{
    TMensagensGravadas mensagens;
    banco.Executa(u"SET GENERATOR G_DEADLOCKS_TESTE TO 5"_s);
    EXPECT_TRUE(grava(u"01/02/2024"_s, u"01"_s, 1, u"I"_s, u"DL"_s));
    EXPECT_EQ(esperas, 5);

    esperas = 0;
    banco.Executa(u"SET GENERATOR G_DEADLOCKS_TESTE TO 1000"_s);
    const QString erro = mensagemDe([&] { grava(u"01/02/2024"_s, u"01"_s, 1, u"I"_s, u"DL"_s); });
    EXPECT_EQ(esperas, funcoes::LimiteTentativasDeadlock - 1);
    EXPECT_TRUE(erro.startsWith(u"Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:\r"
                                "Falha na gravação de estoque.\rDeadlock após 32 tentativas.\r"_s))
        << erro.toStdString();
    EXPECT_TRUE(mensagens.perguntas().isEmpty());
    EXPECT_TRUE(mensagens.informacoes().isEmpty());
    EXPECT_EQ(conta(u"MVGERAL"_s), 1);
}

TEST_F(EstoqueTest, EstoqueNaDataPeloMovimentoGeral)
{
    ASSERT_TRUE(grava(u"10/05/2024"_s, u"01"_s, 10));  // 10/05 sequence 1: 0 + 10
    ASSERT_TRUE(grava(u"10/05/2024"_s, u"51"_s, 3));   // 10/05 sequence 2: 10 - 3
    ASSERT_TRUE(grava(u"12/05/2024"_s, u"01"_s, 100)); // after the date asked
    TQueryBdeDbExpress qry(conexao);
    qry.SQL(u"Select CodProd From Produto"_s);
    qry.Open();
    double medio = -1, estoque = -1, custo = -1;
    funcoes::SaldoAnteriorMvGeral(qry, u"01"_s, u"P1"_s, u"G1"_s, u"11/05/2024"_s, medio, estoque, custo);
    EXPECT_DOUBLE_EQ(estoque, 7);
    EXPECT_DOUBLE_EQ(custo, 2.5);
    EXPECT_DOUBLE_EQ(medio, 2.5);
    // The caller's query is given back as it was.
    EXPECT_EQ(qry.Texto().trimmed(), u"Select CodProd From Produto"_s);
    EXPECT_EQ(qry.FieldByName(u"CODPROD"_s).AsString(), u"P1"_s);

    funcoes::SaldoAnteriorMvGeral(qry, u"01"_s, u"P1"_s, u"G1"_s, u"09/05/2024"_s, medio, estoque, custo);
    EXPECT_EQ(estoque + medio + custo, 0.0);
    estoque = 5;
    funcoes::SaldoAnteriorMvGeral(qry, u"01"_s, u"P1"_s, QString(), u"11/05/2024"_s, medio, estoque, custo);
    EXPECT_EQ(estoque, 5);
    EXPECT_THROW(funcoes::SaldoAnteriorMvGeral(qry, u"01"_s, u"P1"_s, u"G1"_s, u"31/13/2024"_s, medio,
                                               estoque, custo),
                 EBase);
    EXPECT_EQ(qry.Texto().trimmed(), u"Select CodProd From Produto"_s);
}

TEST_F(EstoqueTest, FalhaNoMeioDoLancamentoNaoDeixaLinha)
{
    CriaTabelasNucleo(banco, {u"MOVLOG"_s});
    CriaTabelasEscrita(banco, {u"MOVIMEN"_s, u"SALDOST"_s, u"PARACAD"_s});
    banco.Executa({u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO) VALUES ('01', '2024-01-01')"_s,
                   u"INSERT INTO PARACAD (USARLOG) VALUES ('S')"_s,
                   u"CREATE EXCEPTION E_ESPELHO 'espelho recusado'"_s,
                   u"CREATE TRIGGER COMPPROD_RECUSA FOR COMPPROD BEFORE UPDATE AS BEGIN "
                   "IF (NEW.ESPELHOESTOQUE IS NOT NULL) THEN EXCEPTION E_ESPELHO; END"_s});
    TQueryBdeDbExpress saldos(conexao), movimentos(conexao);
    saldos.SQL(u"Select * From SaldoSt"_s);
    movimentos.SQL(u"Select * From Movimen"_s);
    TMensagensGravadas mensagens;
    {
        // A sale: the cash entry goes in, then the stock movement is written and its mirror
        // refused, so the sale's transaction is cancelled.
        TEscopoTransacao transacao(conexao);
        funcoes::LancaMovimentoCaixa(u"01"_s, u"01/02/2024"_s, u"1001"_s, u"Venda 1"_s, u"1"_s, u"C"_s,
                                     {}, u"N"_s, 10, movimentos, saldos, {}, u"N"_s, {});
        EXPECT_THROW(grava(u"01/02/2024"_s, u"51"_s, 1), EBase);
    }
    EXPECT_FALSE(conexao.EmTransacao());
    EXPECT_TRUE(mensagens.informacoes().isEmpty());
    EXPECT_EQ(conta(u"MOVIMEN"_s) + conta(u"MOVLOG"_s) + conta(u"MVGERAL"_s) + conta(u"COMPPROD"_s), 0);
}

TEST_F(EstoqueTest, ConversaoEErrosNomeadosDoProcedimento)
{
    TStoredProcBdeDbExpress conversao(conexao);
    conversao.StoredProcName(u"PCONV_BAIXA_QUANT_PRECO_DESC"_s);
    QString produto = u"P1"_s, unidade = u"CX"_s;
    double quantidade = 2, preco = 24, desconto = 12;
    ASSERT_TRUE(funcoes::ConverteQuantidadePreco(conversao, produto, quantidade, preco, desconto, unidade,
                                                 u"51"_s, u"S"_s, u"N"_s));
    EXPECT_EQ(unidade, u"UN"_s);
    EXPECT_DOUBLE_EQ(quantidade, 24);
    EXPECT_DOUBLE_EQ(preco, 2);
    EXPECT_DOUBLE_EQ(desconto, 1);

    QString mensagem = u"x"_s;
    funcoes::TraduzErroMvGeral(EBase(u"exception 7\nE_X\nExceção MvGeral01\nmais"_s), mensagem);
    EXPECT_EQ(mensagem, u"Movimento não localizado na MvGeral."_s);
    funcoes::TraduzErroMvGeral(EBase(u"Exceção Produto01\nExceção MvGeral01"_s), mensagem);
    EXPECT_EQ(mensagem, u"Código de Produto não cadastrado."_s);
    funcoes::TraduzErroMvGeral(EBase(u"outro erro"_s), mensagem);
    EXPECT_EQ(mensagem, QString());
}

TEST_F(EstoqueTest, ReprocessamentoLigaAChaveDaEsquerda)
{
    banco.Executa({u"CREATE TABLE REPROCESSADOS (EMPRESA VARCHAR(3), PRODUTO VARCHAR(20), GRADE VARCHAR(10), "
                   "DIA DATE, DOCUMENTO VARCHAR(20), SEQUENCIA INTEGER, OPERACAO CHAR(1))"_s,
                   u"CREATE PROCEDURE PREPROCESSA_MVGERAL (PCODEMPRESA VARCHAR(3), PCODPROD VARCHAR(20), "
                   "PCODGRADE VARCHAR(10), PDT_MOVIMENTO DATE, PTIPOAGENTE CHAR(1), PCODIGOAGENTE VARCHAR(10), "
                   "PTIPOMOV CHAR(2), PDOCUMENTO VARCHAR(20), PSEQUENCIA INTEGER, POPERACAO CHAR(1)) AS BEGIN "
                   "IF (:PCODPROD = 'FALHA') THEN EXCEPTION E_MVGERAL_TESTE; "
                   "INSERT INTO REPROCESSADOS VALUES (:PCODEMPRESA, :PCODPROD, :PCODGRADE, :PDT_MOVIMENTO, "
                   ":PDOCUMENTO, :PSEQUENCIA, :POPERACAO); END"_s});
    TStoredProcBdeDbExpress reprocessa(conexao);
    reprocessa.StoredProcName(u"PREPROCESSA_MVGERAL"_s);
    TMensagensGravadas mensagens;
    EXPECT_TRUE(funcoes::ReprocessaMvGeral(reprocessa, u"01"_s, u"P1"_s, u"G1"_s, u"  /  /    "_s,
                                           u"F"_s, u"FOR1"_s, u"01"_s, u"NF10"_s, 3, u"R"_s));
    EXPECT_EQ(conta(u"REPROCESSADOS"_s, u"EMPRESA = '01' AND PRODUTO = 'P1' AND GRADE = 'G1' AND DIA IS NULL "
                                        "AND DOCUMENTO IS NULL AND SEQUENCIA IS NULL AND OPERACAO = 'R'"_s),
              1);
    EXPECT_TRUE(funcoes::ReprocessaMvGeral(reprocessa, u"01"_s, u"P1"_s, u"G1"_s, u"10/05/2024"_s,
                                           u"F"_s, u"FOR1"_s, u"01"_s, u"NF10"_s, 3, u"R"_s));
    EXPECT_EQ(conta(u"REPROCESSADOS"_s, u"DOCUMENTO = 'NF10' AND SEQUENCIA = 3"_s), 1);

    EXPECT_FALSE(funcoes::ReprocessaMvGeral(reprocessa, u"01"_s, u"P1"_s, u"G1"_s, u"31/02/2024"_s,
                                            {}, {}, {}, {}, 0, u"R"_s));
    EXPECT_FALSE(funcoes::ReprocessaMvGeral(reprocessa, u"01"_s, u"FALHA"_s, {}, {}, {}, {}, {}, {}, 0,
                                            u"R"_s));
    ASSERT_EQ(mensagens.alertas().size(), 2);
    EXPECT_EQ(mensagens.alertas().at(0),
              u"Este reprocessamento da MvGeral não será realizado, uma vez que a data do movimento informada p/ o mesmo está inválida!"_s);
    EXPECT_TRUE(mensagens.alertas().at(1).startsWith(
        u"Ocorreu o seguinte erro durante o reprocessamento da MvGeral:\r\r"_s));
    EXPECT_TRUE(mensagens.alertas().at(1).contains(u"\rFalha simulada da MvGeral"_s)) << mensagens.alertas().at(1).toStdString();
}

} // namespace
