#include "shell/printing/URPFQReport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString linhas(int pQuantidade)
{
    QStringList texto;
    for (int i = 1; i <= pQuantidade; ++i)
        texto << u"linha %1"_s.arg(i);
    return texto.join(u"\r\n"_s);
}

} // namespace

TEST(TRPFQReportTest, UmBlocoDeLinhasPorPagina)
{
    const struct
    {
        const char *caso;
        QString dados;
        int linhasPorPagina;
        QList<qsizetype> linhasDasPaginas;
    } casos[] = {
        {"130 linhas em paginas de 60", linhas(130), 60, {60, 60, 10}},
        {"exatamente duas paginas", linhas(120), 60, {60, 60}},
        {"relatorio vazio imprime uma pagina vazia", QString(), 60, {0}},
        {"bloco que termina em branco para no ultimo texto",
         u"a\r\nb   \r\n   \r\n\r\nc\r\n \r\n"_s,
         4,
         {2, 1}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        TRPFQReport relatorio;
        relatorio.Dados = caso.dados;
        relatorio.NumLinhas = caso.linhasPorPagina;
        const TPaginasTexto paginas = relatorio.Prepara();
        QList<qsizetype> tamanhos;
        for (const QStringList &pagina : paginas.Paginas)
            tamanhos << pagina.size();
        EXPECT_EQ(tamanhos, caso.linhasDasPaginas);
    }
    TRPFQReport relatorio;
    relatorio.Dados = u"a\r\nb   \r\n   \r\n\r\nc\r\n \r\n"_s;
    relatorio.NumLinhas = 4;
    const TPaginasTexto paginas = relatorio.Prepara();
    EXPECT_EQ(paginas.Paginas.at(0), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(paginas.Paginas.at(1), QStringList{u"c"_s});
}

TEST(TRPFQReportTest, AreaUtilDaPaginaA4EmPixelsDaTela)
{
    TPaginasTexto retrato;
    EXPECT_EQ(retrato.AreaUtilPixels(), QSize(755, 1084));
    TPaginasTexto paisagem;
    paisagem.Paisagem = true;
    EXPECT_EQ(paisagem.AreaUtilPixels(), QSize(1084, 755));
}
