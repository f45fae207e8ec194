#include "partners/sellers/UFNetworkMarketing.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

/// Types one character into the box, as the keyboard would.
void digita(QLineEdit *pCaixa, const QString &pCaractere)
{
    pCaixa->setFocus();
    QKeyEvent evento(QEvent::KeyPress, 0, Qt::NoModifier, pCaractere);
    QApplication::sendEvent(pCaixa, &evento);
}

TEST(TFNetworkMarketingTest, TresNiveisSobreCincoEUmaComissaoPorNivel)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM COMISSAONIVEL"_s);
    for (int nivel = 1; nivel <= 5; ++nivel)
        banco.Executa(u"INSERT INTO COMISSAONIVEL (CODVENDEDOR, NIVEL, COMISSAOVALOR,"
                      u" COMISSAOPERCENTUAL) VALUES ('0001', %1, 0, %1)"_s.arg(nivel));
    TMensagensGravadas mensagens;
    TFNetworkMarketing dialogo(banco.Conexao());
    aoAbrirModal([](QDialog &aberto) {
        EXPECT_NE(aberto.findChild<QLineEdit *>(u"Percentual03"_s), nullptr);
        EXPECT_EQ(aberto.findChild<QLineEdit *>(u"Percentual04"_s), nullptr);
        auto *valor = aberto.findChild<QLineEdit *>(u"Valor02"_s);
        auto *percentual = aberto.findChild<QLineEdit *>(u"Percentual02"_s);
        EXPECT_EQ(percentual->text(), u"2,00"_s);
        valor->clear();
        for (const QString &tecla : {u"1"_s, u"a"_s, u"-"_s, u"."_s, u"2"_s, u","_s, u"5"_s})
            digita(valor, tecla);
        EXPECT_EQ(valor->text(), u"12,5"_s);
        EXPECT_EQ(percentual->text(), u"0"_s);
        aberto.findChild<QPushButton *>(u"btnOk"_s)->click();
    });
    dialogo.PCadastraNetworkMarketing(3, u"0001"_s);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT NIVEL, COMISSAOVALOR, COMISSAOPERCENTUAL FROM"
                                        u" COMISSAONIVEL ORDER BY NIVEL"_s),
              (QStringList{u"1|0|1"_s, u"2|12,5|0"_s, u"3|0|3"_s}));
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

} // namespace
