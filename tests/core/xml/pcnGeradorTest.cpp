#include "core/xml/pcnGerador.h"

#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString alertaVazio = u"Nenhum valor informado"_s;
const QString alertaMaior = u"Tamanho maior que o máximo permitido"_s;
const QString alertaMenor = u"Tamanho menor que o mínimo permitido"_s;
const QString alertaInvalido = u"Conteúdo inválido"_s;

// Alerts as "TAG|MSG" so that a table can state them.
QStringList alertas(const TGerador &pGerador)
{
    return pGerador.ListaDeAlertas;
}

TGerador geradorDeAlertasCurtos()
{
    TGerador gerador;
    gerador.Opcoes.FormatoAlerta = u"%ID%|%TAG%|%MSG%"_s;
    return gerador;
}

struct CasoCampoPcnGerador
{
    const char *nome;
    TpcnTipoCampo tipo;
    int min;
    int max;
    int ocorrencias;
    QVariant valor;
    const char *xml;
    QStringList alertas; // "ID|TAG|MSG"
};

TEST(TGeradorTest, CamposPorTipo)
{
    const QDate zero(1899, 12, 30);
    const std::vector<CasoCampoPcnGerador> casos = {
        {"obrigatorio vazio resumido",
         TpcnTipoCampo::tcStr,
         2,
         2,
         1,
         u""_s,
         "<x/>",
         {u"B01|x|Nenhum valor informado"_s}},
        {"opcional vazio nada", TpcnTipoCampo::tcStr, 2, 2, 0, u""_s, "", {}},
        {"texto aparado", TpcnTipoCampo::tcStr, 1, 60, 1, u"  ABC  "_s, "<x>ABC</x>", {}},
        {"texto original", TpcnTipoCampo::tcStrOrig, 1, 60, 1, u" A "_s, "<x>A</x>", {}},
        {"numero texto preenchido", TpcnTipoCampo::tcNumStr, 3, 3, 1, u"7"_s, "<x>007</x>", {}},
        {"de2 arredonda meio para cima",
         TpcnTipoCampo::tcDe2,
         1,
         15,
         1,
         12.345,
         "<x>12.35</x>",
         {u"B01|x|Numero máximo de casas decimais permitidas 2 [12.345]"_s}},
        {"de2 negativo arredonda afastando do zero",
         TpcnTipoCampo::tcDe2,
         1,
         15,
         1,
         -0.125,
         "<x>-0.13</x>",
         {u"B01|x|Numero máximo de casas decimais permitidas 2 [-0.125]"_s}},
        {"de2 completa casas", TpcnTipoCampo::tcDe2, 1, 15, 1, 1234.5, "<x>1234.50</x>", {}},
        {"de2 nao numerico", TpcnTipoCampo::tcDe2, 1, 15, 1, u"abc"_s, "<x>0.00</x>", {}},
        {"de4 nao numerico tambem 0.00",
         TpcnTipoCampo::tcDe4,
         1,
         15,
         1,
         u"abc"_s,
         "<x>0.00</x>",
         {}},
        {"de2 zero opcional nada", TpcnTipoCampo::tcDe2, 1, 15, 0, 0.0, "", {}},
        {"de2 zero obrigatorio", TpcnTipoCampo::tcDe2, 1, 15, 1, 0.0, "<x>0.00</x>", {}},
        {"de10", TpcnTipoCampo::tcDe10, 1, 21, 1, 0.1, "<x>0.1000000000</x>", {}},
        {"int preenchido ao minimo", TpcnTipoCampo::tcInt, 8, 8, 1, 1234, "<x>00001234</x>", {}},
        {"int de texto invalido", TpcnTipoCampo::tcInt, 8, 8, 1, u"12a"_s, "<x>00000000</x>", {}},
        {"int zero opcional nada", TpcnTipoCampo::tcInt, 1, 8, 0, 0, "", {}},
        {"int64",
         TpcnTipoCampo::tcInt64,
         1,
         20,
         1,
         Q_INT64_C(12345678901234),
         "<x>12345678901234</x>",
         {}},
        {"esp com letra",
         TpcnTipoCampo::tcEsp,
         1,
         9,
         1,
         u"12A"_s,
         "<x>12A</x>",
         {u"B01|x|Conteúdo inválido"_s}},
        {"esp vazio obrigatorio",
         TpcnTipoCampo::tcEsp,
         1,
         9,
         1,
         u""_s,
         "<x/>",
         {u"B01|x|Conteúdo inválido"_s, u"B01|x|Nenhum valor informado"_s}},
        {"data", TpcnTipoCampo::tcDat, 10, 10, 1, QDate(2024, 3, 5), "<x>2024-03-05</x>", {}},
        {"data zero obrigatoria",
         TpcnTipoCampo::tcDat,
         10,
         10,
         1,
         zero,
         "<x/>",
         {u"B01|x|Nenhum valor informado"_s}},
        {"data zero opcional", TpcnTipoCampo::tcDat, 10, 10, 0, zero, "", {}},
        {"data cfe", TpcnTipoCampo::tcDatCFe, 8, 8, 1, QDate(2024, 3, 5), "<x>20240305</x>", {}},
        {"vencimento",
         TpcnTipoCampo::tcDatVcto,
         10,
         10,
         1,
         QDate(2024, 3, 5),
         "<x>05/03/2024</x>",
         {}},
        {"data e hora",
         TpcnTipoCampo::tcDatHor,
         19,
         19,
         1,
         QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)),
         "<x>2024-03-05T14:07:09</x>",
         {}},
        {"data e hora cfe",
         TpcnTipoCampo::tcDatHorCFe,
         14,
         14,
         1,
         QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)),
         "<x>20240305140709</x>",
         {}},
        {"hora", TpcnTipoCampo::tcHor, 8, 8, 1, QTime(8, 5, 0), "<x>08:05:00</x>", {}},
        {"hora zero opcional", TpcnTipoCampo::tcHor, 8, 8, 0, QTime(0, 0, 0), "", {}},
        {"booleano", TpcnTipoCampo::tcBoolStr, 4, 5, 1, true, "<x>true</x>", {}},
        {"maior que o maximo escrito inteiro",
         TpcnTipoCampo::tcStr,
         1,
         3,
         1,
         u"ABCDE"_s,
         "<x>ABCDE</x>",
         {u"B01|x|Tamanho maior que o máximo permitido [ABCDE]"_s}},
        {"menor que o minimo",
         TpcnTipoCampo::tcStr,
         3,
         5,
         1,
         u"AB"_s,
         "<x>AB</x>",
         {u"B01|x|Tamanho menor que o mínimo permitido [AB]"_s}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TGerador gerador = geradorDeAlertasCurtos();
        gerador.wCampo(caso.tipo, u"B01"_s, u"x"_s, caso.min, caso.max, caso.ocorrencias,
                       caso.valor);
        EXPECT_EQ(gerador.ArquivoFormatoXML, QString::fromUtf8(caso.xml));
        EXPECT_EQ(alertas(gerador), caso.alertas);
    }
}

