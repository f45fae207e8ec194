#include "shell/printing/UPFPreview.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/Relogio.h"
#include "platform/ui/TPreviewPaginas.h"
#include "shell/printing/UPrintFast.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/TEscolhaArquivoDeTeste.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasTelas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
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

// A preview whose printer dialogs answer with a PDF file in place of a printer.
class TPreviewComImpressoraPdf : public TPFPreview
{
public:
    TPreviewComImpressoraPdf(QString pPdf, TMotorImpressaoTexto *pMotor = nullptr,
                             TFbConexao *pConexao = nullptr)
        : TPFPreview(nullptr, pMotor, pConexao)
        , m_pdf(std::move(pPdf))
    {}
    int dialogos = 0;
    int paginaInicial = 0;
    int paginaFinal = 0;

protected:
    bool DialogoImpressora(QPrinter &pImpressora) override
    {
        ++dialogos;
        pImpressora.setOutputFormat(QPrinter::PdfFormat);
        pImpressora.setOutputFileName(m_pdf);
        if (paginaInicial > 0)
            pImpressora.setFromTo(paginaInicial, paginaFinal);
        return true;
    }

private:
    QString m_pdf;
};

void linhasNumeradas(TPFPreview &pPrevia, int pQuantidade, const QString &pModelo = u"linha %1"_s)
{
    for (int i = 1; i <= pQuantidade; ++i)
        pPrevia.AdicionaLinha(pModelo.arg(i));
    pPrevia.PConcluiStatus();
}

QString textoDoPdf(const QString &pPdf, int pPagina = 0)
{
    QStringList argumentos;
    if (pPagina > 0)
        argumentos << u"-f"_s << QString::number(pPagina) << u"-l"_s << QString::number(pPagina);
    argumentos << u"-layout"_s << pPdf << u"-"_s;
    return executaPrograma(caminhoPrograma(u"pdftotext"_s), argumentos).texto;
}

int paginasDoPdf(const QString &pPdf)
{
    const QString info = executaPrograma(caminhoPrograma(u"pdfinfo"_s), {pPdf}).texto;
    const auto achado = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info);
    return achado.hasMatch() ? achado.captured(1).toInt() : -1;
}

template <class T> T *controlePFPreview(const QWidget &pTela, const QString &pNome)
{
    T *achado = pTela.findChild<T *>(pNome);
    EXPECT_NE(achado, nullptr) << pNome.toStdString();
    return achado;
}

QString lerArquivo(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromLatin1(arquivo.readAll()) : QString();
}

