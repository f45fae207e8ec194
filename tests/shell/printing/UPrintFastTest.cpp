#include "shell/printing/UPrintFast.h"
#include "shell/printing/UFilePage.h"
#include "shell/printing/UPFPreview.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TRelogioFixo.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray espacos(int pQuantidade)
{
    return QByteArray(pQuantidade, ' ');
}

QByteArray leArquivo(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// An engine whose queue is a list: what was sent to which queue.
class TPrintFastFila : public TPrintFast
{
public:
    QStringList filas;
    QList<QByteArray> enviados;
    bool filaAceita = true;

protected:
    bool EnviaFila(const QString &pFila, const QString &pArquivo) override
    {
        filas.append(pFila);
        enviados.append(leArquivo(pArquivo));
        return filaAceita;
    }
};

// A report of six lines on pages of eight, header included, printed to a file.
void relatorioPequeno(TPrintFast &pMotor)
{
    pMotor.PageWidth = 60;
    pMotor.QtLines = 8;
    pMotor.HeaderData.Title1 = u"RELATÓRIO"_s;
    pMotor.HeaderData.Left3 = u"Cód Descrição"_s;
    ASSERT_TRUE(pMotor.IniciaImpr());
    pMotor.ImprComo(pMotor.Sequencia(TEstiloImpressao::pCompr175));
    for (int i = 1; i <= 6; ++i) {
        pMotor.ImprString(i == 1 ? pMotor.Sequencia(TEstiloImpressao::pNegrito) : QString(),
                          u"Item %1"_s.arg(i), false, 0);
        pMotor.ImprString({}, u"Ação"_s, true, 10);
    }
    pMotor.FimImpr();
}

QByteArray cabecalhoEsperado(const char *pPagina)
{
    return "17/12/2026 09:30:15" + espacos(7) + "RELAT\xE0RIO" + espacos(13)
           + "P\xA0gina: " + pPagina + "\r\n" + espacos(60) + "\r\n" + "C\xA2" + "d Descri\x87\xC6o"
           + espacos(47) + "\r\n" + QByteArray(60, '-') + "\r\n";
}

QByteArray linhaEsperada(int pItem, const QByteArray &pEfeito = {})
{
    return pEfeito + "Item " + QByteArray::number(pItem) + espacos(4) + "A\x87\xC6o\r\n";
}

const QDateTime kMomento(QDate(2026, 12, 17), QTime(9, 30, 15));

} // namespace

// A fixed clock, recorded messages and a folder for the ports and page files.
class TPrintFastTest : public ::testing::Test
{
protected:
    TRelogioFixo relogio{kMomento};
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
};

