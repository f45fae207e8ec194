#include "shell/printing/UFilePage.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString linhaDe(int pPagina, int pLinha)
{
    return u"p%1 l%2 Ação"_s.arg(pPagina).arg(pLinha);
}

// Records the pages with pLinhas lines each, as the engine does.
QString gravaPaginas(const TPastaTemporaria &pPasta, QList<int> pPaginas, int pLinhas)
{
    TFilePage arquivo;
    arquivo.SetFileName(pPasta.Arquivo(u"paginas.txt"_s));
    EXPECT_TRUE(arquivo.CriaFile());
    for (const int pagina : pPaginas)
        for (int linha = 1; linha <= pLinhas; ++linha)
            arquivo.WriteLine(pagina, linha, linhaDe(pagina, linha));
    arquivo.SaveFile();
    return arquivo.FileName();
}

QString paginaEsperada(int pPagina, QList<int> pLinhas)
{
    QString texto;
    for (const int linha : pLinhas)
        texto += linhaDe(pPagina, linha) + u"\r\n"_s;
    return texto;
}

} // namespace

TEST(TFilePageTest, GravaMarcadoresEmCodigo1252ComCrLf)
{
    TPastaTemporaria pasta;
    QFile arquivo(gravaPaginas(pasta, {1, 2}, 2));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("[Pag1 INICIO]\r\n[Pag1,Lin1]=p1 l1 A\xE7\xE3o\r\n"
                                            "[Pag1,Lin2]=p1 l2 A\xE7\xE3o\r\n[Pag1 FIM]\r\n"
                                            "[Pag2 INICIO]\r\n[Pag2,Lin1]=p2 l1 A\xE7\xE3o\r\n"
                                            "[Pag2,Lin2]=p2 l2 A\xE7\xE3o\r\n[Pag2 FIM]\r\n"));
}

TEST(TFilePageTest, TresPaginasVoltamInteirasEmQualquerOrdem)
{
    TPastaTemporaria pasta;
    TFilePage arquivo;
    arquivo.SetFileName(gravaPaginas(pasta, {1, 2, 3}, 60));
    ASSERT_TRUE(arquivo.OpenFile());
    EXPECT_EQ(arquivo.TotNumPages(), 3);
    QList<int> sessenta;
    for (int i = 1; i <= 60; ++i)
        sessenta.append(i);
    for (const int pagina : {2, 1, 3, 2}) {
        QString texto;
        ASSERT_TRUE(arquivo.ReadPage(pagina, texto));
        EXPECT_EQ(texto, paginaEsperada(pagina, sessenta)) << pagina;
    }
}

TEST(TFilePageTest, PaginasSelecionadasSoExistemAsGravadas)
{
    TPastaTemporaria pasta;
    TFilePage arquivo;
    arquivo.SetFileName(gravaPaginas(pasta, {1, 5}, 3));
    ASSERT_TRUE(arquivo.OpenFile());
    EXPECT_EQ(arquivo.TotNumPages(), 5);
    QString texto;
    EXPECT_TRUE(arquivo.ReadPage(5, texto));
    EXPECT_EQ(texto, paginaEsperada(5, {1, 2, 3}));
    for (const int ausente : {2, 3, 4}) {
        EXPECT_FALSE(arquivo.ReadPage(ausente, texto)) << ausente;
        EXPECT_TRUE(texto.isEmpty());
    }
}

TEST(TFilePageTest, LinhasQueFaltamNaoViramLinhasEmBranco)
{
    TPastaTemporaria pasta;
    TFilePage arquivo;
    arquivo.SetFileName(pasta.Arquivo(u"paginas.txt"_s));
    ASSERT_TRUE(arquivo.CriaFile());
    for (const int linha : {1, 2, 5, 6})
        arquivo.WriteLine(1, linha, linhaDe(1, linha));
    arquivo.WriteLine(1, 7, u"[Pag1,Lin9]= x ] = Lin"_s);
    arquivo.SaveFile();
    ASSERT_TRUE(arquivo.OpenFile());
    QString texto;
    ASSERT_TRUE(arquivo.ReadPage(1, texto));
    EXPECT_EQ(texto, paginaEsperada(1, {1, 2, 5, 6}) + u"[Pag1,Lin9]= x ] = Lin\r\n"_s);
}

TEST(TFilePageTest, ArquivoVazioOuInexistente)
{
    TPastaTemporaria pasta;
    TFilePage vazio;
    vazio.SetFileName(pasta.Escreve(u"vazio.txt"_s, {}));
    ASSERT_TRUE(vazio.OpenFile());
    EXPECT_EQ(vazio.TotNumPages(), 1);
    QString texto;
    EXPECT_FALSE(vazio.ReadPage(1, texto));

    TFilePage inexistente;
    inexistente.SetFileName(pasta.Arquivo(u"nao/existe.txt"_s));
    EXPECT_FALSE(inexistente.OpenFile());
    EXPECT_TRUE(inexistente.FileError());
    EXPECT_EQ(inexistente.TotNumPages(), 0);
    EXPECT_FALSE(inexistente.CriaFile());
}

TEST(TFilePageTest, PaginasSemCabecalhoComecamNaLinhaZeroEVoltamTambem)
{
    // A report without a page header numbers its lines from 0: no start marker is written.
    TPastaTemporaria pasta;
    TFilePage arquivo;
    arquivo.SetFileName(pasta.Arquivo(u"paginas.txt"_s));
    ASSERT_TRUE(arquivo.CriaFile());
    for (const int pagina : {1, 2})
        for (int linha = 0; linha <= 2; ++linha)
            arquivo.WriteLine(pagina, linha, linhaDe(pagina, linha));
    arquivo.SaveFile();
    ASSERT_TRUE(arquivo.OpenFile());
    EXPECT_EQ(arquivo.TotNumPages(), 2);
    for (const int pagina : {2, 1}) {
        QString texto;
        ASSERT_TRUE(arquivo.ReadPage(pagina, texto));
        EXPECT_EQ(texto, paginaEsperada(pagina, {0, 1, 2}));
    }
}
