#include "core/xml/pcnLeitor.h"

#include "platform/EBase.h"
#include "platform/EConvertError.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString nota =
    u"<?xml version=\"1.0\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
    "<infNFe versao=\"4.00\" Id=\"NFe35240307933914000154550010000001231000000010\">"
    "<ide><cUF>35</cUF><cNF>00000001</cNF></ide>"
    "<emit><CNPJ></CNPJ><CPF>52998224725</CPF><xNome>Silva &amp; Filhos</xNome></emit>"
    "<det nItem=\"1\"><prod><cProd>A</cProd></prod></det>"
    "<det nItem=\"2\"><prod><cProd>B</cProd></prod></det>"
    "<det nItem=\"3\"><prod><cProd>C</cProd></prod></det>"
    "</infNFe></NFe>"_s;

TLeitor leitorDe(const QString &pTexto)
{
    TLeitor leitor;
    leitor.Arquivo = pTexto;
    leitor.Grupo = pTexto;
    return leitor;
}

TEST(TLeitorTest, ExtraiGruposPorNivelEItem)
{
    TLeitor leitor = leitorDe(nota);
    const QString infNFe = leitor.rExtrai(1, u"infNFe"_s);
    EXPECT_TRUE(infNFe.startsWith(u"<infNFe versao=\"4.00\""_s));
    EXPECT_TRUE(infNFe.endsWith(u"</infNFe>"_s));

    EXPECT_EQ(leitor.rExtrai(2, u"det"_s, u""_s, 3),
              u"<det nItem=\"3\"><prod><cProd>C</cProd></prod></det>"_s);
    EXPECT_EQ(leitor.rCampo(TpcnTipoCampo::tcStr, u"cProd"_s).toString(), u"C"_s);

    // an absent start tag empties the group and leaves the level as it was
    EXPECT_TRUE(leitor.rExtrai(2, u"cobr"_s).isEmpty());
    EXPECT_TRUE(leitor.Grupo.isEmpty());
    EXPECT_TRUE(leitor.Nivel(2).startsWith(u"<det nItem=\"3\">"_s));

    EXPECT_THROW(leitor.rExtrai(11, u"ide"_s), EBase);
}

TEST(TLeitorTest, CampoTextoDecodificaEPararNaTagDeParada)
{
    TLeitor leitor = leitorDe(nota);
    EXPECT_EQ(leitor.rCampo(TpcnTipoCampo::tcStr, u"xNome"_s).toString(), u"Silva & Filhos"_s);
    EXPECT_EQ(leitor.rCampo(TpcnTipoCampo::tcEsp, u"xNome"_s).toString(),
              u"Silva &amp; Filhos"_s);
    EXPECT_EQ(leitor.rCampo(TpcnTipoCampo::tcStr, u"xFant"_s).toString(), QString());
    EXPECT_EQ(leitor.rCampo(TpcnTipoCampo::tcStr, u"CPROD"_s).toString(), u"A"_s);
    EXPECT_EQ(leitor.rCampoCNPJCPF(), u"52998224725"_s);

    TLeitor parada = leitorDe(u"<ide><x>1</x></ide><det><cNF>7</cNF></det>"_s);
    EXPECT_EQ(parada.rCampo(TpcnTipoCampo::tcInt, u"cNF"_s, u"det"_s).toInt(), 0);
    EXPECT_EQ(parada.rCampo(TpcnTipoCampo::tcInt, u"cNF"_s).toInt(), 7);

    TLeitor comAtributo = leitorDe(u"<a><vItem moeda=\"BRL\">5</vItem></a>"_s);
    EXPECT_EQ(comAtributo.rCampo(TpcnTipoCampo::tcStr, u"vItem"_s).toString(), u"5"_s);
}