// A report view of the lines, shown.
std::unique_ptr<TPFPreview> visaoRelatorio(int pLinhas, int pPorPagina = 60)
{
    auto previa = std::make_unique<TPFPreview>();
    previa->UtilizarFastReport = true;
    previa->FWin = true;
    previa->NumLinhas = pPorPagina;
    previa->NumColunas = 80;
    linhasNumeradas(*previa, pLinhas, u"Ação da linha %1"_s);
    previa->show();
    return previa;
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
    controlePFPreview<QToolButton>(previa, u"SpeedButton5"_s)->click();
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

TEST(TPFPreviewTest, TamanhoDaFonteAjustadoAPaginaNuncaAbaixoDeUm)
{
    EXPECT_EQ(TPFPreview::FCalculaTamanhoFonte(QString(), 1084, 60, 80, 9, 755), 9);
    EXPECT_EQ(TPFPreview::FCalculaTamanhoFonte(QString(), 10, 500, 5000, 0, 10), 1);
    const int cabe = TPFPreview::FCalculaTamanhoFonte(QString(), 1084, 60, 80, 0, 755);
    EXPECT_GE(cabe, 2);
    EXPECT_LT(cabe, 20);
    // The size found fits; one point more does not.
    const auto medidas = [](int pPontos) {
        QFont fonte(u"Courier New"_s);
        fonte.setStyleHint(QFont::Monospace);
        fonte.setPixelSize(pPontos * 96 / 72);
        return QFontMetricsF(fonte);
    };
    EXPECT_LE(80 * medidas(cabe).horizontalAdvance(u'_'), 755);
    EXPECT_LE(60 * medidas(cabe).height(), 1084);
    EXPECT_TRUE(80 * medidas(cabe + 1).horizontalAdvance(u'_') > 755
                || 60 * medidas(cabe + 1).height() > 1084);
}

TEST(TPFPreviewTest, EstiloDaFonteGravadoComoConjunto)
{
    using E = TFontStyle;
    const struct
    {
        TFontStyles estilo;
        QString texto;
    } casos[] = {
        {E::fsBold | E::fsUnderline, u"[fsBold,fsUnderline]"_s},
        {{}, u"[]"_s},
        {E::fsStrikeOut | E::fsItalic | E::fsBold | E::fsUnderline,
         u"[fsBold,fsItalic,fsUnderline,fsStrikeOut]"_s},
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(TPFPreview::FEstiloFonteTexto(caso.estilo), caso.texto);
        EXPECT_EQ(estilosDeTexto(caso.texto), caso.estilo);
    }
}

TEST(TPFPreviewTest, LocalizarComecaDepoisDaSelecaoSemDiferenciarMaiusculas)
{
    TMensagensGravadas mensagens;
    TPFPreview previa;
    previa.AdicionaLinha(u"Total da NOTA"_s);
    previa.AdicionaLinha(u"outra nota aqui"_s);
    previa.PConcluiStatus();
    previa.show();
    auto *texto = previa.findChild<QPlainTextEdit *>(u"RichEdit1"_s);
    previa.FindDialog1Find(u"nota"_s);
    EXPECT_EQ(texto->textCursor().selectedText(), u"NOTA"_s);
    previa.FindDialog1Find(u"nota"_s);
    EXPECT_EQ(texto->textCursor().selectionStart(), 20);
    // The last one selected: nothing after it.
    previa.FindDialog1Find(u"nota"_s);
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Texto não encontrado!"_s});
    EXPECT_EQ(texto->textCursor().selectionStart(), 20);

    // The find button opens a dialog that stays open and searches from it.
    controlePFPreview<QToolButton>(previa, u"SpeedButton13"_s)->click();
    auto *dialogo = controlePFPreview<QDialog>(previa, u"FindDialog1"_s);
    EXPECT_TRUE(dialogo->isVisible());
    texto->moveCursor(QTextCursor::Start);
    controlePFPreview<QLineEdit>(*dialogo, u"TextoBusca"_s)->setText(u"total"_s);
    controlePFPreview<QPushButton>(*dialogo, u"BotaoBusca"_s)->click();
    EXPECT_EQ(texto->textCursor().selectedText(), u"Total"_s);
    EXPECT_TRUE(dialogo->isVisible());
}

TEST(TPFPreviewTest, SelecaoImpressaTerminaAUltimaLinhaSemQuebra)
{
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    TPFPreview previa;
    previa.PrinterPort = pasta.Arquivo(u"porta.prn"_s);
    previa.PrinterName = pfPadraoIBM;
    for (const QString &linha : {u"um"_s, u"dois"_s, u"tres"_s, u"quatro"_s})
        previa.AdicionaLinha(linha);
    previa.PConcluiStatus();
    mensagens.respondePerguntas({true});
    auto *texto = previa.findChild<QPlainTextEdit *>(u"RichEdit1"_s);
    QTextCursor cursor(texto->document());
    cursor.setPosition(0);
    cursor.setPosition(12, QTextCursor::KeepAnchor); // "um", "dois", "tres"
    texto->setTextCursor(cursor);
    controlePFPreview<QToolButton>(previa, u"SpeedButton2"_s)->click();
    EXPECT_EQ(mensagens.perguntas(), QStringList{u"Imprimir apenas o Texto Selecionado ?"_s});
    const QString impresso = lerArquivo(pasta.Arquivo(u"porta.prn"_s));
    EXPECT_TRUE(impresso.contains(u"um\r\ndois\r\ntres"_s)) << impresso.toStdString();
    EXPECT_FALSE(impresso.contains(u"tres\r\n"_s));
    EXPECT_FALSE(impresso.contains(u"quatro"_s));
}

TEST(TPFPreviewTest, ImprimeParaWindowsMostraAsPaginasDoRelatorio)
{
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    TPrintFast motor;
    TPreviewComImpressoraPdf previa(pasta.Arquivo(u"paginas.pdf"_s), &motor);
    previa.FWin = true;
    previa.NumLinhas = 60;
    linhasNumeradas(previa, 130);
    previa.show();
    EXPECT_TRUE(controlePFPreview<QWidget>(previa, u"PanWindows"_s)->isVisible());
    EXPECT_FALSE(controlePFPreview<QPlainTextEdit>(previa, u"RichEdit1"_s)->isVisible());
    EXPECT_FALSE(controlePFPreview<QToolButton>(previa, u"SpeedButton5"_s)->isVisible());
    EXPECT_EQ(previa.NumPaginas, 3);
    auto *status = controlePFPreview<QLabel>(previa, u"PanStatus"_s);
    EXPECT_EQ(status->text(), u"1/3"_s);
    controlePFPreview<QToolButton>(previa, u"SpeedButton9"_s)->click();
    EXPECT_EQ(status->text(), u"3/3"_s);
    controlePFPreview<QToolButton>(previa, u"SpeedButton7"_s)->click();
    EXPECT_EQ(status->text(), u"2/3"_s);
    // The engine had no size: the font fits the page; the box shows it.
    const int cabe = TPFPreview::FCalculaTamanhoFonte(QString(), 1084, 60, 80, 0, 755);
    EXPECT_EQ(controlePFPreview<QSpinBox>(previa, u"Fonte"_s)->value(), cabe);
    EXPECT_EQ(previa.PaginasPreparadas().TamFonte, cabe);

    // Printed through the system printer chosen in the set-up: three pages.
    controlePFPreview<QToolButton>(previa, u"SpeedButton3"_s)->click();
    EXPECT_EQ(previa.dialogos, 1);
    controlePFPreview<QToolButton>(previa, u"SpeedButton2"_s)->click();
    EXPECT_EQ(paginasDoPdf(pasta.Arquivo(u"paginas.pdf"_s)), 3);
    EXPECT_TRUE(textoDoPdf(pasta.Arquivo(u"paginas.pdf"_s), 3).contains(u"linha 130"_s));
    EXPECT_TRUE(mensagens.perguntas().isEmpty());

    // Switching back to the text view.
    auto *caixa = controlePFPreview<QCheckBox>(previa, u"CheckBox1"_s);
    caixa->click();
    EXPECT_FALSE(previa.FWin);
    EXPECT_TRUE(controlePFPreview<QPlainTextEdit>(previa, u"RichEdit1"_s)->isVisible());
    EXPECT_FALSE(controlePFPreview<QWidget>(previa, u"PanWindows"_s)->isVisible());
}

class TPFPreviewConfiguracaoTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TMensagensGravadas mensagens;
    TPrintFast motor;

    void SetUp() override
    {
        CriaTabelasTelas(banco, {u"RELATORP"_s});
        motor.Sistema = u"TRV"_s;
        motor.OpcaoMenu = u"FRelVendas"_s;
        motor.ConfigLocal = u"*DEFAULT*"_s;
        motor.EstiloFonte = TFontStyle::fsBold | TFontStyle::fsUnderline;
        motor.NomeFonte = u"Courier New"_s;
    }
    // The columns as text, "-" for NULL.
    QStringList linha()
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT NUMERORELATORIO, TAMFONTEWIN, ZOOM, NOMEFONTE, ESTILOFONTE, TAMANHOFORM "
                "FROM RELATORP WHERE SISTEMA = 'TRV' AND OPCAOMENU = 'FRelVendas'"_s);
        qry.Open();
        if (qry.Eof())
            return {};
        QStringList valores;
        for (const QString &campo : {u"NUMERORELATORIO"_s, u"TAMFONTEWIN"_s, u"ZOOM"_s,
                                     u"NOMEFONTE"_s, u"ESTILOFONTE"_s, u"TAMANHOFORM"_s}) {
            const auto valor = qry.FieldByName(campo);
            valores << (valor.IsNull() ? u"-"_s : valor.AsString());
        }
        return valores;
    }
};

