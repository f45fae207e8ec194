#include "partners/sellers/UFCadMeta.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

TEST(TFCadMetaTest, NumeroPropostoValoresRecusadosENavegacao)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM META"_s, u"INSERT INTO META VALUES (1, 1000)"_s,
                   u"INSERT INTO META VALUES (2, 2000)"_s, u"INSERT INTO META VALUES (5, 5000)"_s});
    TMensagensGravadas mensagens;
    TFCadMeta dialogo(nullptr, banco.Conexao());
    aoAbrirModal([&](QDialog &) {
        dialogo.BtInc->click();
        EXPECT_EQ(dialogo.CodMeta->text(), u"6"_s);
        dialogo.BtOk->click();
        dialogo.ValorMaximo->setText(u"2.000,00"_s);
        dialogo.BtOk->click();
        EXPECT_EQ(mensagens.alertas(),
                  (QStringList{u"Valor máximo não pode ser menor ou igual a zero."_s,
                               u"Já existe a meta 2 cadastrada com o Valor Máximo informado."_s}));
        dialogo.ValorMaximo->setText(u"6.000,50"_s);
        dialogo.BtOk->click();
        EXPECT_EQ(dialogo.CodMeta->text(), QString()); // reset after the save

        dialogo.BtCons->click();
        dialogo.CodMeta->setText(u"3"_s);
        teclaEm(dialogo.CodMeta, Qt::Key_Return);
        EXPECT_EQ(mensagens.alertas().last(), u"Código não cadastrado."_s);
        EXPECT_EQ(dialogo.CodMeta->text(), QString());
        dialogo.CodMeta->setText(u"6"_s);
        teclaEm(dialogo.CodMeta, Qt::Key_Return);
        EXPECT_EQ(dialogo.ValorMaximo->text(), u"6.000,50"_s);

        // "Next" on the last goal first stays there, then shows the first one.
        dialogo.BtCancel->click();
        dialogo.BtProx->click();
        EXPECT_EQ(dialogo.CodMeta->text(), u"6"_s);
        dialogo.BtProx->click();
        EXPECT_EQ(dialogo.CodMeta->text(), u"1"_s);
        dialogo.BtSair->click();
    });
    dialogo.PAbreTela();
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODMETA, VALORMAX FROM META ORDER BY 1"_s),
              (QStringList{u"1|1000"_s, u"2|2000"_s, u"5|5000"_s, u"6|6000,5"_s}));
}

} // namespace
