#include "fiscal/nfe/model/pcnProcNFe.h"
#include "fiscal/nfe/model/pcnSignature.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TProcNFeTest, SemUmDosTextosAlertaENaoEscreve)
{
    TProcNFe proc;
    proc.Versao = u"4.00"_s;
    proc.Gerador.ArquivoFormatoXML = u"anterior"_s;
    proc.XML_NFe = u"<NFe xmlns=\"x\"></NFe>"_s;
    EXPECT_FALSE(proc.GerarXML());
    EXPECT_EQ(proc.Gerador.ArquivoFormatoXML, u"anterior"_s);
    EXPECT_EQ(proc.Gerador.ListaDeAlertas.size(), 1);
}

TEST(TProcNFeTest, ProtocoloDasPropriedades)
{
    TProcNFe proc;
    proc.PathNFe = u"/caminho/que/nao/existe.xml"_s;
    EXPECT_FALSE(proc.GerarXML());
    EXPECT_TRUE(proc.Gerador.ListaDeAlertas.join(u'\n').contains(u"Arquivo não encontrado"_s));

    TProcNFe copia;
    proc.nProt = u"135190000000001"_s;
    proc.xMotivo = u"Autorizado"_s;
    copia.Assign(proc);
    EXPECT_EQ(copia.nProt, proc.nProt);
    EXPECT_EQ(copia.PathNFe, proc.PathNFe);
    EXPECT_TRUE(copia.Gerador.ListaDeAlertas.isEmpty());
}

TEST(TSignatureTest, EsqueletoVazioECertificadoLongo)
{
    TSignature assinatura;
    assinatura.URI = u"#NFe35190500000000000000550010000000091000000001"_s;
    EXPECT_TRUE(assinatura.GerarXML());
    EXPECT_EQ(assinatura.Gerador.ArquivoFormatoXML,
              u"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
              "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
              "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
              "<Reference URI=\"#NFe35190500000000000000550010000000091000000001\"><Transforms>"
              "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
              "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
              "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
              "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
              "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo>"
              "</Signature>"_s);

    // a real certificate is far longer than 999 characters: written whole, without an alert
    assinatura.X509Certificate = QString(2400, u'M');
    EXPECT_TRUE(assinatura.GerarXML());
    EXPECT_TRUE(assinatura.Gerador.ArquivoFormatoXML.contains(
        u"<X509Certificate>"_s + QString(2400, u'M') + u"</X509Certificate>"_s));

    TSignature copia;
    copia.Assign(assinatura);
    assinatura.Clear();
    EXPECT_EQ(copia.X509Certificate.size(), 2400);
    EXPECT_TRUE(assinatura.X509Certificate.isEmpty());
}
