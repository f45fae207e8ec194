#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pcnEventoNFe;
using pcnRetEnvEventoNFe::TRetEventoNFe;

namespace {

const QString chavePcnRetEnvEventoNFe = u"35240307933914000154550010000001231123456780"_s;

QString retEvento(const QString &pDestinatario, const QString &pPendentes, const QString &pProt)
{
    return u"<retEvento versao=\"1.00\"><infEvento Id=\"ID"_s + pProt
           + u"\"><tpAmb>2</tpAmb><verAplic>SP_EVENTOS</verAplic><cOrgao>35</cOrgao>"
             "<cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chNFe>"_s
           + chavePcnRetEnvEventoNFe
           + u"</chNFe><tpEvento>110111</tpEvento><xEvento>Cancelamento</xEvento>"
             "<nSeqEvento>1</nSeqEvento>"_s
           + pDestinatario + u"<dhRegEvento>2024-03-16T10:31:00-03:00</dhRegEvento><nProt>"_s
           + pProt + u"</nProt>"_s + pPendentes + u"</infEvento></retEvento>"_s;
}

const QString infCancelamento =
    u"<infEvento Id=\"ID1101113524030793391400015455001000000123112345678001\">"
    "<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>07933914000154</CNPJ><chNFe>"_s
    + chavePcnRetEnvEventoNFe
    + u"</chNFe><dhEvento>2024-03-16T10:30:05-03:00</dhEvento><tpEvento>110111</tpEvento>"
      "<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
      "<descEvento>Cancelamento</descEvento><nProt>135240000012345</nProt>"
      "<xJust>Pedido cancelado pelo cliente</xJust></detEvento></infEvento>"_s;

const QString assinatura =
    u"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference "
    "URI=\"#ID1\"><DigestValue>ZGln</DigestValue></Reference></SignedInfo>"
    "<SignatureValue>c2ln</SignatureValue><KeyInfo><X509Data><X509Certificate>Y2Vy"
    "</X509Certificate></X509Data></KeyInfo></Signature>"_s;

TEST(TRetEventoNFeTest, RespostaDoLoteComDoisEventos)
{
    TRetEventoNFe leitor;
    leitor.XmlRetorno =
        u"<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
        "<idLote>42</idLote><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao>"
        "<cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo>"_s
        + retEvento(u"<CNPJDest>07933914000154</CNPJDest>"_s,
                    u"<chNFePend>"_s + chavePcnRetEnvEventoNFe + u"</chNFePend><chNFePend>"_s
                        + chavePcnRetEnvEventoNFe.left(43) + u"1</chNFePend>"_s,
                    u"135240000000001"_s)
        + retEvento(u"<CPFDest>11144477735</CPFDest><emailDest>a@b.com</emailDest>"_s, {},
                    u"135240000000002"_s)
        + u"</retEnvEvento>"_s;
    ASSERT_TRUE(leitor.LerXml());
    EXPECT_EQ(leitor.versao, u"1.00"_s);
    EXPECT_EQ(leitor.idLote, 42);
    EXPECT_EQ(leitor.cStat, 128);
    EXPECT_EQ(leitor.tpAmb, TpcnTipoAmbiente::taHomologacao);
    ASSERT_EQ(leitor.retEvento.Count(), 2);
    const TRetInfEvento &primeiro = leitor.retEvento.Items(0).RetInfEvento;
    const TRetInfEvento &segundo = leitor.retEvento.Items(1).RetInfEvento;
    EXPECT_EQ(primeiro.nProt, u"135240000000001"_s);
    EXPECT_EQ(primeiro.CNPJDest, u"07933914000154"_s);
    EXPECT_EQ(primeiro.tpEvento, TpcnTpEvento::teCancelamento);
    EXPECT_EQ(primeiro.dhRegEvento, QDateTime(QDate(2024, 3, 16), QTime(10, 31)));
    ASSERT_EQ(primeiro.chNFePend.Count(), 2);
    EXPECT_EQ(primeiro.chNFePend.Items(1).ChavePend, chavePcnRetEnvEventoNFe.left(43) + u"1"_s);
    EXPECT_TRUE(primeiro.XML.startsWith("<infEvento"));
    EXPECT_TRUE(primeiro.XML.contains("135240000000001"));
    EXPECT_EQ(segundo.CNPJDest, u"11144477735"_s);
    EXPECT_EQ(segundo.emailDest, u"a@b.com"_s);
    EXPECT_EQ(segundo.chNFePend.Count(), 0);
    EXPECT_TRUE(segundo.XML.contains("135240000000002"));
}

TEST(TRetEventoNFeTest, EventoComRespostaEEventoAssinado)
{
    TRetEventoNFe proc;
    proc.XmlRetorno = u"<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                      "versao=\"1.00\"><evento versao=\"1.00\">"_s
                      + infCancelamento + assinatura + u"</evento>"_s
                      + retEvento({}, {}, u"135240000000009"_s) + u"</procEventoNFe>"_s;
    ASSERT_TRUE(proc.LerXml());
    EXPECT_EQ(proc.InfEvento.id, u"ID1101113524030793391400015455001000000123112345678001"_s);
    EXPECT_EQ(proc.InfEvento.CNPJ, u"07933914000154"_s);
    EXPECT_EQ(proc.InfEvento.dhEvento, QDateTime(QDate(2024, 3, 16), QTime(10, 30, 5)));
    EXPECT_EQ(proc.InfEvento.detEvento.xJust, u"Pedido cancelado pelo cliente"_s);
    ASSERT_EQ(proc.retEvento.Count(), 1);
    EXPECT_EQ(proc.retEvento.Items(0).RetInfEvento.nProt, u"135240000000009"_s);
    EXPECT_TRUE(proc.signature.URI.isEmpty()); // it lies inside evento

    TRetEventoNFe evento;
    evento.XmlRetorno = u"<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"_s
                        + infCancelamento + assinatura + u"</evento>"_s;
    ASSERT_TRUE(evento.LerXml());
    EXPECT_EQ(evento.InfEvento.tpEvento, TpcnTpEvento::teCancelamento);
    EXPECT_EQ(evento.signature.URI, u"#ID1"_s);
    EXPECT_EQ(evento.signature.SignatureValue, u"c2ln"_s);
}

TEST(TRetEventoNFeTest, DetalhesDeEpecECartaDeCorrecao)
{
    TRetEventoNFe epec;
    epec.XmlRetorno =
        u"<evento><infEvento Id=\"X\"><tpEvento>110140</tpEvento><detEvento versao=\"1.00\">"
        "<tpNF>1</tpNF><tpAutor>1</tpAutor><dest><UF>RJ</UF><CPF>11144477735</CPF>"
        "<vNF>100.00</vNF><vST>5.00</vST></dest></detEvento></infEvento></evento>"_s;
    ASSERT_TRUE(epec.LerXml());
    const TDetEvento &d = epec.InfEvento.detEvento;
    EXPECT_EQ(d.tpNF, TpcnTipoNFe::tnSaida);
    EXPECT_EQ(d.dest.CNPJCPF, u"11144477735"_s);
    EXPECT_EQ(d.vNF, Currency(100));
    EXPECT_EQ(d.vST, Currency(5));

    TRetEventoNFe cce;
    cce.XmlRetorno = u"<evento><infEvento Id=\"X\"><tpEvento>110110</tpEvento>"
                     "<detEvento><xCorrecao>Texto da correcao</xCorrecao></detEvento>"
                     "</infEvento></evento>"_s;
    ASSERT_TRUE(cce.LerXml());
    EXPECT_EQ(cce.InfEvento.detEvento.xCondUso(), CondicaoUsoCCe());
}

TEST(TRetEventoNFeTest, TextosVaziosQuebradosEOutrasRaizes)
{
    struct Caso
    {
        QString texto;
        bool resultado;
    };
    const Caso casos[] = {
        {QString(), false},
        {u"<retEnvEvento><cStat>1"_s, false},
        {u"<envEvento versao=\"1.00\"><idLote>1</idLote></envEvento>"_s, false},
        {u"<nfeProc><cStat>100</cStat></nfeProc>"_s, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        TRetEventoNFe leitor;
        leitor.XmlRetorno = caso.texto;
        EXPECT_EQ(leitor.LerXml(), caso.resultado);
        EXPECT_EQ(leitor.cStat, 0);
        EXPECT_EQ(leitor.retEvento.Count(), 0);
    }
}

} // namespace
