#include "sales/screens/MedProdu.h"

#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void medidas(TFMedProd &f, double pPecas, double pComprimento, double pLargura,
             double pEspessura = 0)
{
    f.NumPecas->setValue(pPecas);
    f.Comprimento->setValue(pComprimento);
    f.Largura->setValue(pLargura);
    f.Espessura->setValue(pEspessura);
}

TEST(TFMedProdTest, QuantidadePelasMedidas)
{
    TMensagensGravadas mensagens;
    TFMedProd f;

    // Area: the thickness is never asked.
    f.PreparaMedidas(u"M2"_s, true);
    EXPECT_TRUE(f.Espessura->isHidden());
    EXPECT_EQ(f.lblQuantidade->text(), u"Quantidade: 0 M2"_s);
    medidas(f, 2, 1.5, 0.8);
    EXPECT_EQ(f.lblQuantidade->text(), u"Quantidade: 2,400 M2"_s);
    QTimer::singleShot(0, &f, [&] { f.BtOk->click(); });
    EXPECT_DOUBLE_EQ(f.CalculaMedidaProduto(u"M2"_s, false), 2.4);
    EXPECT_TRUE(mensagens.todas().isEmpty());

    // Volume: four factors.
    TFMedProd v;
    v.PreparaMedidas(u"M3"_s, true);
    medidas(v, 1, 2, 1, 0.5);
    QTimer::singleShot(0, &v, [&] { v.BtOk->click(); });
    EXPECT_DOUBLE_EQ(v.CalculaMedidaProduto(u"M3"_s, false), 1);

    // Cancel, and Esc on an empty dialog, give 0.
    QTimer::singleShot(0, &v, [&] { v.BtCancelar->click(); });
    EXPECT_EQ(v.CalculaMedidaProduto(u"M3"_s, false), 0);
    QTimer::singleShot(0, &v, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&v, &esc);
    });
    EXPECT_EQ(v.CalculaMedidaProduto(u"M3"_s, true), 0);
}

TEST(TFMedProdTest, VerificacaoDosCampos)
{
    TMensagensGravadas mensagens;
    TFMedProd f;
    f.PreparaMedidas(u"M2"_s, true);

    // The limit itself passes; one thousandth more fails and clears the field.
    medidas(f, 1, 999999.999, 1);
    EXPECT_TRUE(f.ValidaCampo(f.Largura));
    medidas(f, 1, 1000000, 1);
    EXPECT_FALSE(f.ValidaCampo(f.Comprimento));
    EXPECT_EQ(f.Comprimento->value(), 0);
    EXPECT_FALSE(f.ValidaCampo(f.Comprimento));
    medidas(f, 1, 1, 1000000);
    EXPECT_FALSE(f.ValidaCampo(f.Largura));

    medidas(f, -2, 1, 1);
    EXPECT_FALSE(f.ValidaCampo(f.NumPecas));
    EXPECT_EQ(f.NumPecas->value(), 0);
    EXPECT_EQ(mensagens.informacoes(),
              (QStringList{u"A quantidade ultrapassou o valor máximo de 999.999,999."_s,
                           u"Informe o comprimento do produto."_s,
                           u"A quantidade ultrapassou o valor máximo de999.999,999."_s}));
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"O valor do número de peças não pode ser negativo."_s});

    // OK stops at the first field that fails; the hidden thickness passes as 1.
    mensagens.limpa();
    medidas(f, 3, 0, 2);
    f.BtOkClick();
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Informe o comprimento do produto."_s});
    EXPECT_EQ(f.result(), QDialog::Rejected);
    medidas(f, 3, 1, 2);
    f.BtOkClick();
    EXPECT_EQ(f.Espessura->value(), 1);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

} // namespace
