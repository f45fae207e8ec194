#include "finance/cash/UMovimenDao.h"

#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbComando.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <semaphore>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

TMovimen movimentoMovimen(const QString &pNumord, const QString &pHistorico, const QDate &pData)
{
    TMovimen m;
    m.Numord = pNumord;
    m.Codempresa = u"01"_s;
    m.Contacx = u"1.1.1"_s;
    m.Dt_movimento = QDateTime(pData, QTime(0, 0));
    m.Historico = pHistorico;
    m.Valormov = 10;
    m.Dc = u"D"_s;
    m.Numdocorig = u"PV0001"_s;
    m.Lancavulso = u"N"_s;
    m.Simulado = u"N"_s;
    m.Usuario = u"ANA"_s;
    m.Codturno = u"1"_s;
    return m;
}

class TMovimenDaoTest : public ::testing::Test
{
protected:
    QStringList linhas(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    TMovimenDao dao{banco.Conexao()};
};

TEST_F(TMovimenDaoTest, IdaEVoltaEConsultas)
{
    TMovimen m = movimentoMovimen(u"1"_s, u"VENDA"_s, QDate(2024, 3, 5));
    m.MovfechamentoECF = tmSaldoChPrazo;
    m.IdCaixa = 3;
    m.Codoperador = 7;
    m.Centrocusto = u"CC1"_s;
    ASSERT_TRUE(dao.FInsere(m));
    EXPECT_EQ(*dao.FRetorna(u"1"_s), m);
    m.Valormov = 12.5;
    EXPECT_TRUE(dao.FUpdateColecao(TColMovimen{{m}}));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"PV0001"_s)->Valormov, 12.5);
    EXPECT_EQ(dao.FRetornaColecao(u"01"_s, u"PV0001"_s)->size(), 1);
    // With or without a leading WHERE the condition selects the same rows.
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"NUMORD = :N"_s).Valor(u"N"_s, u"1"_s))->size(), 1);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"where NUMORD = :N"_s).Valor(u"N"_s, u"1"_s))->size(),
              1);
    EXPECT_TRUE(dao.FDeleta(u"1"_s));
    EXPECT_FALSE(dao.FRetorna(u"1"_s).has_value());
    EXPECT_FALSE(dao.FRetornaColecao(u"01"_s, u"PV0001"_s).has_value());
    EXPECT_TRUE(
        dao.FInsereColecao(TColMovimen{{movimentoMovimen(u"2"_s, u"A"_s, QDate(2024, 1, 1))}}));
    // A failure that is no conflict is not tried again.
    int pausas = 0;
    dao.DefineEspera([&](std::chrono::milliseconds) { ++pausas; });
    EXPECT_TRUE(
        mensagemDe([&] { dao.FInsere(movimentoMovimen(u"2"_s, u"A"_s, QDate(2024, 1, 1))); })
            .startsWith(u"Ocorreu um erro ao tentar inserir os dados da TMovimenDao.\r"
                        "Motivo: "_s));
    EXPECT_EQ(pausas, 0);
}

TEST_F(TMovimenDaoTest, ValoresDeFechamento)
{
    const QDate dia(2024, 3, 5);
    TMovimen porOperador = movimentoMovimen(u"1"_s, u"SALDO DO OPERADOR"_s, dia);
    porOperador.Codoperador = 7;
    porOperador.MovfechamentoECF = tmSaldoFinal;
    porOperador.Valormov = 0;
    TMovimen porHistorico = movimentoMovimen(u"2"_s, u"SALDO FINAL"_s, dia);
    porHistorico.Valormov = 150;
    TMovimen outroCaixa = movimentoMovimen(u"3"_s, u"SALDO FINAL"_s, dia);
    outroCaixa.IdCaixa = 2;
    outroCaixa.Valormov = 40;
    ASSERT_TRUE(dao.FInsereColecao(TColMovimen{{porOperador, porHistorico, outroCaixa}}));
    const QDateTime data(dia, QTime(0, 0));
    // The operator's closing row holds 0: the row found by the history text answers.
    EXPECT_DOUBLE_EQ(dao.RetornaValorTotalFechamento(u"ANA"_s, u"01"_s, u"X"_s, u"1"_s,
                                                     u"SALDO FINAL"_s, data, 7, tmSaldoFinal, 0),
                     150.0);
    EXPECT_DOUBLE_EQ(dao.RetornaValorFechamento(u"ANA"_s, u"01"_s, u"X"_s, u"1"_s, u"SALDO FINAL"_s,
                                                data, 0, tmNenhum, 2),
                     40.0);
    EXPECT_DOUBLE_EQ(dao.RetornaValorFechamento(u"ANA"_s, u"01"_s, u"X"_s, u"2"_s, u"SALDO FINAL"_s,
                                                data, 0, tmNenhum, 0),
                     0.0);
    EXPECT_TRUE(
        dao.DeletaFechamento(u"ANA"_s, u"01"_s, u"1.1.1"_s, u"1"_s, u"SALDO FINAL"_s, data, 2));
    EXPECT_EQ(linhas(u"SELECT NUMORD FROM MOVIMEN ORDER BY NUMORD"_s),
              (QStringList{u"1"_s, u"2"_s}));
}