TEST(TGeradorTest, OpcoesDeFormato)
{
    TGerador virgula;
    virgula.Opcoes.DecimalChar = u',';
    virgula.wCampo(TpcnTipoCampo::tcDe2, u"W"_s, u"v"_s, 1, 15, 1, 1234.5);
    EXPECT_EQ(virgula.ArquivoFormatoXML, u"<v>1234,50</v>"_s);

    TGerador suprime;
    suprime.Opcoes.SuprimirDecimais = true;
    suprime.wCampo(TpcnTipoCampo::tcDe2, u"W"_s, u"v"_s, 1, 15, 1, 15.0);
    suprime.wCampo(TpcnTipoCampo::tcDe2, u"W"_s, u"v"_s, 1, 15, 1, 15.5);
    EXPECT_EQ(suprime.ArquivoFormatoXML, u"<v>15</v><v>15.50</v>"_s);

    TGerador longo;
    longo.Opcoes.TagVaziaNoFormatoResumido = false;
    longo.wCampo(TpcnTipoCampo::tcStr, u"B02"_s, u"cUF"_s, 2, 2, 1, QString());
    EXPECT_EQ(longo.ArquivoFormatoXML, u"<cUF></cUF>"_s);

    TGerador validar;
    validar.Opcoes.SomenteValidar = true;
    validar.wCampo(TpcnTipoCampo::tcStr, u"B02"_s, u"cUF"_s, 2, 2, 1, QString());
    EXPECT_TRUE(validar.ArquivoFormatoXML.isEmpty());
    EXPECT_EQ(validar.ListaDeAlertas.size(), 1);

    TGerador prefixo;
    prefixo.Prefixo = u"ns2:"_s;
    prefixo.wGrupo(u"grupo"_s);
    prefixo.wCampo(TpcnTipoCampo::tcStr, u"A"_s, u"a"_s, 1, 5, 1, u"1"_s, {}, true,
                   u" versao=\"1.00\" "_s);
    prefixo.wGrupo(u"/grupo"_s);
    EXPECT_EQ(prefixo.ArquivoFormatoXML,
              u"<ns2:grupo><ns2:a versao=\"1.00\">1</ns2:a></ns2:grupo>"_s);
}