TEST_F(TPFPreviewConfiguracaoTest, PaginasParaWindowsGuardamFonteEZoomAoFechar)
{
    {
        TPFPreview previa(nullptr, &motor, &banco.Conexao());
        previa.FWin = true;
        linhasNumeradas(previa, 10);
        previa.show();
        controlePFPreview<QSpinBox>(previa, u"Zoom"_s)->setValue(150);
        controlePFPreview<QSpinBox>(previa, u"Fonte"_s)->setValue(9);
        previa.close();
        EXPECT_FALSE(previa.isVisible());
    }
    EXPECT_EQ(motor.Zoom, 150);
    EXPECT_EQ(motor.TamFonteWin, 9);
    EXPECT_EQ(linha(), (QStringList{u"0"_s, u"9"_s, u"150"_s, u"Courier New"_s,
                                    u"[fsBold,fsUnderline]"_s, u"-"_s}));

    // An existing row keeps its other columns; the text view writes nothing.
    banco.Executa(u"UPDATE RELATORP SET NUMERORELATORIO = 7, TAMANHOFORM = 66"_s);
    {
        TPFPreview previa(nullptr, &motor, &banco.Conexao());
        previa.FWin = true;
        linhasNumeradas(previa, 10);
        previa.show();
        controlePFPreview<QSpinBox>(previa, u"Zoom"_s)->setValue(80);
        previa.close();
    }
    EXPECT_EQ(linha(), (QStringList{u"7"_s, u"9"_s, u"80"_s, u"Courier New"_s,
                                    u"[fsBold,fsUnderline]"_s, u"66"_s}));
    {
        TPFPreview previa(nullptr, &motor, &banco.Conexao());
        linhasNumeradas(previa, 10);
        previa.show();
        previa.close();
    }
    EXPECT_EQ(linha().at(2), u"80"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TPFPreviewConfiguracaoTest, VisaoDoRelatorioGuardaZoomUmETamanhoDaJanela)
{
    TPFPreview previa(nullptr, &motor, &banco.Conexao());
    previa.UtilizarFastReport = true;
    previa.FWin = true;
    previa.NomeFonte = motor.NomeFonte;
    previa.EstiloFonte = motor.EstiloFonte;
    linhasNumeradas(previa, 10);
    previa.show();
    controlePFPreview<QSpinBox>(previa, u"speTamFonte"_s)->setValue(12);
    previa.close();
    EXPECT_EQ(linha(), (QStringList{u"0"_s, u"12"_s, u"1"_s, u"Courier New"_s,
                                    u"[fsBold,fsUnderline]"_s, u"-"_s}));
}

TEST_F(TPFPreviewConfiguracaoTest, FalhaAoGuardarAvisaDesfazEFechaAssimMesmo)
{
    banco.Executa(u"DROP TABLE RELATORP"_s);
    TPFPreview previa(nullptr, &motor, &banco.Conexao());
    previa.FWin = true;
    linhasNumeradas(previa, 10);
    previa.show();
    previa.close();
    EXPECT_FALSE(previa.isVisible());
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().first().startsWith(
        u"Ocorreu um erro ao tentar salvar as configurações de impressão:\r"_s));
    EXPECT_FALSE(banco.Conexao().EmTransacao());
}

