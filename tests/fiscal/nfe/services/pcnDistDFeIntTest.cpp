#include "fiscal/nfe/services/pcnDistDFeInt.h"
#include "fiscal/nfe/services/pcnRetDistDFeInt.h"

#include "fiscal/nfe/component/RUDiDFeSSL.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "tests/fiscal/nfe/services/EventosDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TRelogioFixo.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pcnRetDistDFeInt;
using pcnDistDFeInt::TDistDFeInt;

namespace {

const QString nfeNamespace = u"xmlns=\"http://www.portalfiscal.inf.br/nfe\""_s;

TDistDFeInt pedidoPcnDistDFeInt()
{
    TDistDFeInt pedidoPcnDistDFeInt(u"1.01"_s, nfeNamespace, {}, u"consChNFe"_s, u"chNFe"_s, true);
    pedidoPcnDistDFeInt.tpAmb = TpcnTipoAmbiente::taHomologacao;
    pedidoPcnDistDFeInt.cUFAutor = 35;
    pedidoPcnDistDFeInt.CNPJCPF = u"07933914000154"_s;
    return pedidoPcnDistDFeInt;
}

TEST(TDistDFeIntTest, ConsultaEscolhidaPelaPrecedencia)
{
    struct Caso
    {
        const char *nome;
        QString NSU;
        QString chave;
        QString ultNSU;
        QString esperado;
    };
    const QString chave = chaveDeTeste();
    const Caso casos[] = {
        {"nsu antes da chave", u"5"_s, chave, u"9"_s,
         u"<consNSU><NSU>000000000000005</NSU></consNSU>"_s},
        {"chave", QString(), chave, u"9"_s,
         u"<consChNFe><chNFe>"_s + chave + u"</chNFe></consChNFe>"_s},
        {"ultimo nsu", QString(), QString(), u"123"_s,
         u"<distNSU><ultNSU>000000000000123</ultNSU></distNSU>"_s},
        {"ultimo nsu vazio", QString(), QString(), QString(),
         u"<distNSU><ultNSU>000000000000000</ultNSU></distNSU>"_s},
        {"ultimo nsu que nao e numero", QString(), QString(), u"abc"_s,
         u"<distNSU><ultNSU>000000000000000</ultNSU></distNSU>"_s},
        {"ultimo nsu acima de 32 bits", QString(), QString(), u"2147483648"_s,
         u"<distNSU><ultNSU>000000000000000</ultNSU></distNSU>"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TDistDFeInt p = pedidoPcnDistDFeInt();
        p.NSU = caso.NSU;
        p.Chave = caso.chave;
        p.ultNSU = caso.ultNSU;
        EXPECT_TRUE(p.GerarXML()) << p.Gerador.ListaDeAlertas.join(u'\n').toStdString();
        EXPECT_EQ(p.Gerador.ArquivoFormatoXML,
                  u"<distDFeInt "_s + nfeNamespace
                      + u" versao=\"1.01\"><tpAmb>2</tpAmb><cUFAutor>35</cUFAutor>"
                        "<CNPJ>07933914000154</CNPJ>"_s
                      + caso.esperado + u"</distDFeInt>"_s);
#ifdef TK_DOCUMENTOS_PUBLICOS
        QString erro;
        EXPECT_TRUE(TDFeSSL::Validar(p.Gerador.ArquivoFormatoXML,
                                     QStringLiteral(TK_DOCUMENTOS_PUBLICOS)
                                         + u"/nfe-schemas/PL_009_V4/distDFeInt_v1.01.xsd"_s,
                                     erro))
            << erro.toStdString();
#endif
    }
}

TEST(TDistDFeIntTest, ChaveMalFormadaEOrgaoZero)
{
    TDistDFeInt p = pedidoPcnDistDFeInt();
    p.cUFAutor = 0;
    const QString chave = chaveDeTeste().left(43) + u"0"_s;
    p.Chave = RUDiDFeUtil::ValidaChaveAcessoDFe(chave) ? chaveDeTeste().left(43) + u"1"_s : chave;
    EXPECT_FALSE(p.GerarXML());
    EXPECT_TRUE(p.Gerador.ArquivoFormatoXML.contains(u"<chNFe>"_s + p.Chave + u"</chNFe>"_s));
    EXPECT_FALSE(p.Gerador.ArquivoFormatoXML.contains(u"cUFAutor"_s));
    EXPECT_TRUE(p.Gerador.ListaDeAlertas.join(u'\n').contains(u"Chave do DFe inválida"_s));

    TRelogioFixo relogio(QDateTime(QDate(2024, 5, 31), QTime(14, 5, 9)));
    EXPECT_EQ(p.ObterNomeArquivo(), u"20240531140509-con-dist-dfe.xml"_s);
}

QString docZip(const QString &pNSU, const QString &pSchema, const QByteArray &pDocumento)
{
    return u"<docZip NSU=\""_s + pNSU + u"\" schema=\""_s + pSchema + u"\">"_s
           + RUDiDFeUtil::CodificarBase64(RUDiDFeUtil::CompactarGZip(pDocumento)) + u"</docZip>"_s;
}

QString respostaPcnDistDFeInt(const QString &pDocumentos)
{
    return u"<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
           "<tpAmb>2</tpAmb><verAplic>1.4.0</verAplic><cStat>138</cStat>"
           "<xMotivo>Documento localizado</xMotivo><dhResp>2024-03-16T10:30:05-03:00</dhResp>"
           "<ultNSU>000000000000009</ultNSU><maxNSU>000000000000020</maxNSU>"_s
           + (pDocumentos.isEmpty() ? QString()
                                    : u"<loteDistDFeInt>"_s + pDocumentos + u"</loteDistDFeInt>"_s)
           + u"</retDistDFeInt>"_s;
}

const QByteArray resumoNFe =
    "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
    "<chNFe>35240307933914000154550010000001231123456780</chNFe><CPF>11144477735</CPF>"
    "<xNome>Jos\xC3\xA9 &amp; Filhos</xNome><IE>110042490114</IE>"
    "<dhEmi>2024-03-15T09:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>1234.56</vNF>"
    "<digVal>ZGln</digVal><dhRecbto>2024-03-15T09:01:00-03:00</dhRecbto>"
    "<nProt>135240000000001</nProt><cSitNFe>3</cSitNFe></resNFe>";

const QByteArray resumoEvento =
    "<resEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><cOrgao>35</cOrgao>"
    "<CNPJ></CNPJ><CPF>11144477735</CPF>"
    "<chNFe>35240307933914000154550010000001231123456780</chNFe>"
    "<dhEvento>2024-03-16T10:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
    "<nSeqEvento>1</nSeqEvento><xEvento>Cancelamento</xEvento>"
    "<dhRecbto>2024-03-16T10:00:01-03:00</dhRecbto><nProt>135240000000002</nProt></resEvento>";

TEST(TRetDistDFeIntTest, ResumosDeDocumentoEDeEvento)
{
    TRetDistDFeInt leitor(u"NFe"_s);
    leitor.Leitor.Arquivo = respostaPcnDistDFeInt(
        docZip(u"000000000000001"_s, u"resNFe_v1.01.xsd"_s, resumoNFe)
        + docZip(u"000000000000002"_s, u"resEvento_v1.01.xsd"_s, resumoEvento));
    ASSERT_TRUE(leitor.LerXml());
    EXPECT_EQ(leitor.cStat, 138);
    EXPECT_EQ(leitor.ultNSU, u"000000000000009"_s);
    EXPECT_EQ(leitor.maxNSU, u"000000000000020"_s);
    EXPECT_EQ(leitor.dhResp, QDateTime(QDate(2024, 3, 16), QTime(10, 30, 5)));
    ASSERT_EQ(leitor.docZip.Count(), 2);
    const TdocZipCollectionItem &resumo = leitor.docZip.Items(0);
    EXPECT_EQ(resumo.schema, TSchemaDFe::schresNFe);
    EXPECT_EQ(resumo.resDFe.CNPJCPF, u"11144477735"_s);
    EXPECT_EQ(resumo.resDFe.xNome, u"José & Filhos"_s);
    EXPECT_EQ(resumo.resDFe.vNF, Currency(1234.56));
    EXPECT_EQ(resumo.resDFe.tpNF, TpcnTipoNFe::tnSaida);
    EXPECT_EQ(resumo.resDFe.cSitDFe, TSituacaoDFe::snCancelado);
    EXPECT_TRUE(resumo.XML.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><resNFe"_s));
    const TdocZipCollectionItem &evento = leitor.docZip.Items(1);
    EXPECT_EQ(evento.schema, TSchemaDFe::schresEvento);
    EXPECT_EQ(evento.resEvento.CNPJCPF, u"11144477735"_s);
    EXPECT_EQ(evento.resEvento.tpEvento, TpcnTpEvento::teCancelamento);
    EXPECT_EQ(evento.resEvento.nProt, u"135240000000002"_s);
}

TEST(TRetDistDFeIntTest, RespostasRecusadas)
{
    struct Caso
    {
        const char *nome;
        QString documentos;
        QString mensagem;
    };
    const Caso casos[] = {
        {"schema desconhecido",
         docZip(u"1"_s, u"resNFe_v1.01.xsd"_s, resumoNFe)
             + docZip(u"2"_s, u"procXYZ_v1.00.xsd"_s, resumoNFe),
         u"\"schprocXYZ\" não é um valor TSchemaDFe válido."_s},
        {"base64 invalido",
         docZip(u"1"_s, u"resNFe_v1.01.xsd"_s, resumoNFe)
             + u"<docZip NSU=\"2\" schema=\"resNFe_v1.01.xsd\">@@@@</docZip>"_s,
         u"Documento do NSU 2 não está em Base64"_s},
        {"gzip invalido",
         docZip(u"1"_s, u"resNFe_v1.01.xsd"_s, resumoNFe)
             + u"<docZip NSU=\"2\" schema=\"resNFe_v1.01.xsd\">"_s
             + RUDiDFeUtil::CodificarBase64("nao e gzip") + u"</docZip>"_s,
         u"Erro ao descompactar os dados"_s},
        {"documento grande demais",
         docZip(u"1"_s, u"resNFe_v1.01.xsd"_s, resumoNFe)
             + docZip(u"2"_s, u"resNFe_v1.01.xsd"_s, QByteArray(4096, 'x')),
         u"Dados descompactados maiores que o limite de 2048 bytes"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TRetDistDFeInt leitor(u"NFe"_s);
        leitor.TamanhoMaximoDocZip = 2048;
        leitor.Leitor.Arquivo = respostaPcnDistDFeInt(caso.documentos);
        try {
            leitor.LerXml();
            ADD_FAILURE() << "sem erro";
        } catch (const EBase &e) {
            EXPECT_EQ(e.Message(), caso.mensagem);
        }
        // the document read before stays, and so does the item being read
        ASSERT_EQ(leitor.docZip.Count(), 2);
        EXPECT_EQ(leitor.docZip.Items(0).resDFe.nProt, u"135240000000001"_s);
    }

    TRetDistDFeInt vazio(u"NFe"_s);
    vazio.Leitor.Arquivo = u"<outro/>"_s;
    EXPECT_FALSE(vazio.LerXml());
    vazio.Leitor.Arquivo = respostaPcnDistDFeInt({});
    EXPECT_TRUE(vazio.LerXml());
    EXPECT_EQ(vazio.docZip.Count(), 0);
    EXPECT_EQ(vazio.cStat, 138);
}

TEST(TRetDistDFeIntTest, CteTomaValorDaPrestacao)
{
    const QByteArray cte =
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe><infCte "
        "Id=\"CTe43120178408960000182570010000000041000000047\" versao=\"3.00\"><ide><tpNF>0</tpNF>"
        "<dEmi>2012-01-05</dEmi></ide><emit><CNPJ>78408960000182</CNPJ><xNome>Transportes</xNome>"
        "</emit><vPrest><vTPrest>350.00</vTPrest></vPrest></infCte></CTe><protCTe><infProt>"
        "<cStat>101</cStat><nProt>143120000000001</nProt></infProt></protCTe></cteProc>";
    TRetDistDFeInt leitor(u"CTe"_s);
    leitor.Leitor.Arquivo = respostaPcnDistDFeInt(docZip(u"7"_s, u"procCTe_v3.00.xsd"_s, cte));
    ASSERT_TRUE(leitor.LerXml());
    const TresDFe &r = leitor.docZip.Items(0).resDFe;
    EXPECT_EQ(leitor.docZip.Items(0).schema, TSchemaDFe::schprocCTe);
    EXPECT_EQ(r.chDFe, u"43120178408960000182570010000000041000000047"_s);
    EXPECT_EQ(r.vNF, Currency(350));
    EXPECT_EQ(r.dhEmi, QDateTime(QDate(2012, 1, 5), QTime(0, 0)));
    EXPECT_EQ(r.cSitDFe, TSituacaoDFe::snCancelado);
}

#ifdef TK_DOCUMENTOS_PUBLICOS
const QString publicosPcnDistDFeInt = QStringLiteral(TK_DOCUMENTOS_PUBLICOS);

QByteArray arquivo(const QString &pCaminho)
{
    QFile f(pCaminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The authorised public documents as the service hands them over: the reply passes its schema
// and every document reads back with its key, issuer, total and protocol.
TEST(TRetDistDFeIntTest, DocumentosPublicosLidosDeVolta)
{
    const QDir pasta(publicosPcnDistDFeInt + u"/nfe-samples/leiauteNFe"_s);
    const QStringList nomes = pasta.entryList({u"*-procNFe.xml"_s}, QDir::Files, QDir::Name);
    ASSERT_FALSE(nomes.isEmpty());
    QString documentos;
    int nsu = 0;
    for (const QString &nome : nomes)
        documentos += docZip(QString::number(++nsu).rightJustified(15, u'0'),
                             u"procNFe_v4.00.xsd"_s, arquivo(pasta.filePath(nome)));
    documentos +=
        docZip(QString::number(++nsu).rightJustified(15, u'0'), u"resNFe_v1.01.xsd"_s, resumoNFe);
    documentos += docZip(QString::number(++nsu).rightJustified(15, u'0'), u"resEvento_v1.01.xsd"_s,
                         resumoEvento);
    const QString texto = respostaPcnDistDFeInt(documentos);
    QString erro;
    EXPECT_TRUE(TDFeSSL::Validar(
        texto, publicosPcnDistDFeInt + u"/nfe-schemas/PL_009_V4/retDistDFeInt_v1.01.xsd"_s, erro))
        << erro.toStdString();

    TRetDistDFeInt leitor(u"NFe"_s);
    leitor.Leitor.Arquivo = texto;
    ASSERT_TRUE(leitor.LerXml());
    ASSERT_EQ(leitor.docZip.Count(), nomes.size() + 2);
    const TresDFe &primeiro = leitor.docZip.Items(0).resDFe;
    EXPECT_EQ(primeiro.chDFe, u"41170706117473000150550010000463202612756525"_s);
    EXPECT_EQ(primeiro.CNPJCPF, u"06117473000150"_s);
    EXPECT_EQ(primeiro.xNome, u"UNIMAKE SOLUCOES CORPORATIVAS LTDA"_s);
    EXPECT_EQ(primeiro.vNF, Currency(84.90));
    EXPECT_EQ(primeiro.nProt, u"141170000487910"_s);
    EXPECT_EQ(primeiro.dhEmi, QDateTime(QDate(2017, 7, 12), QTime(9, 45, 50)));
    EXPECT_EQ(primeiro.cSitDFe, TSituacaoDFe::snAutorizado);
    for (int i = 0; i < nomes.size(); ++i) {
        const TdocZipCollectionItem &item = leitor.docZip.Items(i);
        EXPECT_EQ(item.schema, TSchemaDFe::schprocNFe);
        EXPECT_TRUE(nomes.at(i).startsWith(item.resDFe.chDFe)) << nomes.at(i).toStdString();
        EXPECT_TRUE(item.XML.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc"_s));
        EXPECT_TRUE(item.XML.endsWith(u"</nfeProc>"_s));
    }
}
#endif

} // namespace
