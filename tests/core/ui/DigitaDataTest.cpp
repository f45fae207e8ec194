#include "core/ui/DigitaData.h"

#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/ui/CampoData.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFDigitaDataTest : public ::testing::Test
{
protected:
    // Opens the dialog, lets pAcao act on it and answers the dialog's result.
    int executa(const std::function<void(TFDigitaData &)> &pAcao)
    {
        TFDigitaData dialogo;
        aoAbrirModal([&](QDialog &) { pAcao(dialogo); });
        return dialogo.exec();
    }

    TMensagensGravadas mensagens;
};

} // namespace

TEST_F(TFDigitaDataTest, CaixasVaziasDaoOPeriodoPadrao)
{
    EXPECT_EQ(executa([](TFDigitaData &d) { d.BtOK->click(); }), QDialog::Accepted);
    EXPECT_EQ(DigitaData::DataInicial, u"01/01/1950"_s);
    EXPECT_EQ(DigitaData::DataFinal, u"31/12/2099"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TFDigitaDataTest, DatasIguaisPassam)
{
    funcoes::AnoBase = 50;
    executa([](TFDigitaData &d) {
        defineTextoCampoData(d.DataIni, u"05/03/2024"_s);
        defineTextoCampoData(d.DataFim, u"05/03/24  "_s); // completed before the check
        d.BtOK->click();
    });
    EXPECT_EQ(DigitaData::DataInicial, u"05/03/2024"_s);
    EXPECT_EQ(DigitaData::DataFinal, u"05/03/2024"_s);
    funcoes::AnoBase = 0;
}

TEST_F(TFDigitaDataTest, InicioDepoisDoFimMantemODialogoAberto)
{
    bool ficouAberto = false;
    QString fimDepois;
    const int resultado = executa([&](TFDigitaData &d) {
        defineTextoCampoData(d.DataIni, u"10/05/2024"_s);
        defineTextoCampoData(d.DataFim, u"01/05/2024"_s);
        d.BtOK->click();
        ficouAberto = d.isVisible();
        fimDepois = textoCampoData(d.DataFim);
        d.BtCancelar->click();
    });
    EXPECT_TRUE(ficouAberto);
    EXPECT_EQ(fimDepois, QString::fromUtf16(DataVazia));
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"A Data Final não pode ser menor que a Data Inicial!"_s});
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_TRUE(DigitaData::DataInicial.isEmpty());
    EXPECT_TRUE(DigitaData::DataFinal.isEmpty());
}

TEST_F(TFDigitaDataTest, DataInvalidaRecusa)
{
    bool ficouAberto = false;
    executa([&](TFDigitaData &d) {
        defineTextoCampoData(d.DataIni, u"31/02/2024"_s);
        d.BtOK->click();
        ficouAberto = d.isVisible();
        d.BtCancelar->click();
    });
    EXPECT_TRUE(ficouAberto);
    ASSERT_EQ(mensagens.todas().size(), 1);
    EXPECT_EQ(mensagens.todas()[0].titulo, u"Alerta"_s);
    EXPECT_EQ(mensagens.todas()[0].texto, u"Data Inicial inválida.  "_s);
}

TEST_F(TFDigitaDataTest, PrimeiroEscLimpaSegundoFecha)
{
    QString inicioDepoisDoPrimeiro;
    bool abertoDepoisDoPrimeiro = false;
    const int resultado = executa([&](TFDigitaData &d) {
        defineTextoCampoData(d.DataIni, u"05/03/2024"_s);
        teclaEm(d.DataIni, Qt::Key_Escape);
        inicioDepoisDoPrimeiro = textoCampoData(d.DataIni);
        abertoDepoisDoPrimeiro = d.isVisible();
        teclaEm(d.DataIni, Qt::Key_Escape);
    });
    EXPECT_EQ(inicioDepoisDoPrimeiro, QString::fromUtf16(DataVazia));
    EXPECT_TRUE(abertoDepoisDoPrimeiro);
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_TRUE(DigitaData::DataInicial.isEmpty());
    EXPECT_TRUE(DigitaData::DataFinal.isEmpty());
}

TEST_F(TFDigitaDataTest, EnterNaDataCompletaEPassaAdiante)
{
    QString inicio;
    bool focoNoFim = false;
    executa([&](TFDigitaData &d) {
        QApplication::setActiveWindow(&d);
        d.DataIni->setFocus();
        teclaEm(d.DataIni, Qt::Key_Return);
        inicio = textoCampoData(d.DataIni);
        focoNoFim = d.DataFim->hasFocus();
        d.BtCancelar->click();
    });
    EXPECT_EQ(inicio, u"01/01/1950"_s);
    EXPECT_TRUE(focoNoFim);
}