TEST(TPFPreviewTest, ReimpressaoSoFechaDepoisDeCarregarEEscSaiComOBotaoDesligado)
{
    TMensagensGravadas mensagens;
    TPFPreview previa;
    previa.SetPrintFileSaved(true);
    previa.show();
    auto *sair = controlePFPreview<QToolButton>(previa, u"SpeedButton1"_s);
    EXPECT_FALSE(sair->isEnabled());
    EXPECT_FALSE(controlePFPreview<QToolButton>(previa, u"SpeedButton2"_s)->isEnabled());
    previa.SetProgressMax(2);
    previa.PPaginaStatus(1);
    EXPECT_EQ(previa.Status(), u"Carregando página 1 de 2 ..."_s);
    EXPECT_EQ(previa.Progress(), 1);
    previa.close();
    EXPECT_TRUE(previa.isVisible());
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Aguarde, carregando relatório..."_s});

    previa.AdicionaLinha(u"pagina 1"_s);
    previa.PConcluiStatus();
    EXPECT_EQ(previa.Status(), u"Concluído !"_s);
    EXPECT_TRUE(controlePFPreview<QToolButton>(previa, u"SpeedButton2"_s)->isEnabled());
    EXPECT_FALSE(sair->isEnabled());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&previa, &esc);
    EXPECT_FALSE(previa.isVisible());
}

