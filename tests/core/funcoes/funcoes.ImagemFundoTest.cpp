#include "core/funcoes/funcoes.ImagemFundo.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/EBase.h"
#include "platform/ui/TImage.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasTelas.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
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

namespace {

class ImagemFundoBancoTest : public FuncoesImagemFundoTest
{
protected:
    TBancoDeTeste banco;
    TQueryBdeDbExpress imagens{banco.Conexao()};
    TPastaTemporaria pasta;

    void SetUp() override
    {
        FuncoesImagemFundoTest::SetUp();
        funcoes::UsuarioAtual = u"ANA"_s;
        funcoes::CodEmpresaAtual = u"01"_s;
    }
    void TearDown() override
    {
        funcoes::UsuarioAtual.clear();
        funcoes::CodEmpresaAtual.clear();
        FuncoesImagemFundoTest::TearDown();
    }
    void guarda(const QString &pUsuario, const QString &pFilial, const QByteArray &pBytes)
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"INSERT INTO IMAGEMFUNDO (USUARIO, CODEMPRESA, IMAGEM) VALUES (:U, :F, :I)"_s);
        qry.ParamByName(u"U"_s).AsString(pUsuario);
        qry.ParamByName(u"F"_s).AsString(pFilial);
        qry.ParamByName(u"I"_s).AsBlob(pBytes);
        qry.ExecSql();
    }
    QStringList linhas()
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT USUARIO || '/' || CODEMPRESA FROM IMAGEMFUNDO ORDER BY 1"_s);
        qry.Open();
        QStringList lista;
        for (; !qry.Eof(); qry.Next())
            lista << qry.Fields(0).AsString();
        return lista;
    }
    QByteArray guardada(const QString &pUsuario)
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT IMAGEM FROM IMAGEMFUNDO WHERE USUARIO = :U"_s);
        qry.ParamByName(u"U"_s).AsString(pUsuario);
        qry.Open();
        return qry.Fields(0).AsBytes();
    }
    QString arquivo(const QString &pNome, const char *pFormato)
    {
        const QString caminho = pasta.Caminho() + u'/' + pNome;
        QFile saida(caminho);
        saida.open(QIODevice::WriteOnly);
        saida.write(imagemEm(pFormato, Qt::green));
        return caminho;
    }
};

} // namespace

