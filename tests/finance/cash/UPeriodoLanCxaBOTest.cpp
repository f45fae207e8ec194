#include "finance/cash/UPeriodoLanCxaBO.h"

#include "core/util/UClassFuncoes.BancoDados.h"
#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TPeriodoLanCxaBOTest : public ::testing::Test
{
protected:
    void SetUp() override { banco.Executa({u"DELETE FROM PERICXA"_s, u"DELETE FROM PARACXA"_s}); }
    QStringList periodo()
    {
        return linhasDe(banco.Conexao(),
                        u"SELECT CODEMPRESA, DATAINI, DATAFIM FROM PERICXA ORDER BY 1"_s);
    }

    TBancoModelo banco;
    TPeriodoLanCxaBO bo{banco.Conexao()};
};

TEST_F(TPeriodoLanCxaBOTest, PeriodoManualEmVoltaDaDataDoMovimento)
{
    banco.Executa(u"INSERT INTO PARACXA (PERLANCAUT) VALUES ('N')"_s);
    bo.InsereAlteraPeriodoCaixa(u"01"_s, QDate(2024, 3, 10), 5, 2, u"I"_s);
    EXPECT_EQ(periodo(), QStringList{u"01|08/03/2024|15/03/2024"_s});
    bo.InsereAlteraPeriodoCaixa(u"01"_s, QDate(2024, 4, 1), 0, 1, u" A "_s);
    EXPECT_EQ(periodo(), QStringList{u"01|31/03/2024|01/04/2024"_s});
    EXPECT_THROW(bo.InsereAlteraPeriodoCaixa(u"01"_s, QDate(2024, 5, 1), 1, 1, u"X"_s), EBase);
    EXPECT_EQ(periodo(), QStringList{u"01|31/03/2024|01/04/2024"_s});
}

TEST_F(TPeriodoLanCxaBOTest, PeriodoAutomaticoSegueADataDoServidor)
{
    banco.Executa(u"INSERT INTO PARACXA (PERLANCAUT) VALUES ('S ')"_s);
    const QDate hoje = QDate::fromString(
        UClassFuncoes::TFuncoes::DataCorrenteSrvDados(banco.Conexao()), u"dd/MM/yyyy"_s);
    ASSERT_TRUE(hoje.isValid());
    bo.InsereAlteraPeriodoCaixa(u"02"_s, QDate(2020, 1, 15), 3, 1, u"I"_s);
    EXPECT_EQ(periodo(), QStringList{u"02|"_s + hoje.addDays(-1).toString(u"dd/MM/yyyy"_s) + u'|'
                                     + hoje.addDays(3).toString(u"dd/MM/yyyy"_s)});
}

TEST_F(TPeriodoLanCxaBOTest, FalhasDizemOQueNaoFoiAtualizado)
{
    banco.Executa(u"INSERT INTO PARACXA (PERLANCAUT) VALUES ('N')"_s);
    bo.InsereAlteraPeriodoCaixa(u"01"_s, QDate(2024, 3, 10), 5, 2, u"I"_s);
    try {
        bo.InsereAlteraPeriodoCaixa(u"01"_s, QDate(2024, 3, 10), 5, 2, u"I"_s);
        FAIL() << "a second row of the branch was written";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Não foi possível atualizar as inf. de 'Dia Anter./Post.' de Caixa.\r"_s));
    }
    banco.Executa(u"ALTER TABLE PARACXA DROP PERLANCAUT"_s);
    try {
        bo.InsereAlteraPeriodoCaixa(u"01"_s, QDate(2024, 3, 10), 5, 2, u"A"_s);
        FAIL() << "the parameter's failure was hidden";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().contains(
            u"Não foi possível buscar a inf. de\rPeriodo de Lancamento de CXA Automático.\r"_s));
    }
}

} // namespace