TEST(TLeitorTest, ConversoesPorTipo)
{
    struct Caso
    {
        const char *nome;
        TpcnTipoCampo tipo;
        const char *conteudo;
        QVariant esperado;
        bool inteiroSemSeparador = false;
    };
    const std::vector<Caso> casos = {
        {"de2 com virgula", TpcnTipoCampo::tcDe2, "10,50", 10.5},
        {"de2 com ponto", TpcnTipoCampo::tcDe2, "10.50", 10.5},
        {"de2 milhar e virgula", TpcnTipoCampo::tcDe2, "1.234,56", 1234.56},
        {"de2 vazio", TpcnTipoCampo::tcDe2, "", 0.0},
        {"de2 ilegivel", TpcnTipoCampo::tcDe2, "abc", 0.0},
        {"de2 inteiro sem separador", TpcnTipoCampo::tcDe2, "1050", 10.5, true},
        {"de2 inteiro curto", TpcnTipoCampo::tcDe2, "5", 0.05, true},
        {"int so digitos", TpcnTipoCampo::tcInt, "1.5", 15},
        {"int vazio", TpcnTipoCampo::tcInt, "", 0},
        {"int64", TpcnTipoCampo::tcInt64, "12345678901234", Q_INT64_C(12345678901234)},
        {"data", TpcnTipoCampo::tcDat, "2024-03-05", QDate(2024, 3, 5)},
        {"data vazia", TpcnTipoCampo::tcDat, "", QDate()},
        {"data cfe", TpcnTipoCampo::tcDatCFe, "20240305", QDate(2024, 3, 5)},
        {"vencimento", TpcnTipoCampo::tcDatVcto, "05/03/2024", QDate(2024, 3, 5)},
        {"data boleto", TpcnTipoCampo::tcDatBol, "05032024", QDate(2024, 3, 5)},
        {"data e hora com fuso", TpcnTipoCampo::tcDatHor, "2024-03-05T14:07:09-03:00",
         QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
        {"data e hora com barras e espaco", TpcnTipoCampo::tcDatHor, "05/03/2024 14:07:09",
         QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
        {"data e hora sem segundos", TpcnTipoCampo::tcDatHor, "2024-03-05T14:07",
         QDateTime(QDate(2024, 3, 5), QTime(14, 7, 0))},
        {"hora", TpcnTipoCampo::tcHor, "08:05:03", QTime(8, 5, 3)},
        {"hora cfe", TpcnTipoCampo::tcHorCFe, "080503", QTime(8, 5, 3)},
        {"data e hora cfe", TpcnTipoCampo::tcDatHorCFe, "20240305140709",
         QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TLeitor leitor = leitorDe(u"<g><v>"_s + QString::fromUtf8(caso.conteudo) + u"</v></g>"_s);
        leitor.FloatIsIntString = caso.inteiroSemSeparador;
        EXPECT_EQ(leitor.rCampo(caso.tipo, u"v"_s), caso.esperado);
    }
}

TEST(TLeitorTest, ConteudosIlegiveisLevantam)
{
    TLeitor leitor = leitorDe(u"<g><vDesc>1,5</vDesc><dEmi>2024-13-05</dEmi><d>20x4-01-01</d></g>"_s);
    try {
        leitor.rCampo(TpcnTipoCampo::tcDe1, u"vDesc"_s);
        FAIL() << "sem exceção";
    } catch (const EBase &e) {
        EXPECT_EQ(e.Message(), u"Tag <VDESC> com conteúdo inválido. 1,5"_s);
    }
    EXPECT_THROW(leitor.rCampo(TpcnTipoCampo::tcDat, u"dEmi"_s), EConvertError);
    EXPECT_THROW(leitor.rCampo(TpcnTipoCampo::tcDat, u"d"_s), EConvertError);
}

TEST(TLeitorTest, Atributos)
{
    TLeitor leitor = leitorDe(nota);
    EXPECT_EQ(leitor.rAtributo(u"Id"_s, u"infNFe"_s),
              u"NFe35240307933914000154550010000001231000000010"_s);
    EXPECT_EQ(leitor.rAtributo(u"versao="_s), u"4.00"_s);
    EXPECT_TRUE(leitor.rAtributo(u"xyz"_s).isEmpty());

    TLeitor apostrofo = leitorDe(u"<infEvento Id='ID110111' a=\"x &amp; y\"/>"_s);
    EXPECT_EQ(apostrofo.rAtributo(u"Id"_s, u"infEvento"_s), u"ID110111"_s);
    EXPECT_EQ(apostrofo.rAtributo(u"a"_s), u"x & y"_s);
}

TEST(TLeitorTest, PilhaDeGruposEPosLast)
{
    TLeitor leitor = leitorDe(nota);
    leitor.rExtrai(1, u"ide"_s);
    leitor.GroupStore();
    leitor.rExtrai(1, u"emit"_s);
    leitor.GroupRestore(true);
    EXPECT_TRUE(leitor.Grupo.startsWith(u"<ide>"_s));
    leitor.GroupRestore(true);
    EXPECT_EQ(leitor.Grupo, nota);
    EXPECT_EQ(TLeitor::PosLast(u"ab"_s, u"xabyab"_s), 5);
    EXPECT_EQ(TLeitor::PosLast(u"z"_s, u"xabyab"_s), 0);
}

TEST(TLeitorTest, CarregaArquivoComLinhasEmCRLF)
{
    TPastaTemporaria pasta;
    const QString caminho = pasta.Escreve(u"a.xml"_s, QByteArray("<a>\nA\xE7\xE3o</a>"));
    TLeitor leitor;
    ASSERT_TRUE(leitor.CarregarArquivo(caminho));
    EXPECT_EQ(leitor.Arquivo, u"<a>\r\nAção</a>\r\n"_s);
}

} // namespace
