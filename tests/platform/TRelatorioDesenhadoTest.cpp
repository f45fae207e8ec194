#include "platform/ui/TRelatorioDesenhado.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kResolucao = 254; // 100 pixels to the centimetre

/// Dark pixels of the first page inside the rectangle given in centimetres.
int escuros(const TRelatorioDesenhado &pRelatorio, const QRectF &pAreaCm)
{
    QImage imagem(2100, 2970, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        QPainter pintor(&imagem);
        pRelatorio.PintaPagina(pintor, 0, kResolucao);
    }
    const QRect area(qRound(pAreaCm.x() * 100), qRound(pAreaCm.y() * 100),
                     qRound(pAreaCm.width() * 100), qRound(pAreaCm.height() * 100));
    int total = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            total += qGray(imagem.pixel(x, y)) < 128;
    return total;
}

TEST(TRelatorioDesenhadoTest, LinhasPaginasTextosECodigosDeBarras)
{
    TRelatorioDesenhado relatorio;
    relatorio.Inicia();
    relatorio.FonteAtual(u"Monospaced"_s, 10);
    relatorio.GotoXY(2, 3);
    relatorio.NovaLinha();
    EXPECT_NEAR(relatorio.PosY(), 3 + relatorio.AlturaLinha(), 1e-9);
    EXPECT_GT(relatorio.AlturaLinha(), 10 / 72.0 * 2.54); // more than the font's size
    relatorio.EscreveDireita(10, u"FIM"_s);
    relatorio.CodigoBarras(1, 2, 6, 1, 0.03, u"0001"_s);
    relatorio.CodigoBarras(0, 2, 9, 1, 0.03, u"7891234567895"_s);
    relatorio.CodigoBarras(0, 2, 12, 1, 0.03, u"ABC"_s); // not an EAN: no bars
    relatorio.NovaPagina();
    ASSERT_EQ(relatorio.Paginas().size(), 2);
    EXPECT_EQ(relatorio.Paginas().first().size(), 4);
    EXPECT_DOUBLE_EQ(relatorio.PosY(), 0);

    // Right-aligned text ends at its X; bars fill their height below their top.
    EXPECT_GT(escuros(relatorio, {9, 3, 1, 1}), 0);
    EXPECT_EQ(escuros(relatorio, {10.05, 3, 1, 1}), 0);
    EXPECT_GT(escuros(relatorio, {2, 6.1, 2, 0.8}), 2000);
    EXPECT_GT(escuros(relatorio, {2, 9.1, 2, 0.8}), 2000);
    EXPECT_EQ(escuros(relatorio, {0, 5.5, 1.9, 6}), 0);
    EXPECT_EQ(escuros(relatorio, {2, 12, 3, 0.9}), 0);
}

} // namespace