TEST_F(TPrintFastTest, RelatorioPequenoSaiByteAByteNaPorta)
{
    TPrintFast motor;
    motor.PrinterPort = pasta.Arquivo(u"porta.prn"_s);
    motor.NameFilePage = pasta.Arquivo(u"paginas.txt"_s);
    relatorioPequeno(motor);

    // Page of 8 lines: 4 of header, 4 of report; ending line 8 ejects at once and prints the
    // next header.
    const QByteArray esperado = "\x0F" + cabecalhoEsperado("0001")
                                + linhaEsperada(1, "\x1B"
                                                   "E")
                                + linhaEsperada(2) + linhaEsperada(3) + linhaEsperada(4) + "\x0C"
                                + cabecalhoEsperado("0002") + linhaEsperada(5) + linhaEsperada(6);
    EXPECT_EQ(leArquivo(motor.PrinterPort), esperado);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TPrintFastTest, ArquivoDePaginasGuardaOTextoSemConversaoEReimprimeAsEscolhidas)
{
    const QString paginas = pasta.Arquivo(u"paginas.txt"_s);
    {
        TPrintFast motor;
        motor.PrinterPort = pasta.Arquivo(u"porta.prn"_s);
        motor.NameFilePage = paginas;
        relatorioPequeno(motor);
    }
    TFilePage arquivo;
    arquivo.SetFileName(paginas);
    ASSERT_TRUE(arquivo.OpenFile());
    EXPECT_EQ(arquivo.TotNumPages(), 2);
    QString pagina2;
    ASSERT_TRUE(arquivo.ReadPage(2, pagina2));
    EXPECT_EQ(pagina2.split(u"\r\n"_s).at(2), u"Cód Descrição"_s + QString(47, u' '));
    EXPECT_EQ(pagina2.split(u"\r\n"_s).at(4), u"Item 5    Ação"_s);

    // Printing the saved file again, page 2 only: its converted text and the eject.
    TPrintFast reimpressao;
    reimpressao.PrinterPort = pasta.Arquivo(u"reimpressao.prn"_s);
    reimpressao.NameFilePage = paginas;
    reimpressao.PrintFileSaved = true;
    reimpressao.AllPages = false;
    reimpressao.SetPages(u"2"_s);
    ASSERT_TRUE(reimpressao.IniciaImpr());
    reimpressao.PPrintFileSaved();
    EXPECT_EQ(leArquivo(reimpressao.PrinterPort),
              cabecalhoEsperado("0002") + linhaEsperada(5) + linhaEsperada(6) + "\x0C");
    EXPECT_FALSE(reimpressao.PrintFileSaved);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TPrintFastTest, NormalizaListaDePaginas)
{
    struct Caso
    {
        const char16_t *lista;
        const char16_t *esperado;
    };
    constexpr Caso casos[] = {{u"1;3;5-7;4", u"1;3;5;6;7;4;"},
                              {u"7", u"7;"},
                              {u" 2-3 ", u"2;3;"},
                              {u"5-3", u""},
                              {u"1;;2", u""},
                              {u"1;-2", u""},
                              {u"1a", u""},
                              {u"", u""},
                              {u";4", u"4;"}};
    TPrintFast motor;
    for (const auto &caso : casos) {
        motor.SetPages(QString::fromUtf16(caso.lista));
        EXPECT_EQ(motor.Pages, QString::fromUtf16(caso.esperado))
            << QString::fromUtf16(caso.lista).toStdString();
    }
}

TEST_F(TPrintFastTest, SoPaginasEscolhidasChegamAPortaMasAContagemCorreTodas)
{
    TPrintFast motor;
    motor.PrinterPort = pasta.Arquivo(u"porta.prn"_s);
    motor.NameFilePage = pasta.Arquivo(u"paginas.txt"_s);
    motor.AllPages = false;
    motor.SetPages(u"2"_s);
    relatorioPequeno(motor);
    EXPECT_EQ(leArquivo(motor.PrinterPort),
              "\x0F" + cabecalhoEsperado("0002") + linhaEsperada(5) + linhaEsperada(6));
    EXPECT_EQ(motor.PageNumber, 2);
}

TEST_F(TPrintFastTest, SelecaoSemPaginaDoRelatorioAvisaQueNadaFoiImpresso)
{
    TPrintFastFila motor;
    motor.PrinterPort = u"fila_texto"_s;
    motor.NameFilePage = pasta.Arquivo(u"paginas.txt"_s);
    motor.AllPages = false;
    motor.SetPages(u"9"_s);
    relatorioPequeno(motor);
    EXPECT_TRUE(motor.filas.isEmpty());
    EXPECT_EQ(
        mensagens.informacoes(),
        QStringList{u"Nada foi impresso: o relatório não tem linhas nas páginas escolhidas."_s});
}

TEST_F(TPrintFastTest, PortaQueNaoEArquivoEUmaFilaQueRecebeOTrabalhoInteiro)
{
    TPrintFastFila motor;
    motor.PrinterPort = u"LPT1"_s;
    motor.NameFilePage = pasta.Arquivo(u"paginas.txt"_s);
    motor.PrinterTermic = true;
    relatorioPequeno(motor);
    ASSERT_EQ(motor.filas, QStringList{u"LPT1"_s});
    EXPECT_TRUE(motor.enviados.at(0).endsWith(linhaEsperada(6)));
    EXPECT_FALSE(QFile::exists(motor.ArquivoTemp()));
    EXPECT_TRUE(mensagens.todas().isEmpty());

    motor.filaAceita = false;
    relatorioPequeno(motor);
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Impressora sendo utilizada ou não pronta."_s});
}

