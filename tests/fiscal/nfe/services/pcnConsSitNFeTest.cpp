#include "fiscal/nfe/services/pcnConsSitNFe.h"

#include "fiscal/nfe/component/RUDiDFeSSL.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pcnConsSitNFe;

namespace {

const QString chavePcnConsSitNFe = u"41170706117473000150550010000463202612756525"_s;

QString respostaPcnConsSitNFe(int pStat, const QString &pCorpo)
{
    return u"<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
           "<tpAmb>2</tpAmb><verAplic>PR-v4_0_1</verAplic><cStat>"_s
           + QString::number(pStat)
           + u"</cStat><xMotivo>Motivo</xMotivo><cUF>41</cUF>"
             "<dhRecbto>2017-07-12T10:05:00-03:00</dhRecbto><chNFe>"_s
           + chavePcnConsSitNFe + u"</chNFe>"_s + pCorpo + u"</retConsSitNFe>"_s;
}

const QString protocolo =
    u"<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb>"
    "<verAplic>PR-v4_0_1</verAplic><chNFe>"_s
    + chavePcnConsSitNFe
    + u"</chNFe><dhRecbto>2017-07-12T10:03:59-03:00</dhRecbto>"
      "<nProt>141170000487910</nProt><digVal>+GzukUqyGg3ksWFUU/e6HsguR0A=</digVal>"
      "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
      "</infProt></protNFe>"_s;

TEST(TConsSitNFeTest, PedidoEmUmaLinha)
{
    TConsSitNFe pedido;
    pedido.tpAmb = TpcnTipoAmbiente::taHomologacao;
    pedido.chNFe = u"NFe"_s + chavePcnConsSitNFe;
    pedido.Versao = u"4.00"_s;
    EXPECT_EQ(pedido.GerarXML(),
              u"<consSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
              "</tpAmb><xServ>CONSULTAR</xServ><chNFe>NFe"_s
                  + chavePcnConsSitNFe + u"</chNFe></consSitNFe>"_s);
    EXPECT_EQ(pedido.ObterNomeArquivo(), chavePcnConsSitNFe + u"-ped-sit.xml"_s);
}

TEST(TRetConsSitNFeTest, SituacoesAutorizadaCanceladaEInexistente)
{
    TRetConsSitNFe autorizada(u"4.00"_s);
    autorizada.XmlRetorno = respostaPcnConsSitNFe(100, protocolo);
    ASSERT_TRUE(autorizada.LerXml());
    EXPECT_EQ(autorizada.protNFe.nProt, u"141170000487910"_s);
    EXPECT_EQ(autorizada.protNFe.chDFe, chavePcnConsSitNFe);
    EXPECT_EQ(autorizada.protNFe.cStat, 100);
    EXPECT_TRUE(autorizada.XMLprotNFe.startsWith(u"<protNFe"_s));
    EXPECT_EQ(autorizada.retCancNFe.cStat, 0);

    TRetConsSitNFe cancelada(u"4.00"_s);
    cancelada.XmlRetorno = respostaPcnConsSitNFe(
        101, protocolo
                 + u"<infCanc><tpAmb>2</tpAmb><cStat>101</cStat><xMotivo>Cancelamento</xMotivo>"
                   "<chNFe>"_s
                 + chavePcnConsSitNFe + u"</chNFe><nProt>141170000499999</nProt></infCanc>"_s
                 + u"<procEventoNFe versao=\"1.00\"><evento><infEvento Id=\"A\"><tpEvento>110111"
                   "</tpEvento></infEvento></evento><retEvento><infEvento><cStat>135</cStat>"
                   "</infEvento></retEvento></procEventoNFe><procEventoNFe versao=\"1.00\"><evento>"
                   "<infEvento Id=\"B\"><tpEvento>110110</tpEvento></infEvento></evento>"
                   "</procEventoNFe>"_s);
    ASSERT_TRUE(cancelada.LerXml());
    EXPECT_EQ(cancelada.retCancNFe.cStat, 101);
    EXPECT_EQ(cancelada.retCancNFe.nProt, u"141170000499999"_s);
    ASSERT_EQ(cancelada.procEventoNFe->Count(), 2);
    EXPECT_EQ(cancelada.procEventoNFe->Items(0).RetEventoNFe.InfEvento.id, u"A"_s);
    EXPECT_EQ(cancelada.procEventoNFe->Items(0).RetEventoNFe.retEvento.Items(0).RetInfEvento.cStat,
              135);
    EXPECT_EQ(cancelada.procEventoNFe->Items(1).RetEventoNFe.InfEvento.tpEvento,
              TpcnTpEvento::teCCe);

    TRetConsSitNFe inexistente(u"4.00"_s);
    inexistente.XmlRetorno = respostaPcnConsSitNFe(217, protocolo);
    ASSERT_TRUE(inexistente.LerXml());
    EXPECT_EQ(inexistente.cStat, 217);
    EXPECT_TRUE(inexistente.protNFe.nProt.isEmpty());
    EXPECT_TRUE(inexistente.XMLprotNFe.isEmpty());
    EXPECT_EQ(inexistente.retCancNFe.cStat, 0);

    TRetConsSitNFe quebrada(u"4.00"_s);
    EXPECT_FALSE(quebrada.LerXml());
    quebrada.XmlRetorno = u"<retConsSitNFe><cStat>100"_s;
    EXPECT_FALSE(quebrada.LerXml());
}

#ifdef TK_DOCUMENTOS_PUBLICOS
const QString publicosPcnConsSitNFe = QStringLiteral(TK_DOCUMENTOS_PUBLICOS);

// A public authorised NF-e (the one that still carries its signature) taken apart and wrapped
// again: from the texts, and from its file with the situation reply, the wrapper passes the
// official schema.
TEST(TProcDFeTest, WrapperPassaNoSchema)
{
    QFile arquivo(
        publicosPcnConsSitNFe
        + u"/nfe-samples/leiauteNFe/41170706117473000150550010000463202612756525-procNFe.xml"_s);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString original = QString::fromUtf8(arquivo.readAll());
    const QString nfe =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s
        + original.mid(original.indexOf(u"<NFe "_s),
                       original.indexOf(u"</NFe>"_s) + 6 - original.indexOf(u"<NFe "_s));
    const QString schema = publicosPcnConsSitNFe + u"/nfe-schemas/PL_009_V4/procNFe_v4.00.xsd"_s;
    const QString nameSpace = u"xmlns=\"http://www.portalfiscal.inf.br/nfe\""_s;

    pcnProcDFe::TProcDFe textos(u"4.00"_s, nameSpace, u"nfeProc"_s, u"NFe"_s);
    textos.XML_DFe = nfe;
    textos.XML_prot = protocolo;
    const QString proc = textos.GerarXML();
    EXPECT_TRUE(proc.startsWith(u"<nfeProc "_s + nameSpace + u" versao=\"4.00\"><NFe xmlns"_s));
    EXPECT_FALSE(proc.contains(u"<?xml"_s));
    QString erro;
    EXPECT_TRUE(TDFeSSL::Validar(proc, schema, erro)) << erro.toStdString();

    TPastaTemporaria pasta;
    pcnProcDFe::TProcDFe arquivos(u"4.00"_s, nameSpace, u"nfeProc"_s, u"NFe"_s);
    arquivos.PathDFe = pasta.Escreve(u"nfe.xml"_s, nfe.toUtf8());
    arquivos.PathRetConsSitDFe =
        pasta.Escreve(u"sit.xml"_s, respostaPcnConsSitNFe(100, protocolo).toUtf8());
    const QString deArquivos = arquivos.GerarXML();
    EXPECT_EQ(arquivos.chDFe, chavePcnConsSitNFe);
    EXPECT_EQ(arquivos.nProt, u"141170000487910"_s);
    EXPECT_TRUE(deArquivos.contains(u"<infProt Id=\"ID141170000487910\">"_s));
    EXPECT_TRUE(TDFeSSL::Validar(deArquivos, schema, erro)) << erro.toStdString();

    pcnProcDFe::TProcDFe semArquivo(u"4.00"_s, nameSpace, u"nfeProc"_s, u"NFe"_s);
    semArquivo.PathDFe = pasta.Arquivo(u"falta.xml"_s);
    try {
        semArquivo.GerarXML();
        ADD_FAILURE();
    } catch (const EBase &e) {
        EXPECT_EQ(e.Message(), u"Arquivo não encontrado"_s);
    }
}
#endif

} // namespace
