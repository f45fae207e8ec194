#include "core/funcoes/funcoes.ImagemFundo.h"

#include "platform/EBase.h"
#include "platform/ui/TImage.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QAction>
#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray imagemEm(const char *pFormato, const QColor &pCor)
{
    QImage imagem(16, 8, QImage::Format_RGB32);
    imagem.fill(pCor);
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    imagem.save(&saida, pFormato);
    return bytes;
}

class FuncoesImagemFundoTest : public ::testing::Test
{
protected:
    void SetUp() override { funcoes::ImagemFundoCarregada = false; }
    void TearDown() override { funcoes::ImagemFundoCarregada = false; }
    TMensagensGravadas mensagens;
    TImage imagem;
};

} // namespace

TEST_F(FuncoesImagemFundoTest, JpegMostradoSemAviso)
{
    funcoes::MostraImagemFundo(imagemEm("JPEG", Qt::blue), imagem);
    EXPECT_TRUE(funcoes::ImagemFundoCarregada);
    EXPECT_EQ(imagem.Picture().size(), QSize(16, 8));
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(FuncoesImagemFundoTest, BitmapAntigoMostradoComAviso)
{
    funcoes::MostraImagemFundo(imagemEm("BMP", Qt::blue), imagem);
    EXPECT_TRUE(funcoes::ImagemFundoCarregada);
    EXPECT_EQ(imagem.Picture().pixelColor(0, 0), QColor(Qt::blue));
    ASSERT_EQ(mensagens.informacoes().size(), 1);
    EXPECT_TRUE(mensagens.informacoes().at(0).startsWith(
        u"Você está usando um plano de fundo com formato antigo."_s));
}

TEST_F(FuncoesImagemFundoTest, NadaParaBytesVaziosOuIlegiveis)
{
    funcoes::MostraImagemFundo(QByteArray(), imagem);
    funcoes::MostraImagemFundo("nao e imagem", imagem);
    EXPECT_FALSE(funcoes::ImagemFundoCarregada);
    EXPECT_TRUE(imagem.Picture().isNull());
}

TEST_F(FuncoesImagemFundoTest, BitmapEscolhidoEGravadoComoJpeg)
{
    TPastaTemporaria pasta;
    const QString bmp = pasta.Escreve(u"fundo.Bmp"_s, imagemEm("BMP", Qt::red));
    const QByteArray png = imagemEm("PNG", Qt::red);
    const QString outro = pasta.Escreve(u"fundo.png"_s, png);
    EXPECT_TRUE(funcoes::ImagemFundoParaGravar(bmp).startsWith("\xFF\xD8")); // JPEG signature
    EXPECT_EQ(funcoes::ImagemFundoParaGravar(outro), png);
    EXPECT_THROW(funcoes::ImagemFundoParaGravar(pasta.Arquivo(u"falta.jpg"_s)), EBase);
}

TEST_F(FuncoesImagemFundoTest, AlternaAjusteSegueOItem)
{
    QAction item;
    funcoes::AlternaAjusteImagemFundo(imagem, item);
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(imagem.Stretch());
    funcoes::AlternaAjusteImagemFundo(imagem, item);
    EXPECT_FALSE(item.isChecked());
    EXPECT_FALSE(imagem.Stretch());
}