TEST(TGeradorTest, FiltroDeTexto)
{
    struct Caso
    {
        const char *nome;
        bool retirarAcentos;
        bool retirarEspacos;
        const char *quebra;
        const char *entrada;
        const char *saida;
    };
    const Caso casos[] = {
        {"acentos e escapes", true, true, "", "Ação & <Cia> \"x\" 'y'",
         "Acao &amp; &lt;Cia&gt; &quot;x&quot; &#39;y&#39;"},
        {"espacos repetidos", true, true, "", "A   B", "A B"},
        {"espacos mantidos", true, false, "", "A   B", "A   B"},
        {"quebras removidas", true, true, "", "linha 1\r\nlinha 2\rlinha 3\n",
         "linha 1linha 2linha 3"},
        {"quebras trocadas", true, true, ";", "a\r\nb", "a;b"},
        {"controle vira espaco", true, true, "", "a\tb", "a b"},
        {"sem retirar acentos", false, true, "", "Ação €", "Ação €"},
        {"fora da pagina vira interrogacao", false, true, "", "x\u4E2Dy", "x?y"},
        {"simbolo sem letra base", true, true, "", "25°C ½", "25 C"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TGeradorOpcoes opcoes;
        opcoes.RetirarAcentos = caso.retirarAcentos;
        opcoes.RetirarEspacos = caso.retirarEspacos;
        opcoes.QuebraLinha = QString::fromUtf8(caso.quebra);
        EXPECT_EQ(FiltraTextoXML(QString::fromUtf8(caso.entrada), opcoes),
                  QString::fromUtf8(caso.saida));
    }
}

TEST(TGeradorTest, CNPJouCPF)
{
    struct Caso
    {
        const char *nome;
        const char *numero;
        bool obrigatorio;
        bool preencheZeros;
        const char *xml;
        QStringList alertas;
    };
    const std::vector<Caso> casos = {
        {"cpf com pontuacao", "529.982.247-25", true, true, "<CPF>52998224725</CPF>", {}},
        {"cnpj", "07.933.914/0001-54", true, true, "<CNPJ>07933914000154</CNPJ>", {}},
        {"doze digitos preenchidos", "793391400015", true, true, "<CNPJ>00793391400015</CNPJ>",
         {u"E02|CNPJ|Conteúdo inválido"_s}},
        {"treze digitos sem preencher", "7933914000154", true, false,
         "<CNPJ>7933914000154</CNPJ>",
         {u"E02|CNPJ|Conteúdo inválido"_s, u"E02-E03|CNPJ-CPF|Conteúdo inválido"_s}},
        {"cpf curto preenchido", "1144477735", true, true, "<CPF>01144477735</CPF>",
         {u"E03|CPF|Conteúdo inválido"_s}},
        {"vazio obrigatorio", "", true, true, "<CNPJ>00000000000000</CNPJ>",
         {u"E02|CNPJ|Conteúdo inválido"_s}},
        {"vazio opcional", "", false, true, "", {}},
        {"cpf errado", "52998224726", true, true, "<CPF>52998224726</CPF>",
         {u"E03|CPF|Conteúdo inválido"_s}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TGerador gerador = geradorDeAlertasCurtos();
        gerador.wCampoCNPJCPF(u"E02"_s, u"E03"_s, QString::fromUtf8(caso.numero),
                              caso.obrigatorio, caso.preencheZeros);
        EXPECT_EQ(gerador.ArquivoFormatoXML, QString::fromUtf8(caso.xml));
        EXPECT_EQ(alertas(gerador), caso.alertas);
    }
}

TEST(TGeradorTest, CNPJeCPFPorPais)
{
    TGerador gerador = geradorDeAlertasCurtos();
    gerador.wCampoCNPJ(u"E02"_s, u"07.933.914/0001-54"_s, 1058, true);
    gerador.wCampoCPF(u"E03"_s, u"529.982.247-26"_s, 1058, true);
    gerador.wCampoCNPJ(u"E02"_s, u"123"_s, 1600, true);
    EXPECT_EQ(gerador.ArquivoFormatoXML,
              u"<CNPJ>07933914000154</CNPJ><CPF>52998224726</CPF><CNPJ/>"_s);
    EXPECT_EQ(gerador.ListaDeAlertas, QStringList{u"E03|CPF|Conteúdo inválido"_s});
}

TEST(TGeradorTest, GruposNivelEIdentacao)
{
    TGerador gerador;
    gerador.Opcoes.FormatoAlerta = u"%TAGNIVEL%|%TAG%"_s;
    gerador.Opcoes.IdentarXML = true;
    gerador.FIgnorarTagNivel = u"|infNFe versao|"_s;
    gerador.wGrupo(u"infNFe versao=\"4.00\""_s);
    gerador.wGrupo(u"det nItem=\"1\""_s);
    gerador.wGrupo(u"prod"_s);
    gerador.wCampo(TpcnTipoCampo::tcStr, u"I02"_s, u"cProd"_s, 1, 60, 1, QString());
    gerador.wGrupo(u"/prod"_s);
    gerador.wGrupo(u"/det"_s);
    gerador.wCampo(TpcnTipoCampo::tcStr, u"W01"_s, u"total"_s, 1, 60, 1, QString());
    gerador.wGrupo(u"/infNFe"_s);

    EXPECT_EQ(gerador.ArquivoFormatoXML,
              u"<infNFe versao=\"4.00\">\r\n"
              "   <det nItem=\"1\">\r\n"
              "      <prod>\r\n"
              "         <cProd/>\r\n"
              "      </prod>\r\n"
              "   </det>\r\n"
              "   <total/>\r\n"
              "</infNFe>\r\n"_s);
    // the det piece carries an attribute: its closing tag cuts the path before it
    EXPECT_EQ(gerador.ListaDeAlertas,
              (QStringList{u"<det nItem=\"1\"><prod>|cProd"_s, u"|total"_s}));
    EXPECT_TRUE(gerador.TagNivel().isEmpty());
    EXPECT_EQ(gerador.Opcoes.NivelIdentacao, 0);
}

TEST(TGeradorTest, FormatoDoAlertaEAlertaEmBranco)
{
    TGerador gerador;
    gerador.Opcoes.FormatoAlerta = u"%ID%/%ID% %DESCRICAO% %MSG%"_s;
    gerador.wAlerta(u"A"_s, u"t"_s, u"  Desc  "_s, u"falta"_s);
    gerador.wAlerta(u"A"_s, u"t"_s, u"Desc"_s, u"   "_s);
    EXPECT_EQ(gerador.ListaDeAlertas, QStringList{u"A/A Desc falta"_s});

    TGerador padrao;
    padrao.wGrupo(u"ide"_s);
    padrao.wCampo(TpcnTipoCampo::tcStr, u"B02"_s, u"cUF"_s, 2, 2, 1, QString(), u"Código UF"_s);
    EXPECT_EQ(padrao.ListaDeAlertas,
              QStringList{u"TAG:<ide> ID:B02/cUF(Código UF) - Nenhum valor informado."_s});
}

TEST(TGeradorTest, LayoutTXT)
{
    TGerador gerador;
    gerador.LayoutArquivoTXT = {u"<A>NFE|versao\u00A8|Id\u00A8"_s,
                                u"<B01>IDE|cUF\u00A8|cNF\u00A8"_s, u"<C01>EMIT|xNome\u00A8"_s};
    gerador.wGrupo(u"infNFe Id=\"NFe123\""_s, u"A"_s);
    gerador.wGrupo(u"ide"_s, u"B01"_s);
    gerador.wCampo(TpcnTipoCampo::tcStr, u"B02"_s, u"cUF"_s, 2, 2, 1, u"35"_s);
    gerador.wGrupo(u"/ide"_s);
    gerador.gtAjustarRegistros(u"NFe123"_s);
    EXPECT_EQ(gerador.ArquivoFormatoTXT, u"NFe||NFe123\r\nIDe|35|\r\n"_s);
}

TEST(TGeradorTest, SalvarArquivoEmCodePage1252)
{
    TPastaTemporaria pasta;
    TGerador gerador;
    gerador.wTexto(u"<a>Ação</a>"_s);
    const QString caminho = pasta.Arquivo(u"saida.xml"_s);
    ASSERT_TRUE(gerador.SalvarArquivo(caminho, TpcnFormatoGravacao::fgXML));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("<a>A\xE7\xE3o</a>\r\n"));
}

} // namespace