TEST(TPFPreviewTest, RelatorioVazioNaVisaoDoRelatorioTemFonteCincoENaoExporta)
{
    TMensagensGravadas mensagens;
    TEscolhaArquivoDeTeste escolha{QString()};
    TPFPreview previa;
    previa.UtilizarFastReport = true;
    previa.FWin = true;
    previa.RelatorioVazio = true;
    previa.PConcluiStatus();
    previa.show();
    EXPECT_EQ(previa.TamanhoFonte, 5);
    EXPECT_EQ(previa.NumPaginas, 1);
    auto *barra = controlePFPreview<QToolBar>(previa, u"ToolBar"_s);
    EXPECT_TRUE(barra->isVisible());
    EXPECT_FALSE(controlePFPreview<QWidget>(previa, u"Panel1"_s)->isVisible());
    for (const QString &botao : {u"PdfB"_s, u"WordB"_s})
        controlePFPreview<QToolButton>(previa, botao)->click();
    previa.PExportaFiltro(2);
    previa.PExportaArquivoTexto();
    EXPECT_TRUE(escolha.pedidos().isEmpty());
    EXPECT_FALSE(controlePFPreview<QToolButton>(previa, u"EmailB"_s)->isVisible());
}

TEST(TPFPreviewTest, RelatorioEmPaisagemTemAFonteDaPaginaDeitada)
{
    TPFPreview previa;
    previa.UtilizarFastReport = true;
    previa.FWin = true;
    previa.OrientacaoPagina = QPageLayout::Landscape;
    previa.NumLinhas = 40;
    previa.NumColunas = 200;
    linhasNumeradas(previa, 10);
    previa.show();
    EXPECT_EQ(previa.TamanhoFonte,
              std::max(5, TPFPreview::FCalculaTamanhoFonte(QString(), 755, 40, 200, 0, 1084)));
    EXPECT_NE(TPFPreview::FCalculaTamanhoFonte(QString(), 755, 40, 200, 0, 1084),
              TPFPreview::FCalculaTamanhoFonte(QString(), 1084, 40, 200, 0, 755));
    EXPECT_TRUE(previa.PaginasPreparadas().Paisagem);
}

