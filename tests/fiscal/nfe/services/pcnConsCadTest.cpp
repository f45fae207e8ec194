#include "fiscal/nfe/services/pcnConsCad.h"

#include "fiscal/nfe/component/RUDiDFeSSL.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pcnConsCad;

namespace {

TEST(TConsCadTest, UmaIdentificacaoEscapada)
{
    struct Caso
    {
        const char *nome;
        QString IE;
        QString CNPJ;
        QString CPF;
        QString esperado;
    };
    const Caso casos[] = {
        {"ie antes do cnpj", u"110042490114"_s, u"07933914000154"_s, QString(),
         u"<IE>110042490114</IE>"_s},
        {"cnpj", QString(), u"07933914000154"_s, u"11144477735"_s,
         u"<CNPJ>07933914000154</CNPJ>"_s},
        {"nenhum", QString(), QString(), QString(), u"<CPF></CPF>"_s},
        {"texto com marcacao", u"1<2>&\""_s, QString(), QString(),
         u"<IE>1&lt;2&gt;&amp;&quot;</IE>"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TConsCad pedido;
        pedido.UF = u"SP"_s;
        pedido.Versao = u"2.00"_s;
        pedido.IE = caso.IE;
        pedido.CNPJ = caso.CNPJ;
        pedido.CPF = caso.CPF;
        EXPECT_EQ(pedido.GerarXML(),
                  u"<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
                  "<xServ>CONS-CAD</xServ><UF>SP</UF>"_s
                      + caso.esperado + u"</infCons></ConsCad>"_s);
    }
#ifdef TK_DOCUMENTOS_PUBLICOS
    TConsCad pedido;
    pedido.UF = u"SP"_s;
    pedido.Versao = u"2.00"_s;
    pedido.CNPJ = u"07933914000154"_s;
    QString erro;
    EXPECT_TRUE(TDFeSSL::Validar(pedido.GerarXML(),
                                 QStringLiteral(TK_DOCUMENTOS_PUBLICOS)
                                     + u"/nfe-schemas/PL_009_V4/consCad_v2.00.xsd"_s,
                                 erro))
        << erro.toStdString();
#endif
}

TEST(TRetConsCadTest, ContribuintesComEnderecoEZerosDeVolta)
{
    TRetConsCad resposta;
    resposta.XmlRetorno =
        u"<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
        "<verAplic>SP-CAD</verAplic><cStat>111</cStat><xMotivo>Consulta cadastro com uma "
        "ocorrencia</xMotivo><UF>SP</UF><CNPJ>7933914000154</CNPJ><dhCons>2024-03-16T10:00:00-03:00"
        "</dhCons><cUF>35</cUF>"
        "<infCad><IE>110042490114</IE><CNPJ>7933914000154</CNPJ><UF>SP</UF><cSit>1</cSit>"
        "<indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe><xNome>EMPRESA &amp; CIA</xNome>"
        "<CNAE>4751201</CNAE><dIniAtiv>2001-05-02</dIniAtiv><ender><xLgr>RUA A</xLgr><nro>10</nro>"
        "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>01001000</CEP></ender></infCad>"
        "<infCad><IE>110042490115</IE><CPF>11144477735</CPF><UF>SP</UF><cSit>0</cSit></infCad>"
        "<infCad><IE>110042490116</IE><CNPJ>11222333000181</CNPJ><UF>SP</UF></infCad>"
        "</infCons></retConsCad>"_s;
    ASSERT_TRUE(resposta.LerXML());
    EXPECT_EQ(resposta.cStat, 111);
    EXPECT_EQ(resposta.CNPJ, u"07933914000154"_s);
    EXPECT_EQ(resposta.cUF, 35);
    ASSERT_EQ(resposta.InfCad.Count(), 3);
    const TInfCadCollectionItem &primeiro = resposta.InfCad.Items(0);
    EXPECT_EQ(primeiro.CNPJ, u"07933914000154"_s);
    EXPECT_EQ(primeiro.xNome, u"EMPRESA & CIA"_s);
    EXPECT_EQ(primeiro.CNAE, 4751201);
    EXPECT_EQ(primeiro.dIniAtiv.date(), QDate(2001, 5, 2));
    EXPECT_EQ(primeiro.cMun, 3550308);
    EXPECT_EQ(primeiro.xLgr, u"RUA A"_s);
    EXPECT_EQ(resposta.InfCad.Items(1).CPF, u"11144477735"_s);
    EXPECT_TRUE(resposta.InfCad.Items(1).xLgr.isEmpty());
    EXPECT_EQ(resposta.InfCad.Items(2).CNPJ, u"11222333000181"_s);

    TRetConsCad semConsulta;
    semConsulta.XmlRetorno = u"<retConsCad versao=\"2.00\"/>"_s;
    EXPECT_TRUE(semConsulta.LerXML());
    EXPECT_EQ(semConsulta.versao, u"2.00"_s);
    EXPECT_EQ(semConsulta.cStat, 0);
    TRetConsCad vazia;
    EXPECT_FALSE(vazia.LerXML());
}

} // namespace