TEST_F(TMovimenDaoTest, ValorDaLiquidacaoEmLote)
{
    ASSERT_TRUE(
        dao.FInsereColecao(TColMovimen{{movimentoMovimen(u"10"_s, u"L"_s, QDate(2024, 1, 1)),
                                        movimentoMovimen(u"11"_s, u"L"_s, QDate(2024, 1, 1))}}));
    banco.Executa({u"UPDATE MOVIMEN SET VALORMOV = 77 WHERE NUMORD = '11'"_s,
                   u"INSERT INTO LIQLOTEPAGAR (CODEMPRESA, ORDEMLIQPAGAR, NUMORDCXA) "
                   "VALUES ('01', 5, '11')"_s});
    EXPECT_DOUBLE_EQ(dao.RetornaValorPorLiquidacaoLote(5, QString()), 77.0);
    EXPECT_DOUBLE_EQ(dao.RetornaValorPorLiquidacaoLote(5, u"01"_s), 77.0);
    EXPECT_DOUBLE_EQ(dao.RetornaValorPorLiquidacaoLote(5, u"02"_s), 0.0);
    EXPECT_DOUBLE_EQ(dao.RetornaValorPorLiquidacaoLote(6, QString()), 0.0);
}

TEST_F(TMovimenDaoTest, DevolucoesDeTrocaSoDaTrocaPedida)
{
    // The order numbers come from the shared connection's generator, which a new database lacks.
    banco.Executa(u"CREATE GENERATOR G_NUMORD"_s);
    PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
    TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
    funcoes::UsuarioAtual = u"BIA"_s;
    const QString historico =
        (u"Ref. Devolução de troca nº 7 do Pedido 56 - 000123 de "_s + QString(60, u'M')).left(89)
        + u';';
    ASSERT_EQ(historico.size(), 90);
    for (const QString &troca : {u"1"_s, u"10"_s, u"19"_s})
        ASSERT_TRUE(dao.RealizaDevCxa(u"01"_s, u"CX"_s,
                                      u"Ref. Devolução de troca nº "_s + troca + u" do Pedido 56"_s,
                                      u"56000123"_s, u"D"_s, 5));
    ASSERT_TRUE(dao.RealizaDevCxa(u"01"_s, u"CX"_s, historico, u"56000123"_s, u"D"_s, 30));
    EXPECT_EQ(linhas(u"SELECT CHAR_LENGTH(HISTORICO), USUARIO, DC, LANCAVULSO, SIMULADO "
                     "FROM MOVIMEN WHERE VALORMOV = 30"_s),
              QStringList{u"70|BIA|D|N|N"_s});
    banco.Executa(u"UPDATE MOVIMEN SET DT_MOVIMENTO = DT_MOVIMENTO - 1 WHERE VALORMOV = 30"_s);

    // Exchange 1 leaves the returns of exchanges 10 to 19 alone.
    dao.RealizaEstornoAbatimento(u"1"_s, u"CXE"_s);
    EXPECT_TRUE(dao.ExcluiMovimentacaoCaixaAbatimento(u"1"_s));
    EXPECT_EQ(linhas(u"SELECT HISTORICO, DC, CONTACX FROM MOVIMEN WHERE HISTORICO STARTING "
                     "WITH 'Ref. Estorno' ORDER BY HISTORICO"_s),
              QStringList{u"Ref. Estorno de troca do Pedido 56|C|CXE"_s});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIMEN WHERE HISTORICO STARTING WITH 'Ref. Dev'"_s),
              QStringList{u"3"_s});

    // Exchange 7, returned yesterday: nothing deleted, one credit of today reverses it.
    EXPECT_FALSE(dao.ExcluiMovimentacaoCaixaAbatimento(u"7"_s));
    dao.RealizaEstornoAbatimento(u"7"_s, u"CXE"_s);
    EXPECT_EQ(
        linhas(u"SELECT VALORMOV, DC, CONTACX, DT_MOVIMENTO = CAST('TODAY' AS DATE), HISTORICO "
               "FROM MOVIMEN WHERE VALORMOV = 30 ORDER BY DC"_s),
        (QStringList{u"30|C|CXE|True|"_s
                         + (u"Ref. Estorno de troca "_s
                            + historico.left(70).mid(historico.indexOf(u"do Pedido"_s)))
                               .left(70),
                     u"30|D|CX|False|"_s + historico.left(70)}));
    // Today's return of exchange 7 would be deleted with the older one kept.
    ASSERT_TRUE(dao.RealizaDevCxa(u"01"_s, u"CX"_s, historico, u"56000123"_s, u"D"_s, 30));
    EXPECT_TRUE(dao.ExcluiMovimentacaoCaixaAbatimento(u"7"_s));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIMEN WHERE VALORMOV = 30 AND DC = 'D'"_s),
              QStringList{u"1"_s});
    // A wildcard in the exchange number is only a character.
    EXPECT_FALSE(dao.ExcluiMovimentacaoCaixaAbatimento(u"%"_s));
    TConexao::get().getConn().Fecha();
    PastaAplicacao::DefineCaminho(QString());
}

