#include "finance/accounting/MostraContas.h"

#include "core/funcoes/funcoes.Contabil.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

void tecla(QWidget *pAlvo, Qt::Key pTecla, const QString &pTexto = {})
{
    QKeyEvent evento(QEvent::KeyPress, pTecla, Qt::NoModifier, pTexto);
    QApplication::sendEvent(pAlvo, &evento);
}

void digita(QWidget *pAlvo, const QString &pTexto)
{
    for (const QChar c : pTexto)
        tecla(pAlvo, c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                                 : c == u'.' ? Qt::Key_Period
                                             : Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A')),
              QString(c));
}

class TFMostraContasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        funcoes::ContasPorFilial = false;
        banco.Executa({u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, "
                       "NATLANCAMENTOS, NATSALDO, ANALSINT, GRAU) VALUES (12, '1.2', '01', "
                       "'CAIXA', 'D', 'D', 'A', 2)"_s,
                       u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, "
                       "NATLANCAMENTOS, NATSALDO, ANALSINT, GRAU) VALUES (5, '1.2.1', '01', "
                       "'BANCOS', 'I', 'D', 'S', 3)"_s,
                       u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, "
                       "NATLANCAMENTOS, NATSALDO, ANALSINT, GRAU) VALUES (30, '2.1', '02', "
                       "'FORNECEDORES', 'C', 'C', 'A', 2)"_s});
    }
    void TearDown() override { funcoes::ContasPorFilial = false; }

    /// The visible rows' analytic codes, top to bottom.
    static QStringList visiveis(const TFMostraContas &pTela)
    {
        QStringList codigos;
        for (int linha = 0; linha < pTela.grdContas->rowCount(); ++linha)
            if (!pTela.grdContas->isRowHidden(linha))
                codigos << pTela.grdContas->item(linha, 0)->text();
        return codigos;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

TEST_F(TFMostraContasTest, DebitoMostraDebitoEIndiferentePorDescricao)
{
    TFMostraContas tela(banco.Conexao());
    tela.MNatLancamentos = u"D"_s;
    tela.show();
    EXPECT_EQ(tela.windowTitle(), u"Contas Contábeis Débito"_s);
    EXPECT_EQ(visiveis(tela), (QStringList{u"1.2.1"_s, u"1.2"_s}));
    EXPECT_EQ(tela.grdContas->item(0, 3)->text(), u"Indiferente"_s);

    // R outside the search box orders by reduced code; in the box it is only typed.
    tecla(tela.grdContas, Qt::Key_R, u"r"_s);
    EXPECT_EQ(visiveis(tela), (QStringList{u"1.2.1"_s, u"1.2"_s}));
    tecla(tela.grdContas, Qt::Key_A, u"a"_s);
    EXPECT_EQ(visiveis(tela), (QStringList{u"1.2"_s, u"1.2.1"_s}));
    tela.edtPesquisa->setFocus();
    digita(tela.edtPesquisa, u"d"_s);
    EXPECT_EQ(tela.MOrdenacao, TOrdenacao::odContaAnal);
    EXPECT_EQ(tela.edtPesquisa->text(), u"D"_s);

    tela.btnLimpar->click();
    tela.grdContas->setCurrentCell(1, 0);
    tela.btnOk->click();
    EXPECT_EQ(tela.result(), QDialog::Accepted);
    EXPECT_EQ(tela.MContaRedu, 5);
    EXPECT_EQ(tela.MContaAnal, u"1.2.1"_s);
    EXPECT_EQ(tela.MAnalSint, u"S"_s);
    EXPECT_EQ(tela.MNatLancamentos, u"I"_s);
    EXPECT_TRUE(mensagens.informacoes().isEmpty());
}

TEST_F(TFMostraContasTest, PesquisaFiltraSemNovaConsulta)
{
    TFMostraContas tela(banco.Conexao());
    tela.MMostrarContasSint = false;
    tela.show();
    EXPECT_EQ(visiveis(tela), (QStringList{u"1.2"_s, u"2.1"_s})); // CAIXA, FORNECEDORES

    tela.rbContaAnal->click();
    tela.edtPesquisa->setFocus();
    digita(tela.edtPesquisa, u"1.2"_s);
    EXPECT_EQ(visiveis(tela), QStringList{u"1.2"_s});
    EXPECT_EQ(tela.edtPesquisa->maxLength(), 20);

    tela.btnLimpar->click();
    tela.rbContaRedu->click();
    digita(tela.edtPesquisa, u"x30"_s);
    EXPECT_EQ(tela.edtPesquisa->text(), u"30"_s);
    EXPECT_EQ(visiveis(tela), QStringList{u"2.1"_s});
}

TEST_F(TFMostraContasTest, RodaEEsc)
{
    TFMostraContas tela(banco.Conexao());
    tela.show();
    ASSERT_EQ(tela.grdContas->currentRow(), 0);
    QWidget *area = tela.grdContas->viewport();
    QWheelEvent atras(QPointF(5, 5), area->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &atras);
    EXPECT_EQ(tela.grdContas->currentRow(), 1);

    tela.btnOk->click();
    const QString natureza = tela.MNatLancamentos;
    tela.show();
    tecla(tela.grdContas, Qt::Key_Escape);
    EXPECT_EQ(tela.result(), QDialog::Rejected);
    EXPECT_TRUE(tela.MContaAnal.isEmpty());
    EXPECT_EQ(tela.MContaRedu, 0);
    EXPECT_EQ(tela.MNatLancamentos, natureza);
}

TEST_F(TFMostraContasTest, ListaVaziaAvisaECancela)
{
    funcoes::ContasPorFilial = true;
    TFMostraContas tela(banco.Conexao());
    tela.pCodEmpresa = u"09"_s;
    tela.MNatLancamentos = u"X"_s;
    tela.show();
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"Não localizou nenhuma Conta foi na Empresa atual !"_s});
    EXPECT_EQ(tela.result(), QDialog::Rejected);

    TFMostraContas filial(banco.Conexao());
    filial.pCodEmpresa = u"02"_s;
    filial.show();
    EXPECT_EQ(visiveis(filial), QStringList{u"2.1"_s});
}

TEST_F(TFMostraContasTest, RegistraEscolhaDasRotinasContabeis)
{
    funcoes::EscolheContaContabil = nullptr;
    TFMostraContas::RegistraEscolhaContaContabil();
    EXPECT_TRUE(bool(funcoes::EscolheContaContabil));
}

} // namespace
