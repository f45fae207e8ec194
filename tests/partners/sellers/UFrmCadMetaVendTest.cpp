#include "partners/sellers/UFrmCadMetaVend.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

TEST(TFrmCadMetaVendTest, CelulasRecusadasEMesRepetido)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM METAPORVALOR"_s,
                   u"INSERT INTO METAPORVALOR VALUES ('0001', '01/2025', 5000, 70)"_s});
    TMensagensGravadas mensagens;
    TFrmCadMetaVend tela(banco.Conexao(), u"0001"_s, u"ANA"_s);
    tela.Carrega();
    QTableWidget *grade = tela.dbgMetaVendedor;
    ASSERT_EQ(grade->rowCount(), 1);

    tela.cbBaseMeta->setChecked(true);
    EXPECT_EQ(tela.edtBaseMeta->text(), u"70"_s);
    tela.BtInc->click();
    tela.cbBaseMeta->setChecked(false);
    tela.BtInc->click();
    ASSERT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(grade->item(1, TFrmCadMetaVend::Base)->text(), u"70,00"_s);
    EXPECT_EQ(grade->item(2, TFrmCadMetaVend::Base)->text(), u"100,00"_s);

    grade->item(1, TFrmCadMetaVend::MesAno)->setText(u"13/2025"_s);
    EXPECT_EQ(mensagens.alertas(), QStringList{u"O mês informado não é válido!"_s});
    EXPECT_EQ(grade->item(1, TFrmCadMetaVend::MesAno)->text(), QString());
    grade->item(1, TFrmCadMetaVend::MesAno)->setText(u"02/2025"_s);
    grade->item(1, TFrmCadMetaVend::Meta)->setText(u"1000000,01"_s);
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Valor superior ao permitido!"_s});
    EXPECT_EQ(grade->item(1, TFrmCadMetaVend::Meta)->text(), u"0,00"_s);
    grade->item(2, TFrmCadMetaVend::MesAno)->setText(u"02/2025"_s);
    grade->item(2, TFrmCadMetaVend::Meta)->setText(u"10"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.alertas().last(),
              u"O campo Mes/Ano é obrigatório e os campos Meta e Base\ndevem ser maior que 0!"_s);

    // Two rows of one month: the save fails and the stored months stay.
    grade->item(1, TFrmCadMetaVend::Meta)->setText(u"6000"_s);
    tela.BtOk->click();
    EXPECT_TRUE(mensagens.alertas().last().startsWith(u"Ocorreu um erro ao gravar os dados!\n"_s));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT MESANO, META FROM METAPORVALOR"_s),
              QStringList{u"01/2025|5000"_s});
    EXPECT_EQ(grade->rowCount(), 1);

    // A row marked and never saved only leaves the grid.
    tela.BtInc->click();
    emit grade->cellDoubleClicked(1, 0);
    EXPECT_TRUE(tela.BtExc->isEnabled());
    EXPECT_FALSE(tela.BtOk->isEnabled());
    mensagens.respondePerguntas({true});
    tela.BtExc->click();
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(mensagens.informacoes().last(), u"Alterações salvas com sucesso!"_s);
    EXPECT_TRUE(tela.BtOk->isEnabled());
}

} // namespace