TEST(TPFPreviewTest, CaixaDeZoomLeOTextoDigitado)
{
    TMensagensGravadas mensagens;
    auto previa = visaoRelatorio(10);
    auto *zoom = controlePFPreview<QComboBox>(*previa, u"ZoomCB"_s);
    const struct
    {
        QString digitado;
        QString mostrado;
    } casos[] = {
        {u"150 %"_s, u"150%"_s}, {u"62,5"_s, u"62%"_s}, {u"87.5%"_s, u"88%"_s},
        {u"10"_s, u"25%"_s},     {u"abc"_s, u"25%"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        zoom->setCurrentText(caso.digitado);
        previa->ZoomCBClick();
        EXPECT_EQ(zoom->currentText(), caso.mostrado);
    }
    EXPECT_EQ(mensagens.erros(), QStringList{u"'abc' não é um valor numérico válido."_s});
    // The modes at the end of the list.
    zoom->setCurrentIndex(6);
    previa->ZoomCBClick();
    EXPECT_EQ(controlePFPreview<TPreviewPaginas>(*previa, u"FPreview"_s)->ModoZoom(),
              TPreviewPaginas::TModoZoom::LarguraPagina);
}

TEST(TPFPreviewTest, PaginasDaVisaoDoRelatorioENavegacao)
{
    TMensagensGravadas mensagens;
    auto previa = visaoRelatorio(130, 60);
    EXPECT_EQ(previa->NumPaginas, 3);
    auto *pagina = controlePFPreview<QLineEdit>(*previa, u"PageE"_s);
    auto *painel = controlePFPreview<QLabel>(*previa, u"PainelPagina"_s);
    EXPECT_EQ(painel->text(), u"Página 1 de 3"_s);
    for (const auto &[digitado, mostrada] :
         {std::pair{u"2"_s, 2}, std::pair{u"99"_s, 3}, std::pair{u"0"_s, 1}}) {
        pagina->setText(digitado);
        previa->PageEClick();
        EXPECT_EQ(pagina->text(), QString::number(mostrada));
    }
    pagina->clear();
    previa->PageEClick();
    EXPECT_EQ(mensagens.erros(), QStringList{u"'' não é um valor inteiro válido."_s});
    controlePFPreview<QToolButton>(*previa, u"LastB"_s)->click();
    EXPECT_EQ(painel->text(), u"Página 3 de 3"_s);

    // A bigger font: the lines no longer fit 60 to a page.
    controlePFPreview<QSpinBox>(*previa, u"speTamFonte"_s)->setValue(30);
    EXPECT_EQ(previa->TamanhoFonte, 30);
    EXPECT_GT(previa->NumPaginas, 3);

    // Find shows the page with the text.
    controlePFPreview<QSpinBox>(*previa, u"speTamFonte"_s)->setValue(8);
    controlePFPreview<QToolButton>(*previa, u"FindB"_s)->click();
    auto *dialogo = controlePFPreview<QDialog>(*previa, u"LocalizarPaginas"_s);
    controlePFPreview<QLineEdit>(*dialogo, u"TextoBusca"_s)->setText(u"AÇÃO DA LINHA 125"_s);
    controlePFPreview<QCheckBox>(*dialogo, u"DoInicio"_s)->setChecked(true);
    controlePFPreview<QPushButton>(*dialogo, u"BotaoBusca"_s)->click();
    EXPECT_EQ(pagina->text(), u"3"_s);
    controlePFPreview<QCheckBox>(*dialogo, u"Maiusculas"_s)->setChecked(true);
    controlePFPreview<QPushButton>(*dialogo, u"BotaoBusca"_s)->click();
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Texto não encontrado!"_s});
}

TEST(TPFPreviewTest, ExportacoesPropoemNomeDoMomentoEGravamAsPaginas)
{
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    Relogio::define([] { return QDateTime(QDate(2026, 12, 17), QTime(14, 30, 5)); });
    const auto volta = qScopeGuard([] { Relogio::define({}); });
    auto previa = visaoRelatorio(70, 60);
    const struct
    {
        int filtro;
        QString nome;
        QString extensao;
    } casos[] = {
        {0, u"r.pdf"_s, u"pdf"_s}, {1, u"r.rtf"_s, u"rtf"_s}, {2, u"r.bmp"_s, u"bmp"_s},
        {3, u"r.jpg"_s, u"jpg"_s}, {4, u"r.csv"_s, u"csv"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.extensao.toStdString());
        TEscolhaArquivoDeTeste escolha(pasta.Arquivo(caso.nome));
        previa->PExportaFiltro(caso.filtro);
        ASSERT_EQ(escolha.pedidos().size(), 1);
        EXPECT_EQ(escolha.pedidos().at(0).nomeArquivo, u"171220261430."_s + caso.extensao);
        EXPECT_TRUE(QFile::exists(pasta.Arquivo(caso.nome)));
    }
    EXPECT_TRUE(mensagens.todas().isEmpty());
    EXPECT_EQ(paginasDoPdf(pasta.Arquivo(u"r.pdf"_s)), 2);
    EXPECT_TRUE(textoDoPdf(pasta.Arquivo(u"r.pdf"_s), 2).contains(u"Ação da linha 61"_s));
    const QString rtf = lerArquivo(pasta.Arquivo(u"r.rtf"_s));
    EXPECT_TRUE(rtf.startsWith(u"{\\rtf1\\ansi"_s));
    EXPECT_TRUE(rtf.contains(u"A\\u231?\\u227?o da linha 1\\par"_s)) << rtf.left(400).toStdString();
    EXPECT_EQ(rtf.count(u"\\page "_s), 1);
    EXPECT_FALSE(QImage(pasta.Arquivo(u"r.jpg"_s)).isNull());
    const QImage segunda(pasta.Arquivo(u"r_2.bmp"_s));
    ASSERT_FALSE(segunda.isNull());
    EXPECT_NEAR(segunda.width(), 2480, 1); // A4 at 300 dpi
    QFile csv(pasta.Arquivo(u"r.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().startsWith("A\xe7\xe3o da linha 1\r\nA\xe7\xe3o da linha 2\r\n"));
}

TEST(TPFPreviewTest, RelatorioPreparadoSalvoAbreComAsMesmasPaginas)
{
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(u"vendas.fp3"_s);
    {
        auto previa = visaoRelatorio(70, 60);
        TEscolhaArquivoDeTeste escolha(arquivo);
        controlePFPreview<QToolButton>(*previa, u"SaveB"_s)->click();
        ASSERT_TRUE(QFile::exists(arquivo));
    }
    TPFPreview aberta;
    aberta.UtilizarFastReport = true;
    aberta.AbrirRelSalvoFastReport = true;
    aberta.FWin = true;
    aberta.MCaminhoArqFastReport = arquivo;
    aberta.show();
    EXPECT_EQ(aberta.NumPaginas, 2);
    EXPECT_EQ(aberta.PaginasPreparadas().Paginas.at(1).first(), u"Ação da linha 61"_s);
    EXPECT_FALSE(controlePFPreview<QCheckBox>(aberta, u"CheckBox2"_s)->isVisible());
    EXPECT_TRUE(mensagens.todas().isEmpty());

    // Opened on its own, the way a saved report is opened from the disk.
    QWidget dono;
    int paginasVistas = -1;
    QTimer::singleShot(0, [&paginasVistas] {
        auto *janela = dynamic_cast<TPFPreview *>(QApplication::activeModalWidget());
        if (!janela)
            return;
        paginasVistas = janela->NumPaginas;
        janela->close();
    });
    TPFPreview::AbrirArquivoRel(&dono, arquivo);
    EXPECT_EQ(paginasVistas, 2);

    // A file that is no prepared report.
    QFile estranho(pasta.Arquivo(u"x.fp3"_s));
    ASSERT_TRUE(estranho.open(QIODevice::WriteOnly));
    estranho.write("nada");
    estranho.close();
    EXPECT_FALSE(aberta.AbrePreparado(pasta.Arquivo(u"x.fp3"_s)));
    EXPECT_EQ(aberta.NumPaginas, 2);
}

TEST(TPFPreviewTest, BarraDaVisaoDoRelatorioMenuDireitoETelaCheia)
{
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    auto previa = visaoRelatorio(130, 60);
    QStringList itens;
    for (QAction *acao : controlePFPreview<QMenu>(*previa, u"RightMenu"_s)->actions())
        itens << (acao->isSeparator() ? u"-"_s : acao->text());
    EXPECT_EQ(itens,
              (QStringList{u"Imprimir"_s, u"Abrir"_s, u"Salvar"_s, u"Exportar"_s,
                           u"Exportar para Word"_s, u"Exportar para PDF"_s, u"Localizar"_s, u"-"_s,
                           u"Aumentar zoom"_s, u"Diminuir zoom"_s, u"Tela cheia"_s}));

    auto *barra = controlePFPreview<QToolBar>(*previa, u"ToolBar"_s);
    previa->SwitchToFullScreen();
    EXPECT_TRUE(previa->TelaCheia());
    EXPECT_FALSE(barra->isVisible());
    previa->SwitchToFullScreen();
    EXPECT_TRUE(barra->isVisible());

    // Outline and thumbnails: at most one pressed.
    auto *estrutura = controlePFPreview<QToolButton>(*previa, u"OutlineB"_s);
    auto *miniaturas = controlePFPreview<QToolButton>(*previa, u"ThumbB"_s);
    estrutura->click();
    miniaturas->click();
    EXPECT_FALSE(estrutura->isChecked());
    EXPECT_TRUE(miniaturas->isChecked());
    EXPECT_TRUE(controlePFPreview<QWidget>(*previa, u"Miniaturas"_s)->isVisible());
    EXPECT_FALSE(controlePFPreview<QWidget>(*previa, u"Estrutura"_s)->isVisible());

    // The view switch goes back to the text.
    controlePFPreview<QCheckBox>(*previa, u"CheckBox2"_s)->click();
    EXPECT_FALSE(barra->isVisible());
    EXPECT_TRUE(controlePFPreview<QPlainTextEdit>(*previa, u"RichEdit1"_s)->isVisible());
    EXPECT_FALSE(controlePFPreview<QCheckBox>(*previa, u"CheckBox1"_s)->isChecked());
}

TEST(TPFPreviewTest, ImprimirDaVisaoDoRelatorioLevaAsPaginasEscolhidas)
{
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    TPreviewComImpressoraPdf previa(pasta.Arquivo(u"impresso.pdf"_s));
    previa.UtilizarFastReport = true;
    previa.FWin = true;
    previa.NumLinhas = 60;
    linhasNumeradas(previa, 130);
    previa.show();
    previa.paginaInicial = 2;
    previa.paginaFinal = 3;
    QKeyEvent ctrlP(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier);
    QApplication::sendEvent(&previa, &ctrlP);
    EXPECT_EQ(previa.dialogos, 1);
    EXPECT_EQ(paginasDoPdf(pasta.Arquivo(u"impresso.pdf"_s)), 2);
    EXPECT_TRUE(textoDoPdf(pasta.Arquivo(u"impresso.pdf"_s), 1).contains(u"linha 61"_s));
}
