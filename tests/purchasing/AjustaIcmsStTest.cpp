#include "purchasing/AjustaIcmsSt.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// An invoice whose ST is 10.00 and whose two ST items of product 000001 say 4.50 each.
class TFAltVlrsIcmsSTTest : public ::testing::Test
{
protected:
    TFAltVlrsIcmsSTTest()
    {
        banco.Executa(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, TOTALNF, "
                      "ICMSUBSTIT) VALUES ('01', '000001', '0000000001', 110, 10)"_s);
        for (int id : {1, 2})
            banco.Executa(u"INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, "
                          "CODGRADE, ID_ITEM, SUBSTRIB, BASEST, LUCROSUBSTRIB, VALORSUBSTRIB, "
                          "PRECONF, QUANTIDADE, ALIQICM) VALUES ('01', '000001', '0000000001', "
                          "'000001', '0000', %1, 'S', 100, 40, 4.5, 50, 1, 0)"_s.arg(id));
    }
    std::unique_ptr<TFAltVlrsIcmsST> abre()
    {
        auto tela = std::make_unique<TFAltVlrsIcmsST>(
            nullptr, banco.Conexao(), TDadosNota{u"01"_s, u"000001"_s, u"0000000001"_s, false});
        tela->show();
        return tela;
    }
    static void digita(TFAltVlrsIcmsST &pTela, const QString &pValor)
    {
        pTela.grdItens->item(0, TFAltVlrsIcmsST::colNovoVlrSt)->setText(pValor);
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

/// Types each character of pTexto into pAlvo as key presses.
void digitaTeclasAjustaIcmsSt(QWidget *pAlvo, const QString &pTexto)
{
    for (const QChar c : pTexto) {
        QKeyEvent tecla(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(pAlvo, &tecla);
    }
}

void teclaAjustaIcmsSt(QWidget *pAlvo, int pTecla)
{
    QKeyEvent tecla(QEvent::KeyPress, pTecla, Qt::NoModifier);
    QApplication::sendEvent(pAlvo, &tecla);
}

} // namespace

TEST_F(TFAltVlrsIcmsSTTest, ItensIguaisFormamUmaLinhaEGravamJuntos)
{
    auto tela = abre();
    ASSERT_EQ(tela->grdItens->rowCount(), 1);
    EXPECT_EQ(tela->edtIcmsStNota1->text(), u"10,00"_s);
    EXPECT_EQ(tela->edtIcmsStCalculado->text(), u"4,50"_s);
    EXPECT_EQ(tela->edtDiferenca1->text(), u"5,50"_s);

    digita(*tela, u"9,99"_s); // one cent short
    tela->btnConfirmar->click();
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().first().startsWith(u"Ainda existem valores a serem ajustados"_s));
    EXPECT_TRUE(tela->isVisible());

    digita(*tela, u"10,00"_s);
    EXPECT_EQ(tela->edtIcmsStAjustado->text(), u"10,00"_s);
    EXPECT_EQ(tela->edtDiferenca2->text(), u"0,00"_s);
    tela->btnConfirmar->click();
    EXPECT_EQ(mensagens.alertas().size(), 1);
    EXPECT_FALSE(tela->isVisible());
    // no own ICMS: the margin grows with the ST, (100 + 40) x 10 / 4.5 - 100
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT VALORSUBSTRIB, LUCROSUBSTRIB FROM NFENTRI "
                                        "ORDER BY ID_ITEM"_s),
              (QStringList{u"10|211,1111"_s, u"10|211,1111"_s}));
}

TEST_F(TFAltVlrsIcmsSTTest, LucroNegativoBloqueia)
{
    banco.Executa(u"UPDATE NFENTRC SET ICMSUBSTIT = 1"_s);
    auto tela = abre();
    digita(*tela, u"1"_s);
    tela->btnConfirmar->click();
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"O produto de código 000001 não pode ter lucro negativo."_s});
    EXPECT_EQ(TFAltVlrsIcmsST::FCalculaNovoLucro(100, 40, 0, 0, 5), 0.0);
}

TEST_F(TFAltVlrsIcmsSTTest, TeclasDaGrade)
{
    banco.Executa(u"INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, "
                  "ID_ITEM, SUBSTRIB, BASEST, LUCROSUBSTRIB, VALORSUBSTRIB, PRECONF, QUANTIDADE, "
                  "ALIQICM) VALUES ('01', '000001', '0000000001', '000002', '0000', 3, 'S', 100, "
                  "40, 1, 50, 1, 0)"_s);
    auto tela = abre();
    QTableWidget *grade = tela->grdItens;
    ASSERT_EQ(grade->rowCount(), 2);
    grade->setCurrentCell(0, TFAltVlrsIcmsST::colNovoVlrSt);
    grade->editItem(grade->currentItem());
    auto *editor = grade->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);

    struct TCaso
    {
        QString Inicial, Digitado, Esperado;
    };
    const TCaso casos[] = {
        {u""_s, u"1a2,5 x.3-"_s, u"12,5.3"_s},       // digits, comma and point only
        {u"123456789012345"_s, u"67"_s, u"1234567890123456"_s}, // nothing past 15 characters
    };
    for (const TCaso &caso : casos) {
        editor->setText(caso.Inicial);
        digitaTeclasAjustaIcmsSt(editor, caso.Digitado);
        EXPECT_EQ(editor->text(), caso.Esperado) << caso.Digitado.toStdString();
    }
    teclaAjustaIcmsSt(editor, Qt::Key_Backspace); // a full field can still be corrected
    EXPECT_EQ(editor->text(), u"123456789012345"_s);

    // Enter keeps the value and goes down; from the last row to the confirmation
    editor->setText(u"9"_s);
    teclaAjustaIcmsSt(editor, Qt::Key_Return);
    EXPECT_EQ(grade->item(0, TFAltVlrsIcmsST::colNovoVlrSt)->text(), u"9"_s);
    EXPECT_EQ(tela->edtIcmsStAjustado->text(), u"10,00"_s);
    EXPECT_EQ(grade->currentRow(), 1);
    teclaAjustaIcmsSt(grade, Qt::Key_Return);
    EXPECT_EQ(grade->currentRow(), 1);
    EXPECT_EQ(tela->focusWidget(), tela->btnConfirmar);
}