TEST_F(ImagemFundoBancoTest, ImagemQueValeParaOUsuario)
{
    CriaTabelasTelas(banco, {u"IMAGEMFUNDO"_s});
    guarda(u"ALL"_s, u"00"_s, imagemEm("JPEG", Qt::red));
    funcoes::CarregaImagemFundo(imagens, imagem);
    EXPECT_TRUE(funcoes::ImagemFundoCarregada); // everybody's picture
    EXPECT_GT(imagem.Picture().pixelColor(4, 4).red(), 200);

    guarda(u"ANA"_s, u"02"_s, imagemEm("JPEG", Qt::blue));
    funcoes::CarregaImagemFundo(imagens, imagem); // another branch's picture of the user
    EXPECT_GT(imagem.Picture().pixelColor(4, 4).blue(), 200);

    guarda(u"ANA"_s, u"01"_s, QByteArray());
    funcoes::CarregaImagemFundo(imagens, imagem); // the branch's row holds no picture
    EXPECT_FALSE(funcoes::ImagemFundoCarregada);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(ImagemFundoBancoTest, GravaBitmapComoJpegEJpegComoEsta)
{
    CriaTabelasTelas(banco, {u"IMAGEMFUNDO"_s});
    const QString jpg = arquivo(u"fundo.jpg"_s, "JPEG");
    funcoes::GravaImagemFundo([&] { return jpg; }, imagem, imagens);
    EXPECT_TRUE(funcoes::ImagemFundoCarregada);
    QFile lido(jpg);
    lido.open(QIODevice::ReadOnly);
    EXPECT_EQ(guardada(u"ANA"_s), lido.readAll());

    const QString bmp = arquivo(u"fundo.BMP"_s, "BMP");
    funcoes::GravaImagemFundo([&] { return bmp; }, imagem, imagens);
    EXPECT_EQ(linhas(), QStringList{u"ANA/01"_s}); // the same row, changed
    EXPECT_TRUE(guardada(u"ANA"_s).startsWith("\xFF\xD8")); // JPEG
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(ImagemFundoBancoTest, GravarSemArquivoOuArquivoInvalido)
{
    CriaTabelasTelas(banco, {u"IMAGEMFUNDO"_s});
    funcoes::GravaImagemFundo([] { return QString(); }, imagem, imagens);
    EXPECT_TRUE(funcoes::ImagemFundoCarregada);
    const QString invalido = pasta.Caminho() + u"/texto.jpg"_s;
    QFile saida(invalido);
    saida.open(QIODevice::WriteOnly);
    saida.write("não é imagem");
    saida.close();
    funcoes::GravaImagemFundo([&] { return invalido; }, imagem, imagens);
    EXPECT_EQ(mensagens.erros(),
              QStringList{u"Atenção: Ocorreu um erro ao tentar carregar a imagem de fundo!"_s});
    EXPECT_TRUE(linhas().isEmpty());
}

TEST_F(ImagemFundoBancoTest, GravarSemTabelaAvisaEMarcaCarregada)
{
    const QString jpg = arquivo(u"fundo.jpg"_s, "JPEG");
    funcoes::GravaImagemFundo([&] { return jpg; }, imagem, imagens);
    ASSERT_EQ(mensagens.erros().size(), 1);
    EXPECT_TRUE(mensagens.erros().first().startsWith(
        u"Atenção: Ocorreu um erro ao tentar salvar a imagem de fundo no banco de dados:\r"_s));
    EXPECT_TRUE(funcoes::ImagemFundoCarregada);
}

TEST_F(ImagemFundoBancoTest, ApagaSoADaFilialAtual)
{
    CriaTabelasTelas(banco, {u"IMAGEMFUNDO"_s});
    guarda(u"ANA"_s, u"01"_s, imagemEm("JPEG", Qt::blue));
    guarda(u"ANA"_s, u"02"_s, imagemEm("JPEG", Qt::blue));
    guarda(u"ALL"_s, u"00"_s, imagemEm("JPEG", Qt::red));
    funcoes::CarregaImagemFundo(imagens, imagem);
    funcoes::ApagaImagemFundo(imagens, imagem);
    EXPECT_EQ(linhas(), (QStringList{u"ALL/00"_s, u"ANA/02"_s}));
    EXPECT_TRUE(imagem.Picture().isNull());
    EXPECT_FALSE(funcoes::ImagemFundoCarregada);
}

TEST_F(ImagemFundoBancoTest, ApagarQuandoSoHaADeTodosNaoApagaNada)
{
    CriaTabelasTelas(banco, {u"IMAGEMFUNDO"_s});
    guarda(u"ALL"_s, u"00"_s, imagemEm("JPEG", Qt::red));
    funcoes::CarregaImagemFundo(imagens, imagem);
    funcoes::ApagaImagemFundo(imagens, imagem);
    EXPECT_EQ(linhas(), QStringList{u"ALL/00"_s});
    EXPECT_TRUE(imagem.Picture().isNull());
}

TEST_F(ImagemFundoBancoTest, BancoAntigoSemFilial)
{
    CriaTabelasTelas(banco, {u"IMAGEMFUNDO_ANTIGA"_s});
    const QString jpg = arquivo(u"fundo.jpg"_s, "JPEG");
    funcoes::GravaImagemFundo([&] { return jpg; }, imagem, imagens);
    funcoes::ImagemFundoCarregada = false;
    funcoes::CarregaImagemFundo(imagens, imagem);
    EXPECT_TRUE(funcoes::ImagemFundoCarregada);
    funcoes::ApagaImagemFundo(imagens, imagem);
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT COUNT(*) FROM IMAGEMFUNDO"_s);
    qry.Open();
    EXPECT_EQ(qry.Fields(0).AsInteger(), 0);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}