/// Another workstation holds the movement's row while the DAO updates it, pConflitos times.
class TMovimenConcorrenciaTest : public TMovimenDaoTest
{
protected:
    void travaLinha()
    {
        outra.IniciaTransacao();
        TFbComando c(outra);
        c.DefineSql(u"UPDATE MOVIMEN SET VALORMOV = VALORMOV + 1 WHERE NUMORD = '1'"_s);
        c.Executa();
    }

    /// Runs the update on a connection of its own while the row is locked pConflitos times.
    std::pair<bool, QString> atualizaComConflitos(int pConflitos, int pTentativa)
    {
        std::binary_semaphore pausou(0);
        std::binary_semaphore continua(0);
        std::atomic<int> pausas = 0;
        bool resultado = false;
        QString erro;
        travaLinha();
        std::thread posto([&] {
            TFbConexao conexao;
            conexao.Abre(banco.Parametros());
            TMovimenDao doPosto(conexao);
            doPosto.DefineEspera([&](std::chrono::milliseconds pTempo) {
                EXPECT_EQ(pTempo, std::chrono::milliseconds(500));
                ++pausas;
                pausou.release();
                continua.acquire();
            });
            TMovimen m = movimentoMovimen(u"1"_s, u"A"_s, QDate(2024, 1, 1));
            m.Valormov = 99;
            erro = mensagemDe([&] { resultado = doPosto.FUpdate(m, pTentativa); });
        });
        for (int i = 0; i < pConflitos; ++i) {
            banco.EsperaOutraConexaoBloqueada();
            outra.ConfirmaTransacao();
            pausou.acquire();
            if (i + 1 < pConflitos)
                travaLinha();
            continua.release();
        }
        posto.join();
        EXPECT_EQ(pausas, pConflitos);
        return {resultado, erro};
    }

    void SetUp() override
    {
        ASSERT_TRUE(dao.FInsere(movimentoMovimen(u"1"_s, u"A"_s, QDate(2024, 1, 1))));
        outra.Abre(banco.Parametros());
    }

    TFbConexao outra;
};

TEST_F(TMovimenConcorrenciaTest, QuatroConflitosDepoisGrava)
{
    const auto [resultado, erro] = atualizaComConflitos(4, 0);
    EXPECT_EQ(erro, u"(nada levantado)"_s);
    EXPECT_TRUE(resultado);
    EXPECT_EQ(linhas(u"SELECT VALORMOV FROM MOVIMEN"_s), QStringList{u"99"_s});
}

TEST_F(TMovimenConcorrenciaTest, DesisteDepoisDaVigesimaPrimeiraExecucao)
{
    // From try 18 the runs 18, 19 and 20 conflict: the 21st of a caller that began at 0.
    const auto [resultado, erro] = atualizaComConflitos(3, 18);
    EXPECT_FALSE(resultado);
    EXPECT_EQ(erro, u"Foram feitas diversas tentativas de gravação do movimento de caixa, \r"
                    "mas não foi possível concluir o processo. Por favor, tente novamente."_s);
    // Past the last try nothing reaches the database.
    int pausas = 0;
    dao.DefineEspera([&](std::chrono::milliseconds) { ++pausas; });
    EXPECT_EQ(mensagemDe([&] { dao.FDeleta(u"1"_s, 21); }),
              u"Foram feitas diversas tentativas de exclusão do movimento de caixa, \r"
              "mas não foi possível concluir o processo. Por favor, tente novamente."_s);
    EXPECT_EQ(pausas, 0);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIMEN"_s), QStringList{u"1"_s});
}

} // namespace
