#include "core/funcoes/funcoes.Caixa.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasEscrita.h"
#include "tests/support/TabelasNucleo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CaixaTest : public TBancoCompartilhadoTest
{
protected:
    void SetUp() override
    {
        CriaTabelasNucleo(banco, {u"MOVLOG"_s});
        CriaTabelasEscrita(banco, {u"MOVIMEN"_s, u"SALDOST"_s, u"PARACAD"_s, u"PERIODOCX"_s});
        banco.Executa({u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO) VALUES ('01', '2024-03-01')"_s,
                       u"INSERT INTO PARACAD (USARLOG) VALUES ('S')"_s,
                       u"INSERT INTO PERIODOCX VALUES ('01', '2024-03-01')"_s});
        saldos.SQL(u"Select * From SaldoSt"_s);
        saldos.Open();
        movimentos.SQL(u"Select * From Movimen"_s);
        funcoes::UsuarioAtual = u"OPER1"_s;
        funcoes::DataMovimentoAtual = u"20/03/2024"_s;
        Util::GlobalVAR::DefineModuloSistemaAtual(Util::Enum::TModuloSistema::TRV);
    }
    void TearDown() override
    {
        funcoes::UsuarioAtual.clear();
        funcoes::DataMovimentoAtual.clear();
    }

    void lanca(const QString &pData, const QString &pDespesa = QString())
    {
        funcoes::LancaMovimentoCaixa(u"01"_s, pData, u"1001"_s, u"NF 789"_s, u"000000000123"_s,
                                     u"C"_s, u"456"_s, u"N"_s, 150.25, movimentos, saldos, pDespesa,
                                     u"N"_s, u"CC1"_s);
    }

    struct TColuna
    {
        const char *coluna;
        const char *valor;
    };
    /// The one cash movement written: its text columns and its value.
    void confereMovimento(std::initializer_list<TColuna> pColunas, double pValor)
    {
        TQueryBdeDbExpress qry(conexao);
        qry.SQL(u"Select * From Movimen"_s);
        qry.Open();
        for (const auto &coluna : pColunas) {
            SCOPED_TRACE(coluna.coluna);
            EXPECT_EQ(qry.FieldByName(QString::fromUtf8(coluna.coluna)).AsString(),
                      QString::fromUtf8(coluna.valor));
        }
        EXPECT_DOUBLE_EQ(qry.FieldByName(u"VALORMOV"_s).AsFloat(), pValor);
    }

    TFbConexao &conexao = TConexao::get().getConn();
    TQueryBdeDbExpress saldos{conexao};
    TQueryBdeDbExpress movimentos{conexao};
};

TEST_F(CaixaTest, LinhaDoMovimentoESuaAuditoria)
{
    lanca(u"  /  /    "_s);
    confereMovimento(
        {{"CODEMPRESA", "01"}, {"CONTACX", "1001"}, {"DC", "C"}, {"DT_MOVIMENTO", "20/03/2024"},
         {"HISTORICO", "NF 789"}, {"NUMORD", "000000000123"}, {"NUMDOCORIG", "456"},
         {"LANCAVULSO", "N"}, {"CODTURNO", ""}, {"CODEMPRESADESPESA", "01"}, {"SIMULADO", "N"},
         {"CENTROCUSTO", "CC1"}, {"USUARIO", "OPER1"}},
        150.25);

    TQueryBdeDbExpress qry(conexao);
    qry.SQL(u"Select * From MovLog"_s);
    qry.Open();
    EXPECT_EQ(qry.FieldByName(u"NOMETAB"_s).AsString(), u"MOVIMEN"_s);
    EXPECT_EQ(qry.FieldByName(u"CHAVE"_s).AsString(), u"01000000000123456789OPER1"_s);
    EXPECT_EQ(qry.FieldByName(u"ACAO"_s).AsString(), u"Inclusão"_s);
    EXPECT_EQ(qry.FieldByName(u"USUARIO"_s).AsString(), u"OPER1"_s);
    EXPECT_EQ(qry.FieldByName(u"SISTEMA"_s).AsString(), u"TRV"_s);
    EXPECT_EQ(qry.FieldByName(u"OBSERVACAO"_s).AsString(), u"NF 789"_s);
}

TEST_F(CaixaTest, DataDoInicioDoSaldoRecusadaSoPeloLancamentoComConjunto)
{
    EXPECT_EQ(mensagemDe([&] { lanca(u"01/03/2024"_s); }),
              u"A data do lançamento do caixa deve ser maior que a data de inicio do saldo da filial (01/03/2024)."_s);
    EXPECT_EQ(conta(u"MOVIMEN"_s), 0);
    TQueryBdeDbExpress comando(conexao);
    funcoes::LancaMovimentoCaixaSQLTurno(u"01"_s, u"01/03/2024"_s, u"1001"_s, u"Abertura"_s, u"7"_s,
                                         u"D"_s, {}, u"S"_s, 10, comando, saldos, u"02"_s, u"N"_s,
                                         {}, u"T1"_s);
    EXPECT_EQ(conta(u"MOVIMEN"_s, u"CODTURNO = 'T1' AND CODEMPRESADESPESA = '02'"_s), 1);
}