TEST_F(TPrintFastTest, FilaInexistenteOuNomeInvalidoAvisa)
{
    {
        // No CUPS queue of that name (nor, on a bare machine, lp itself): the job is not lost
        // in silence.
        TPrintFast motor;
        motor.PrinterPort = u"tk_fila_inexistente"_s;
        motor.NameFilePage = pasta.Arquivo(u"paginas.txt"_s);
        ASSERT_TRUE(motor.IniciaImpr());
        motor.ImprString({}, u"x"_s, true, 0);
        motor.FimImpr();
    }
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Impressora sendo utilizada ou não pronta."_s});
    mensagens.limpa();
    TPrintFast opcao;
    opcao.PrinterPort = u"-oaviso"_s;
    EXPECT_FALSE(opcao.IniciaImpr());
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Impressora sendo utilizada ou não pronta."_s});
}

TEST_F(TPrintFastTest, TrabalhosSimultaneosTemArquivosProprios)
{
    TPrintFastFila primeiro;
    TPrintFastFila segundo;
    primeiro.NameFilePage.clear();
    segundo.NameFilePage.clear();
    ASSERT_TRUE(primeiro.IniciaImpr());
    ASSERT_TRUE(segundo.IniciaImpr());
    EXPECT_NE(primeiro.ArquivoTemp(), segundo.ArquivoTemp());
    primeiro.ImprString({}, u"primeiro"_s, true, 0);
    segundo.ImprString({}, u"segundo"_s, true, 0);
    primeiro.FimImpr();
    segundo.FimImpr();
    ASSERT_EQ(primeiro.enviados.size(), 1);
    ASSERT_EQ(segundo.enviados.size(), 1);
    EXPECT_TRUE(primeiro.enviados.at(0).contains("primeiro"));
    EXPECT_FALSE(primeiro.enviados.at(0).contains("segundo"));
    EXPECT_TRUE(segundo.enviados.at(0).contains("segundo"));
}

TEST_F(TPrintFastTest, CabecalhoDeColunasENumeroDePagina)
{
    TPrintFast motor;
    motor.PrinterPort = pasta.Arquivo(u"porta.prn"_s);
    motor.NameFilePage.clear();
    motor.PageWidth = 40;
    motor.HeaderData.PrintDateTime = false;
    motor.HeaderData.FirstPage = 12345;
    motor.HeaderData.ColHeader1 = u"Código,000;Valor,018"_s;
    ASSERT_TRUE(motor.IniciaImpr());
    motor.ImprString({}, u"1"_s, true, 0);
    motor.FimImpr();
    const QList<QByteArray> linhas = leArquivo(motor.PrinterPort).split('\n');
    EXPECT_EQ(linhas.at(0), espacos(28) + "P\xA0gina: 12345\r");
    EXPECT_EQ(linhas.at(2), "\r"); // the blank line before the column headers
    EXPECT_EQ(linhas.at(3), "C\xA2"
                            "digo"
                                + espacos(12) + "Valor\r");
    EXPECT_EQ(linhas.at(4), QByteArray(40, '-') + "\r");
}

TEST_F(TPrintFastTest, ImpressaoWindowsNaoEscreveSequencias)
{
    TPrintFastFila motor;
    motor.NameFilePage.clear();
    motor.PageHeader = false;
    motor.Windows.PrintForWindows = true;
    motor.ForcarGuardarConteudo = true;
    ASSERT_TRUE(motor.IniciaImpr());
    motor.ImprComo(motor.Sequencia(TEstiloImpressao::pNegrito));
    motor.ImprString(motor.Sequencia(TEstiloImpressao::pNegrito), u"Ação"_s, true, 2);
    EXPECT_EQ(leArquivo(motor.ArquivoTemp()), QByteArray("  A\x87\xC6o\r\n"));
    EXPECT_EQ(motor.Conteudo(), u"  Ação"_s);
}
