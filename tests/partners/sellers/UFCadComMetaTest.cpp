#include "partners/sellers/UFCadComMeta.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

TEST(TFCadComMetaTest, TabelaDoMesIncluidaConsultadaEAlterada)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM METACOMISSAO"_s, u"DELETE FROM METAVENDEDOR"_s,
                   u"DELETE FROM META"_s, u"INSERT INTO META VALUES (1, 3000)"_s,
                   u"INSERT INTO META VALUES (2, 1000)"_s});
    TMensagensGravadas mensagens;
    TFCadComMeta tela(nullptr, banco.Conexao());
    tela.Prepara({u"0001"_s, u"ANA"_s});
    const auto linha = [&](const QString &pMeta, const QString &pComissao) {
        tela.edtMeta->setText(pMeta);
        tela.Comissao->setText(pComissao);
        tela.btIncComis->click();
    };

    tela.BtInc->click();
    tela.chbComisPadrao->click();
    tela.MesValidade->setText(u"052024"_s);
    linha(u"1"_s, u"5"_s);
    linha(u"2"_s, u"101"_s);
    linha(u"2"_s, u"3"_s);
    linha(u"1"_s, u"4"_s);
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{u"Comissão não pode ser maior que 100%."_s,
                           u"A meta 1 já foi informada para essa comissão."_s}));
    // Lines by the goal's maximum value.
    EXPECT_EQ(tela.dbgComissao->item(0, 0)->text(), u"2 - 1000,00"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Cadastro realizado com sucesso."_s});
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODIGOCOMISSAO, PADRAO, DATAVALIDADE FROM"
                                        u" METAVENDEDOR"_s),
              QStringList{u"1|0|01/05/2024"_s});

    // The same month again is refused.
    mensagens.limpa();
    tela.BtInc->click();
    tela.chbComisPadrao->click();
    tela.MesValidade->setText(u"052024"_s);
    linha(u"1"_s, u"5"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Já existe comissão cadastrada para a validade informada."_s});
    tela.BtCancel->click();

    // Consulted by its month, changed: a line removed, the other kept.
    tela.BtCons->click();
    tela.MesValidade->setText(u"052024"_s);
    teclaEm(tela.MesValidade, Qt::Key_Return);
    ASSERT_EQ(tela.dbgComissao->rowCount(), 2);
    EXPECT_EQ(tela.MesValidade->text(), u"05/2024"_s);
    ASSERT_TRUE(tela.BtAlt->isEnabled());
    tela.BtAlt->click();
    tela.dbgComissao->setCurrentCell(0, 0);
    mensagens.respondePerguntas({true});
    teclaEm(tela.dbgComissao, Qt::Key_Delete);
    tela.BtOk->click();
    EXPECT_EQ(
        linhasDe(banco.Conexao(), u"SELECT CODMETA, COMISSAO FROM METACOMISSAO ORDER BY CODMETA"_s),
        QStringList{u"1|5"_s});
    EXPECT_EQ(tela.Modo(), QString());
}

} // namespace