TEST_F(CaixaTest, LancamentoPeloComandoColocaCadaValorNaSuaColuna)
{
    TQueryBdeDbExpress comando(conexao);
    funcoes::LancaMovimentoCaixaSQLTurno(u"01"_s, u"21/03/2024"_s, u"2002"_s, u"Troco 12"_s,
                                         u"000000000777"_s, u"D"_s, u"DOC9"_s, u"S"_s, 42.5,
                                         comando, saldos, {}, u"N"_s, u"CC2"_s, u"T3"_s);
    confereMovimento(
        {{"CODEMPRESA", "01"}, {"CONTACX", "2002"}, {"DC", "D"}, {"DT_MOVIMENTO", "21/03/2024"},
         {"HISTORICO", "Troco 12"}, {"NUMORD", "000000000777"}, {"NUMDOCORIG", "DOC9"},
         {"LANCAVULSO", "S"}, {"CODTURNO", "T3"}, {"CODEMPRESADESPESA", "01"}, {"SIMULADO", "N"},
         {"CENTROCUSTO", "CC2"}, {"USUARIO", "OPER1"}},
        42.5);
    // branch + order + document + digits of the description + user
    EXPECT_EQ(conta(u"MOVLOG"_s, u"CHAVE = '01000000000777DOC912OPER1'"_s), 1);
}

TEST_F(CaixaTest, FilialSemSaldoLevantaSemGravar)
{
    struct Caso { const char *nome; std::function<void()> acao; const char *mensagem; };
    const Caso casos[] = {
        {"lancamento", [&] {
             funcoes::LancaMovimentoCaixa(u"02"_s, u"20/03/2024"_s, u"1"_s, u"x"_s, u"1"_s, u"C"_s, {}, u"N"_s,
                                          1, movimentos, saldos, {}, u"N"_s, {});
         }, "Saldo desta empresa não foi inicializado!\rO movimento de caixa não será realizado!"},
        {"comando", [&] {
             funcoes::LancaMovimentoCaixaSQL(u"02"_s, u"20/03/2024"_s, u"1"_s, u"x"_s, u"1"_s, u"C"_s, {},
                                             u"N"_s, 1, movimentos, saldos, {}, u"N"_s, {});
         }, "Saldo desta empresa não foi inicializado!\rEste movimento não será realizado!"},
        {"antigo", [&] {
             funcoes::GravaMovimentoCaixa(u"02"_s, u"20/03/2024"_s, u"1"_s, u"x"_s, u"1"_s, u"C"_s, {},
                                          u"N"_s, 1234.5, movimentos, saldos, {}, u"N"_s);
         }, "Saldo da empresa 02 não foi inicializado!\rEste movimento (R$ 1.234,50) não será realizado!"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(mensagemDe(caso.acao), QString::fromUtf8(caso.mensagem));
    }
    EXPECT_EQ(conta(u"MOVIMEN"_s) + conta(u"MOVLOG"_s), 0);
}

TEST_F(CaixaTest, SemUsarLogNaoHaAuditoria)
{
    banco.Executa(u"UPDATE PARACAD SET USARLOG = 'N'"_s);
    funcoes::GravaMovimentoCaixa(u"01"_s, u"01/03/2024"_s, u"1001"_s, u"Antigo"_s, u"9"_s, u"C"_s, {},
                                 u"N"_s, 5, movimentos, saldos, {}, u"N"_s);
    EXPECT_EQ(conta(u"MOVIMEN"_s, u"CENTROCUSTO IS NULL"_s), 1);
    EXPECT_EQ(conta(u"MOVLOG"_s), 0);
}

TEST_F(CaixaTest, EstornoDaOrdem)
{
    lanca(u"20/03/2024"_s);
    TQueryBdeDbExpress periodos(conexao);
    periodos.SQL(u"Select * From PeriodoCx"_s);
    EXPECT_EQ(mensagemDe([&] { funcoes::EstornaMovimentoCaixa(periodos, movimentos, u"999"_s); }),
              u"Ao estornar o movimento de caixa de ordem no. 999\ro mesmo não foi localizado! Chamar suporte!"_s);
    EXPECT_EQ(conta(u"MOVIMEN"_s), 1);
    banco.Executa(u"DELETE FROM PERIODOCX"_s);
    EXPECT_EQ(mensagemDe([&] { funcoes::EstornaMovimentoCaixa(periodos, movimentos, u"000000000123"_s); }),
              u"Tabela de períodos de caixa sem nenhum registro! \rUsar a opção (no sistema de Caixa) "
              "Movimento -> Inicia Saldo Filiais.\rMovimento de caixa não excluído!"_s);
    EXPECT_EQ(conta(u"MOVIMEN"_s), 1);
    banco.Executa(u"INSERT INTO PERIODOCX VALUES ('01', '2024-03-01')"_s);
    periodos.Close();
    funcoes::EstornaMovimentoCaixa(periodos, movimentos, u"000000000123"_s);
    EXPECT_EQ(conta(u"MOVIMEN"_s), 0);
}

} // namespace
