#include "fiscal/nfe/model/pcnProcNFe.h"
#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/model/pcnSignature.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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

namespace {

QString gravaTemporario(QTemporaryDir &pPasta, const QString &pNome, const QString &pTexto)
{
    const QString caminho = pPasta.filePath(pNome);
    QFile arquivo(caminho);
    EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(pTexto.toUtf8());
    return caminho;
}

const QString nfeAssinada =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
    "<infNFe Id=\"NFe35190500000000000000550010000000091000000001\" versao=\"4.00\"/></NFe>"_s;

} // namespace

TEST(TProcNFeTest, ProtocoloMontadoDasPropriedadesComOFusoDaUF)
{
    QTemporaryDir pasta;
    struct Caso
    {
        const char *nome;
        QString versao;
        QString verAplic;
        QString dhRecbto;
    };
    const Caso casos[] = {
        {"SV usa a UF da chave", u"4.00"_s, u"SVRS202305"_s, u"2024-01-31T14:05:09-03:00"_s},
        {"UF do aplicativo", u"4.00"_s, u"AM_1.0"_s, u"2024-01-31T14:05:09-04:00"_s},
        {"2.00 sem fuso", u"2.00"_s, u"SP_1.0"_s, u"2024-01-31T14:05:09"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TProcNFe proc;
        proc.PathNFe = gravaTemporario(pasta, u"nfe.xml"_s, nfeAssinada);
        proc.Versao = c.versao;
        proc.verAplic = c.verAplic;
        proc.tpAmb = TpcnTipoAmbiente::taHomologacao;
        proc.nProt = u"135240000000001"_s;
        proc.dhRecbto = QDateTime(QDate(2024, 1, 31), QTime(14, 5, 9));
        proc.cStat = 100;
        ASSERT_TRUE(proc.GerarXML()) << proc.Gerador.ListaDeAlertas.join(u'\n').toStdString();
        EXPECT_EQ(proc.chNFe, u"35190500000000000000550010000000091000000001"_s);
        EXPECT_EQ(proc.XML_prot,
                  u"<protNFe versao=\""_s + c.versao
                      + u"\"><infProt Id=\"ID135240000000001\"><tpAmb>2</tpAmb><verAplic>"_s
                      + c.verAplic
                      + u"</verAplic><chNFe>35190500000000000000550010000000091000000001</chNFe>"
                        "<dhRecbto>"_s
                      + c.dhRecbto
                      + u"</dhRecbto><nProt>135240000000001</nProt><digVal></digVal>"
                        "<cStat>100</cStat><xMotivo></xMotivo><cMsg>0</cMsg><xMsg></xMsg>"
                        "</infProt></protNFe>"_s);
        EXPECT_TRUE(proc.Gerador.ArquivoFormatoXML.endsWith(proc.XML_prot + u"</nfeProc>"_s));
    }
}

TEST(TProcNFeTest, ConsultaDeNotaCanceladaUsaOGrupoDoCancelamento)
{
    QTemporaryDir pasta;
    TProcNFe proc;
    proc.Versao = u"4.00"_s;
    proc.PathNFe = gravaTemporario(pasta, u"nfe.xml"_s, nfeAssinada);
    proc.PathRetConsSitNFe = gravaTemporario(
        pasta, u"sit.xml"_s,
        u"<retConsSitNFe><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101</cStat>"
        "<xMotivo>Cancelada</xMotivo><chNFe>35190500000000000000550010000000091000000001</chNFe>"
        "<protNFe><infProt><dhRecbto>2019-01-01T00:00:00</dhRecbto><nProt>1</nProt></infProt></protNFe>"
        "<retCancNFe><infCanc><dhRecbto>2019-02-02T00:00:00</dhRecbto><nProt>2</nProt></infCanc>"
        "</retCancNFe></retConsSitNFe>"_s);
    ASSERT_TRUE(proc.GerarXML()) << proc.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_TRUE(proc.XML_prot.startsWith(u"<protNFe versao=\"4.00\"><infProt Id=\"ID2\"><tpAmb>2</tpAmb>"_s));
    EXPECT_TRUE(proc.XML_prot.contains(u"<dhRecbto>2019-02-02T00:00:00</dhRecbto><nProt>2</nProt>"_s));
    EXPECT_TRUE(proc.XML_prot.contains(u"<cMsg></cMsg><xMsg></xMsg></infProt></protNFe>"_s));
}

TEST(TSignatureTest, IdentadoCadaElementoNaSuaProfundidade)
{
    TSignature assinatura;
    assinatura.URI = u"#NFe1"_s;
    assinatura.Gerador.Opcoes.IdentarXML = true;
    ASSERT_TRUE(assinatura.GerarXML());
    const QStringList linhas =
        assinatura.Gerador.ArquivoFormatoXML.split(u"\r\n"_s, Qt::SkipEmptyParts);
    const QList<int> profundidades = {0, 1, 2, 2, 2, 3, 4, 4, 3, 3, 3, 2, 1, 1, 1, 2, 3, 2, 1, 0};
    ASSERT_EQ(linhas.size(), profundidades.size());
    for (int i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(linhas.at(i).toStdString());
        const QString &linha = linhas.at(i);
        EXPECT_EQ(linha.size() - linha.trimmed().size(), 3 * profundidades.at(i));
    }
}

namespace {

TEST(TSignatureTest, LeituraDoElementoSignature)
{
    const TRUDiXmlDocument documento(
        u"<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\"/>"
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
        "<Reference URI=\"#NFe1\"><DigestValue>ZGlnZXN0</DigestValue></Reference></SignedInfo>"
        "<SignatureValue>YXNzaW5h</SignatureValue><KeyInfo><X509Data>"
        "<X509Certificate>Y2VydA==</X509Certificate></X509Data></KeyInfo></Signature></NFe>"_s);
    TSignature assinatura;
    ASSERT_TRUE(LerSignature(documento.Raiz(), assinatura));
    EXPECT_EQ(assinatura.URI, u"#NFe1"_s);
    EXPECT_EQ(assinatura.DigestValue, u"ZGlnZXN0"_s);
    EXPECT_EQ(assinatura.SignatureValue, u"YXNzaW5h"_s);
    EXPECT_EQ(assinatura.X509Certificate, u"Y2VydA=="_s);

    EXPECT_FALSE(LerSignature(documento.Raiz().Filho(u"infNFe"_s), assinatura));
    EXPECT_TRUE(assinatura.URI.isEmpty());
}

} // namespace
