#include "shell/printing/UPFPreview.h"
#include "shell/printing/UPrintFast.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/TEscolhaArquivoDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An engine whose preview, instead of waiting for the user, exports its pages as PDF.
class TPrintFastPdf : public TPrintFast
{
public:
    explicit TPrintFastPdf(QString pPdf)
        : m_pdf(std::move(pPdf))
    {}
    QStringList linhasVistas;
    bool exportou = false;

protected:
    void MostraPreview(TPFPreview &pPreview) override
    {
        linhasVistas = pPreview.Linhas();
        exportou = pPreview.ExportaPdf(m_pdf);
    }

private:
    QString m_pdf;
};

void relatorio(TPrintFast &pMotor)
{
    pMotor.Preview = true;
    pMotor.NameFilePage.clear();
    pMotor.PageWidth = 80;
    pMotor.QtLines = 20;
    pMotor.HeaderData.Title1 = u"RELATORIO DE LOGS"_s;
    ASSERT_TRUE(pMotor.IniciaImpr());
    for (int i = 1; i <= 30; ++i)
        pMotor.ImprString({}, u"Linha %1 de Ação"_s.arg(i), true, 4);
    pMotor.Ejeta();
    pMotor.FimImpr();
}

void rodaMouse(QWidget *pAlvo, int pPasso)
{
    QWheelEvent roda(QPointF(5, 5), pAlvo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, pPasso),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pAlvo, &roda);
}

} // namespace

TEST(TPFPreviewTest, PreviaRecebePaginasIguaisEExportaPdfQueMostraORelatorio)
{
    const QString pdftoppm = caminhoPrograma(u"pdftoppm"_s);
    ASSERT_FALSE(pdftoppm.isEmpty()) << "poppler-utils is installed by scripts/install-deps.sh";
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    TPrintFastPdf motor(pasta.Arquivo(u"previa.pdf"_s));
    relatorio(motor);
    ASSERT_TRUE(motor.exportou);
    // Two pages of 20 lines (3 of header): the second padded with blank lines by the eject.
    ASSERT_EQ(motor.linhasVistas.size(), 40);
    EXPECT_EQ(motor.linhasVistas.at(3), u"    Linha 1 de Ação"_s);
    EXPECT_EQ(motor.linhasVistas.at(39), u" "_s);
    EXPECT_FALSE(QFile::exists(motor.ArquivoTemp()));

    const QString texto =
        executaPrograma(caminhoPrograma(u"pdftotext"_s),
                        {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pasta.Arquivo(u"previa.pdf"_s), u"-"_s})
            .texto;
    EXPECT_TRUE(texto.contains(u"RELATORIO DE LOGS"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Linha 17 de Ação"_s));
    EXPECT_FALSE(texto.contains(u"Linha 18 de Ação"_s)); // on page 2

    const auto saida = executaPrograma(
        pdftoppm, {u"-png"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-r"_s, u"40"_s, u"-singlefile"_s,
                   pasta.Arquivo(u"previa.pdf"_s), pasta.Arquivo(u"pagina"_s)});
    ASSERT_EQ(saida.codigo, 0) << saida.texto.toStdString();
    const QImage imagem(pasta.Arquivo(u"pagina.png"_s));
    ASSERT_FALSE(imagem.isNull());
    // Ink in the upper part of the page (20 lines fill the page), none in the margin.
    const auto tinta = [&imagem](int pY0, int pY1) {
        int escuros = 0;
        for (int y = pY0; y < pY1; ++y)
            for (int x = 0; x < imagem.width(); ++x)
                escuros += qGray(imagem.pixel(x, y)) < 128;
        return escuros;
    };
    EXPECT_GT(tinta(imagem.height() / 10, imagem.height() / 2), 200);
    EXPECT_EQ(tinta(0, 5), 0);
}

TEST(TPFPreviewTest, SalvarGravaAsLinhasNoArquivoEscolhido)
{
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    TEscolhaArquivoDeTeste escolha(pasta.Arquivo(u"relatorio.txt"_s));
    TPFPreview previa;
    previa.AdicionaLinha(u"Primeira Ação"_s);
    previa.AdicionaLinha(u"Segunda"_s);
    previa.PConcluiStatus();
    previa.findChild<QPushButton *>(u"SpeedButton5"_s)->click();
    QFile arquivo(pasta.Arquivo(u"relatorio.txt"_s));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()), u"Primeira Ação\nSegunda\n"_s);
    ASSERT_EQ(escolha.pedidos().size(), 1);
    EXPECT_EQ(escolha.pedidos().at(0).extensaoPadrao, u"txt"_s);
}

TEST(TPFPreviewTest, RodaDoMouseAndaUmaLinhaSoDentroDaPrevia)
{
    auto previa = std::make_unique<TPFPreview>();
    for (int i = 0; i < 200; ++i)
        previa->AdicionaLinha(u"linha %1"_s.arg(i));
    previa->PConcluiStatus();
    previa->show();
    auto *texto = previa->findChild<QPlainTextEdit *>(u"RichEdit1"_s);
    rodaMouse(texto->viewport(), -120);
    rodaMouse(texto->viewport(), -120);
    EXPECT_EQ(texto->textCursor().blockNumber(), 2);
    rodaMouse(texto->viewport(), 120);
    EXPECT_EQ(texto->textCursor().blockNumber(), 1);

    // Another window keeps its own wheel: its cursor stays, also once the preview is gone.
    QPlainTextEdit outra;
    outra.setPlainText(u"a\nb\nc"_s);
    outra.show();
    rodaMouse(outra.viewport(), -120);
    EXPECT_EQ(outra.textCursor().blockNumber(), 0);
    previa.reset();
    rodaMouse(outra.viewport(), -120);
    EXPECT_EQ(outra.textCursor().blockNumber(), 0);
}
