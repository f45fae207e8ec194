#include "fiscal/nfe/writer/pcnNFeW.h"

#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/component/RUDiDFeSSL.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/model/RUDiNFe.Classes.h"
#include "fiscal/nfe/reader/pcnNFeR.h"
#include "tests/fiscal/nfe/NotaDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/TAutoridadeTeste.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pcnConversao;
using namespace pcnConversaoNFe;

namespace {

struct TEscrita
{
    QString xml;
    QStringList alertas;
};

TEscrita escreve(TNFe &pNFe, const std::function<void(TNFeW &)> &pAjuste = {})
{
    TNFeW escritor(pNFe);
    escritor.TimeZoneModo = TTimeZoneModoDeteccao::tzPCN;
    if (pAjuste)
        pAjuste(escritor);
    escritor.GerarXml();
    return {escritor.Gerador.ArquivoFormatoXML, escritor.Gerador.ListaDeAlertas};
}

QString conteudo(const QString &pXml, const QString &pTag)
{
    const qsizetype inicio = pXml.indexOf(u'<' + pTag + u'>');
    if (inicio < 0)
        return u"<ausente>"_s;
    const qsizetype fim = pXml.indexOf(u"</"_s + pTag + u'>', inicio);
    return pXml.mid(inicio + pTag.size() + 2, fim - inicio - pTag.size() - 2);
}

TEST(TNFeWTest, ChaveDosCamposEEmitidaNoDocumento)
{
    TNFe nfe = notaDeTeste();
    nfe.Ide.cNF = 0; // drawn by the run
    const TEscrita escrita = escreve(nfe);
    EXPECT_TRUE(escrita.alertas.isEmpty()) << escrita.alertas.join(u'\n').toStdString();
    const QString chave = nfe.infNFe.ID.mid(3);
    ASSERT_EQ(chave.size(), 44);
    EXPECT_TRUE(chave.startsWith(u"35240307933914000154550010000001231"_s)) << chave.toStdString();
    EXPECT_TRUE(RUDiDFeUtil::ValidaChaveAcessoDFe(chave));
    EXPECT_TRUE(RUDiDFeUtil::CodigoNumericoAceito(nfe.Ide.cNF, 123, 8));
    EXPECT_EQ(nfe.Ide.cDV, RUDiDFeUtil::DigitoDaChave(chave));
    EXPECT_EQ(conteudo(escrita.xml, u"cNF"_s), QString::number(nfe.Ide.cNF).rightJustified(8, u'0'));
    EXPECT_EQ(conteudo(escrita.xml, u"cDV"_s), QString::number(nfe.Ide.cDV));
    EXPECT_EQ(conteudo(escrita.xml, u"dhEmi"_s), u"2024-03-15T10:30:00-03:00"_s);

    // a second run keeps the drawn code
    const int sorteado = nfe.Ide.cNF;
    escreve(nfe);
    EXPECT_EQ(nfe.Ide.cNF, sorteado);
    TNFeW escritor(nfe);
    EXPECT_EQ(escritor.ObterNomeArquivo(), chave + u"-nfe.xml"_s);
}

TEST(TNFeWTest, FormatosDeNumeroPorVersao)
{
    struct Caso { double versao; const char *pICMS; const char *vUnCom; };
    constexpr Caso casos[] = {{4.00, "18.0000", "50.0000000000"},
                              {3.10, "18.0000", "50.0000000000"},
                              {3.00, "18.00", "50.0000000000"},
                              {1.10, "18.00", "50.0000"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.versao);
        TNFe nfe = notaDeTeste();
        nfe.infNFe.Versao = caso.versao;
        const TEscrita escrita = escreve(nfe);
        EXPECT_EQ(conteudo(escrita.xml, u"pICMS"_s), QString::fromLatin1(caso.pICMS));
        EXPECT_EQ(conteudo(escrita.xml, u"vUnCom"_s), QString::fromLatin1(caso.vUnCom));
        EXPECT_TRUE(escrita.xml.contains(u"<infNFe versao=\""_s
                                         + QString::number(caso.versao, 'f', 2) + u'"'));
    }
}

TEST(TNFeWTest, ProtocoloEQRCode)
{
    TNFe nfe = notaDeTeste();
    nfe.procNFe.nProt = u"135240000000001"_s;
    nfe.procNFe.tpAmb = TpcnTipoAmbiente::taHomologacao;
    nfe.procNFe.cStat = 100;
    nfe.procNFe.xMotivo = u"Autorizado o uso da NF-e"_s;
    nfe.procNFe.dhRecbto = QDateTime(QDate(2024, 3, 15), QTime(10, 31, 2));
    nfe.infNFeSupl.qrCode = u"https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p="_s + QString(60, u'1');
    nfe.infNFeSupl.urlChave = u"https://www.nfce.fazenda.sp.gov.br/consulta"_s;
    const TEscrita escrita = escreve(nfe);
    EXPECT_TRUE(escrita.xml.startsWith(u"<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe xmlns"_s));
    EXPECT_TRUE(escrita.xml.endsWith(
        u"</NFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic></verAplic><chNFe>"
        "</chNFe><dhRecbto>2024-03-15T10:31:02-03:00</dhRecbto><nProt>135240000000001</nProt>"
        "<digVal></digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
        "</infProt></protNFe></nfeProc>"_s))
        << escrita.xml.right(400).toStdString();
    EXPECT_TRUE(escrita.xml.contains(u"<qrCode>https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p="_s));

    nfe.infNFeSupl.qrCode = QString(120, u'x');
    nfe.procNFe.cMsg = 7;
    const TEscrita cdata = escreve(nfe);
    EXPECT_TRUE(cdata.xml.contains(u"<qrCode><![CDATA["_s + QString(120, u'x') + u"]]></qrCode>"_s));
    EXPECT_TRUE(cdata.xml.contains(u"<cMsg>7</cMsg><xMsg></xMsg>"_s));
}

// Bad fields give exactly their alert lines and the document is still written in full.
TEST(TNFeWTest, CamposInvalidosDaoAlertas)
{
    struct Caso
    {
        const char *nome;
        std::function<void(TNFe &)> estraga;
        QStringList alertas;
    };
    const Caso casos[] = {
        {"UF e município", [](TNFe &n) { n.Ide.cUF = 10; n.Ide.cMunFG = 3550309; },
         {u"TAG:<ide> ID:B02/cUF(Código IBGE da UF) - Conteúdo inválido."_s,
          u"TAG:<ide> ID:B12/cMunFG(Código do Município FG) - Conteúdo inválido."_s}},
        {"GTIN com dígito errado", [](TNFe &n) { n.Det.Items(0).Prod.cEAN = u"7891234567890"_s; },
         {u"TAG:<det nItem=\"1\"><prod> ID:I03/cEAN(Código de Barra do Item) - Código GTIN inválido.."_s}},
        {"GTIN com letras", [](TNFe &n) { n.Det.Items(0).Prod.cEANTrib = u"ABC12345"_s; },
         {u"TAG:<det nItem=\"1\"><prod> ID:I12/cEANTrib(Código de Barra do Item Tributação) - Código GTIN inválido, o código GTIN deve conter somente números.."_s}},
        {"NCM vazio", [](TNFe &n) { n.Det.Items(0).Prod.NCM.clear(); },
         {u"TAG:<det nItem=\"1\"><prod> ID:I05/NCM(Código NCM) - Nenhum valor informado."_s,
          u"TAG:<det nItem=\"1\"><prod> ID:I05/NCM(Código NCM) - Conteúdo inválido."_s}},
        {"CST sem grupo", [](TNFe &n) { n.Det.Items(0).Imposto.ICMS.CST = TpcnCSTIcms::cst45; },
         {u"TAG:<det nItem=\"1\"><imposto><ICMS> ID:N12/CST(Código da situação tributária) - Conteúdo inválido."_s}},
        {"país do destinatário", [](TNFe &n) { n.Dest.EnderDest.cPais = 1059; },
         {u"TAG:<dest><enderDest> ID:E14/cPais(Código do País) - Conteúdo inválido."_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe = notaDeTeste();
        caso.estraga(nfe);
        const TEscrita escrita = escreve(nfe);
        EXPECT_EQ(escrita.alertas, caso.alertas);
        EXPECT_TRUE(escrita.xml.endsWith(u"</infNFe></NFe>"_s));
        EXPECT_NO_THROW(TRUDiXmlDocument{escrita.xml});
    }
}

TEST(TNFeWTest, MunicipiosNormatizados)
{
    TNFe nfe = notaDeTeste();
    nfe.Emit.EnderEmit.cMun = 0;
    nfe.Emit.EnderEmit.xMun = u"Teresina"_s;
    nfe.Emit.EnderEmit.UF = u"PI"_s;
    nfe.Dest.EnderDest.xMun.clear();
    nfe.Dest.EnderDest.UF.clear();
    nfe.Retirada.xLgr = u"RUA C"_s;
    nfe.Retirada.nro = u"3"_s;
    nfe.Retirada.xBairro = u"CENTRO"_s;
    nfe.Retirada.CNPJCPF = u"11222333000181"_s;
    nfe.Retirada.cMun = 3550308;
    nfe.Retirada.xMun = u"SAO PAULO"_s;
    nfe.Retirada.UF = u"SP"_s;
    const TEscrita escrita = escreve(nfe, [](TNFeW &w) { w.Opcoes.NormatizarMunicipios = true; });
    EXPECT_TRUE(escrita.xml.contains(
        u"<cMun>2211001</cMun><xMun>Teresina</xMun><UF>PI</UF><CEP>01001000</CEP><cPais>1058"_s));
    EXPECT_TRUE(escrita.xml.contains(u"<enderDest><xLgr>RUA DAS FLORES</xLgr><nro>100</nro>"
                                     "<xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
                                     "<xMun>Sao Paulo</xMun><UF>SP</UF>"_s));
    // the issuer's country left empty does not send the pickup place abroad
    EXPECT_TRUE(escrita.xml.contains(u"<cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF>"
                                     "</retirada>"_s));

    nfe.Dest.EnderDest.cPais = 63;
    nfe.Dest.EnderDest.xPais = u"ARGENTINA"_s;
    nfe.Dest.idEstrangeiro = u"AR123"_s;
    const QString exterior = escreve(nfe).xml;
    EXPECT_TRUE(exterior.contains(u"<idEstrangeiro>AR123</idEstrangeiro>"_s));
    EXPECT_TRUE(exterior.contains(u"<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>"_s));
}

TEST(TNFeWTest, GrupoAgropecuario)
{
    TNFe nfe = notaDeTeste();
    EXPECT_FALSE(escreve(nfe).xml.contains(u"agropecuario"_s));
    nfe.agropecuario.guiaTransito.tpGuia = TtpGuia::tpgGTA;
    nfe.agropecuario.guiaTransito.nGuia = u"55"_s;
    EXPECT_TRUE(escreve(nfe).xml.endsWith(
        u"<agropecuario><guiaTransito><tpGuia>1</tpGuia><UFGuia/><nGuia>55</nGuia>"
        "</guiaTransito></agropecuario></infNFe></NFe>"_s));
    for (int i = 0; i < 21; ++i) {
        TdefensivoCollectionItem &d = nfe.agropecuario.defensivo.New();
        d.nReceituario = u"R"_s + QString::number(i);
        d.CPFRespTec = u"12345678909"_s;
    }
    const TEscrita escrita = escreve(nfe);
    EXPECT_EQ(escrita.xml.count(u"<defensivo>"_s), 21);
    EXPECT_FALSE(escrita.xml.contains(u"guiaTransito"_s));
    EXPECT_EQ(escrita.alertas,
              QStringList{u"TAG:<agropecuario> ID:ZF02/defensivo() - Número de ocorrências maior "
                          "que o máximo permitido - Máximo 20."_s});
}

#ifdef TK_DOCUMENTOS_PUBLICOS
const QString pastaPublica = QStringLiteral(TK_DOCUMENTOS_PUBLICOS);
const QString schemas = pastaPublica + u"/nfe-schemas/PL_009_V4/"_s;

class TAssinaturaNFe
{
public:
    TAssinaturaNFe()
    {
        m_ssl.DadosPFX = m_autoridade.emitePkcs12("EMPRESA TESTE:07933914000154", "s3nh@", false);
        m_ssl.Senha = u"s3nh@"_s;
    }
    QString assina(const QString &pXml) { return m_ssl.Assinar(pXml, u"NFe"_s, u"infNFe"_s); }
    QByteArray pemAutoridade() const { return m_autoridade.pemAutoridade(); }

private:
    TAutoridadeTeste m_autoridade;
    TDFeSSL m_ssl;
};

// Every ICMS, Simples Nacional and monophasic group, the federal tax forms and the other groups:
// each document is signed, valid against the official schema and verified by xmlsec1.
TEST(TNFeWTest, DocumentosAssinadosPassamNoSchemaENoVerificador)
{
    const QString xmlsec1 = caminhoPrograma(u"xmlsec1"_s);
    if (xmlsec1.isEmpty())
        GTEST_SKIP() << "xmlsec1 ausente (scripts/install-deps.sh o instala)";
    using Ajuste = std::function<void(TNFe &)>;
    const auto icms = [](TpcnCSTIcms pCST) {
        return [pCST](TNFe &n) {
            TICMS &i = n.Det.Items(0).Imposto.ICMS;
            i.CST = pCST;
            i.vBCST = 120;
            i.pICMSST = 18;
            i.vICMSST = 3.6;
            i.pRedBC = 10;
            i.vICMSDeson = 1;
            i.motDesICMS = TpcnMotivoDesoneracaoICMS::mdiOutros;
            i.vBCSTRet = 50;
            i.vICMSSTRet = 9;
            i.vBCFCP = 100;
            i.pFCP = 2;
            i.vFCP = 2;
            i.pBCOp = 100;
            i.UFST = u"RJ"_s;
        };
    };
    const auto simples = [](TpcnCSOSNIcms pCSOSN) {
        return [pCSOSN](TNFe &n) {
            n.Emit.CRT = TpcnCRT::crtSimplesNacional;
            TICMS &i = n.Det.Items(0).Imposto.ICMS;
            i.CSOSN = pCSOSN;
            i.pCredSN = 1.25;
            i.vCredICMSSN = 1.25;
            i.vBCST = 120;
            i.pICMSST = 18;
            i.vICMSST = 3.6;
            i.vBCSTRet = 50;
            i.vICMSSTRet = 9;
        };
    };
    const auto monofasico = [](TpcnCSTIcms pCST) {
        return [pCST](TNFe &n) {
            TICMS &i = n.Det.Items(0).Imposto.ICMS;
            i.CST = pCST;
            i.qBCMono = 100;
            i.adRemICMS = 1.2;
            i.vICMSMono = 120;
            i.qBCMonoReten = 10;
            i.adRemICMSReten = 1.2;
            i.vICMSMonoReten = 12;
            i.qBCMonoRet = 5;
            i.adRemICMSRet = 1.2;
            i.vICMSMonoRet = 6;
        };
    };
    struct Caso { const char *nome; Ajuste ajuste; };
    std::vector<Caso> casos = {
        {"ICMS00", icms(TpcnCSTIcms::cst00)},     {"ICMS10", icms(TpcnCSTIcms::cst10)},
        {"ICMS20", icms(TpcnCSTIcms::cst20)},     {"ICMS30", icms(TpcnCSTIcms::cst30)},
        {"ICMS40", icms(TpcnCSTIcms::cst40)},     {"ICMS41", icms(TpcnCSTIcms::cst41)},
        {"ICMS50", icms(TpcnCSTIcms::cst50)},     {"ICMS51", icms(TpcnCSTIcms::cst51)},
        {"ICMS60", icms(TpcnCSTIcms::cst60)},     {"ICMS70", icms(TpcnCSTIcms::cst70)},
        {"ICMS90", icms(TpcnCSTIcms::cst90)},     {"ICMSPart10", icms(TpcnCSTIcms::cstPart10)},
        {"ICMSPart90", icms(TpcnCSTIcms::cstPart90)}, {"ICMSST41", icms(TpcnCSTIcms::cstRep41)},
        {"ICMSST60", icms(TpcnCSTIcms::cstRep60)},
        {"SN101", simples(TpcnCSOSNIcms::csosn101)}, {"SN102", simples(TpcnCSOSNIcms::csosn102)},
        {"SN201", simples(TpcnCSOSNIcms::csosn201)}, {"SN202", simples(TpcnCSOSNIcms::csosn202)},
        {"SN500", simples(TpcnCSOSNIcms::csosn500)}, {"SN900", simples(TpcnCSOSNIcms::csosn900)},
        {"ICMS02", monofasico(TpcnCSTIcms::cst02)}, {"ICMS15", monofasico(TpcnCSTIcms::cst15)},
        {"ICMS53", monofasico(TpcnCSTIcms::cst53)}, {"ICMS61", monofasico(TpcnCSTIcms::cst61)},
        {"IPI tributado, II, PIS e COFINS por quantidade, ST",
         [](TNFe &n) {
             TImposto &i = n.Det.Items(0).Imposto;
             i.IPI.CST = TpcnCstIpi::ipi50;
             i.IPI.vBC = 100;
             i.IPI.pIPI = 10;
             i.IPI.vIPI = 10;
             i.II.vBc = 100;
             i.II.vII = 5;
             i.PIS.CST = TpcnCstPis::pis03;
             i.PIS.qBCProd = 2;
             i.PIS.vAliqProd = 0.5;
             i.PIS.vPIS = 1;
             i.COFINS.CST = TpcnCstCofins::cof99;
             i.COFINS.vBC = 100;
             i.COFINS.pCOFINS = 3;
             i.COFINS.vCOFINS = 3;
             i.PISST.vBc = 100;
             i.PISST.pPis = 0.65;
             i.PISST.vPIS = 0.65;
             i.PISST.indSomaPISST = TIndSomaPISST::ispPISSTCompoe;
             i.COFINSST.qBCProd = 2;
             i.COFINSST.vAliqProd = 1;
             i.COFINSST.vCOFINS = 2;
         }},
        {"IPI não tributado, ICMSUFDest e devolução",
         [](TNFe &n) {
             TDetCollectionItem &d = n.Det.Items(0);
             d.Imposto.IPI.CST = TpcnCstIpi::ipi53;
             d.Imposto.ICMSUFDest.vBCUFDest = 100;
             d.Imposto.ICMSUFDest.pICMSUFDest = 18;
             d.Imposto.ICMSUFDest.pICMSInter = 12;
             d.Imposto.ICMSUFDest.pICMSInterPart = 100;
             d.Imposto.ICMSUFDest.vICMSUFDest = 6;
             d.pDevol = 100;
             d.vIPIDevol = 1;
             d.infAdProd = u"Item devolvido"_s;
             d.obsCont.xCampo = u"Lote"_s;
             d.obsCont.xTexto = u"A1"_s;
         }},
        {"serviço com ISSQN",
         [](TNFe &n) {
             TISSQN &s = n.Det.Items(0).Imposto.ISSQN;
             s.vBC = 100;
             s.vAliq = 5;
             s.vISSQN = 5;
             s.cMunFG = 3550308;
             s.cListServ = u"14.01"_s;
             n.Total.ISSQNtot.vServ = 100;
             n.Total.ISSQNtot.dCompet = QDate(2024, 3, 15);
         }},
        {"DI, exportação e rastro",
         [](TNFe &n) {
             TProd &p = n.Det.Items(0).Prod;
             TDICollectionItem &di = p.DI.New();
             di.nDi = u"2412345678"_s;
             di.dDi = QDate(2024, 3, 1);
             di.xLocDesemb = u"SANTOS"_s;
             di.UFDesemb = u"SP"_s;
             di.dDesemb = QDate(2024, 3, 2);
             di.vAFRMM = 0;
             di.cExportador = u"EXP1"_s;
             TAdiCollectionItem &adi = di.adi.New();
             adi.nAdicao = 1;
             adi.nSeqAdi = 1;
             adi.cFabricante = u"FAB1"_s;
             p.detExport.New().nDraw = QString();
             TRastroCollectionItem &r = p.rastro.New();
             r.nLote = u"L1"_s;
             r.qLote = 2;
             r.dFab = QDate(2024, 1, 1);
             r.dVal = QDate(2025, 1, 1);
             n.exporta.UFSaidaPais = u"SP"_s;
             n.exporta.xLocExporta = u"PORTO DE SANTOS"_s;
         }},
        {"veículo novo",
         [](TNFe &n) {
             TveicProd &v = n.Det.Items(0).Prod.veicProd;
             v.chassi = u"9BWZZZ377VT004251"_s;
             v.cCor = u"1"_s;
             v.xCor = u"PRATA"_s;
             v.pot = u"100"_s;
             v.Cilin = u"1600"_s;
             v.pesoL = u"1100"_s;
             v.pesoB = u"1200"_s;
             v.nSerie = u"123"_s;
             v.tpComb = u"16"_s;
             v.nMotor = u"MOTOR1"_s;
             v.CMT = u"1.5"_s;
             v.dist = u"2.5"_s;
             v.anoMod = 2024;
             v.anoFab = 2024;
             v.tpPint = u"S"_s;
             v.tpVeic = 6;
             v.espVeic = 1;
             v.VIN = u"N"_s;
             v.cMod = u"123456"_s;
             v.cCorDENATRAN = u"10"_s;
             v.lota = 5;
         }},
        {"medicamento",
         [](TNFe &n) {
             TMedCollectionItem &m = n.Det.Items(0).Prod.med.New();
             m.cProdANVISA = u"1234567890123"_s;
             m.vPMC = 30.5;
         }},
        {"arma",
         [](TNFe &n) {
             TArmaCollectionItem &a = n.Det.Items(0).Prod.arma.New();
             a.nSerie = u"A1"_s;
             a.nCano = u"C1"_s;
             a.descr = u"Pistola"_s;
         }},
        {"combustível com encerrante",
         [](TNFe &n) {
             TComb &c = n.Det.Items(0).Prod.comb;
             c.cProdANP = 320102001;
             c.descANP = u"GASOLINA C COMUM"_s;
             c.UFcons = u"SP"_s;
             c.encerrante.nBico = 1;
             c.encerrante.nTanque = 2;
             c.encerrante.vEncIni = 1000;
             c.encerrante.vEncFin = 1040;
         }},
        {"cobrança, cartão e fechamento",
         [](TNFe &n) {
             n.Cobr.Fat.nFat = u"123"_s;
             n.Cobr.Fat.vOrig = 100;
             n.Cobr.Fat.vLiq = 100;
             TDupCollectionItem &dup = n.Cobr.Dup.New();
             dup.nDup = u"001"_s;
             dup.dVenc = QDate(2024, 4, 15);
             dup.vDup = 100;
             TpagCollectionItem &pag = n.pag.Items(0);
             pag.tPag = TpcnFormaPagamento::fpCartaoCredito;
             pag.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
             pag.tBand = TpcnBandeiraCartao::bcVisa;
             pag.cAut = u"AUT1"_s;
             n.Transp.modFrete = TpcnModalidadeFrete::mfContaEmitente;
             n.Transp.Transporta.CNPJCPF = u"11222333000181"_s;
             n.Transp.Transporta.xNome = u"TRANSPORTADORA"_s;
             n.Transp.veicTransp.placa = u"ABC1234"_s;
             n.Transp.veicTransp.UF = u"SP"_s;
             TVolCollectionItem &vol = n.Transp.Vol.New();
             vol.qVol = 1;
             vol.pesoB = 2.5;
             vol.Lacres.New().nLacre = u"L-1"_s;
             n.InfAdic.infCpl = u"Pedido 55 & entrega rápida"_s;
             TObservacao &obs = n.InfAdic.obsCont.New();
             obs.xCampo = u"Vendedor"_s;
             obs.xTexto = u"Ana"_s;
             n.InfAdic.procRef.New().nProc = u"PROC1"_s;
             n.compra.xPed = u"55"_s;
             n.infRespTec.CNPJ = u"07933914000154"_s;
             n.infRespTec.xContato = u"Suporte"_s;
             n.infRespTec.email = u"suporte@empresa.com.br"_s;
             n.infRespTec.fone = u"1133334444"_s;
             n.autXML.New().CNPJCPF = u"11222333000181"_s;
             TNFrefCollectionItem &ref = n.Ide.NFref.New();
             ref.refNFe = u"35240307933914000154550010000001231000123452"_s;
             n.Entrega.CNPJCPF = u"11222333000181"_s;
             n.Entrega.xLgr = u"RUA B"_s;
             n.Entrega.nro = u"2"_s;
             n.Entrega.xBairro = u"CENTRO"_s;
             n.Entrega.cMun = 3550308;
             n.Entrega.xMun = u"SAO PAULO"_s;
             n.Entrega.UF = u"SP"_s;
         }},
        {"NFC-e com QR code",
         [](TNFe &n) {
             n.Ide.modelo = 65;
             n.Ide.tpImp = TpcnTipoImpressao::tiNFCe;
             n.Ide.indFinal = TpcnConsumidorFinal::cfConsumidorFinal;
             n.Dest = TDest();
             n.infNFeSupl.qrCode = u"https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p="_s
                                   + u"35240307933914000154650010000001231000123450|2|2|1|"_s
                                   + QString(40, u'A');
             n.infNFeSupl.urlChave = u"https://www.homologacao.nfce.fazenda.sp.gov.br/consulta"_s;
         }},
    };
    TAssinaturaNFe assinatura;
    TPastaTemporaria pasta;
    const QString autoridade = pasta.Escreve(u"ac.pem"_s, assinatura.pemAutoridade());
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe = notaDeTeste();
        caso.ajuste(nfe);
        const TEscrita escrita = escreve(nfe);
        EXPECT_TRUE(escrita.alertas.isEmpty()) << escrita.alertas.join(u'\n').toStdString();
        const QString assinado = assinatura.assina(escrita.xml);
        QString erro;
        EXPECT_TRUE(TDFeSSL::Validar(assinado, schemas + u"nfe_v4.00.xsd"_s, erro))
            << erro.toStdString() << "\n" << assinado.toStdString();
        const QString arquivo = pasta.Escreve(u"nfe.xml"_s, assinado.toUtf8());
        const TSaidaPrograma verificacao = executaPrograma(
            xmlsec1, {u"--verify"_s, u"--id-attr:Id"_s, u"infNFe"_s, u"--trusted-pem"_s, autoridade,
                      arquivo});
        EXPECT_EQ(verificacao.codigo, 0) << verificacao.texto.toStdString();
        QString alterado = assinado;
        alterado.replace(u"<vNF>100.00</vNF>"_s, u"<vNF>100.01</vNF>"_s);
        const TSaidaPrograma adulterado = executaPrograma(
            xmlsec1, {u"--verify"_s, u"--id-attr:Id"_s, u"infNFe"_s, u"--trusted-pem"_s, autoridade,
                      pasta.Escreve(u"alterado.xml"_s, alterado.toUtf8())});
        EXPECT_NE(adulterado.codigo, 0);
    }
}

// The text of every leaf element below infNFe, with its path, in document order.
QStringList folhas(const TRUDiXmlNode &pNo, const QString &pCaminho = {})
{
    QStringList lista;
    const QList<TRUDiXmlNode> filhos = pNo.Filhos();
    if (filhos.isEmpty())
        return {pCaminho + u'=' + pNo.Conteudo()};
    for (const TRUDiXmlNode &filho : filhos)
        lista += folhas(filho, pCaminho + u'/' + filho.Nome());
    return lista;
}

// Decimals are compared by value: some publishers wrote fewer places than the layout's.
QStringList folhasDeInfNFe(const QString &pXml)
{
    const TRUDiXmlDocument documento(pXml);
    TRUDiXmlNode raiz = documento.Raiz();
    if (raiz.Nome() == u"nfeProc"_s)
        raiz = raiz.Filho(u"NFe"_s);
    static const QRegularExpression decimal(u"=(-?\\d+\\.\\d*?)0*$"_s);
    static const QRegularExpression pais(u"/cPais=0+"_s);
    QStringList lista;
    for (QString folha : folhas(raiz.Filho(u"infNFe"_s))) {
        folha.replace(decimal, u"=\\1"_s).replace(pais, u"/cPais="_s);
        // an optional zero is left out, and the issuer's country is always Brazil: read back,
        // the values are the same
        if (folha.endsWith(u"=0."_s) || folha.endsWith(u"/qVol=0"_s)
            || folha == u"/emit/enderEmit/cPais=1058"_s)
            continue;
        if (folha.endsWith(u'.'))
            folha.chop(1);
        lista.append(folha);
    }
    return lista;
}

// Ids the publishers left behind when they edited a sample, and the Id its fields give
// (computed by hand with the modulus-11 rule of the key).
const QHash<QString, QString> idsRecalculados = {
    // the key says emission type 2, the document 1
    {u"41170706117473000150550010000463202612756525-procNFe.xml"_s,
     u"41170706117473000150550010000463201612756527"_s},
    {u"NFe35200159594315000157550010000000012062777161.xml"_s,
     u"35200159594315000157550010000000011062777163"_s},
    // issuer and date changed, the key kept
    {u"nfe_reforma_tributaria.xml"_s, u"15250700127786000102550010006643501427015081"_s},
};

// Each public document is read, written, signed, validated against the official schema and read
// again: the written leaves are those of the document read, and a second writing is the same text.
TEST(TNFeWTest, DocumentosPublicosIdaEVolta)
{
    const QDir pasta(pastaPublica + u"/nfe-samples/leiauteNFe"_s);
    const QStringList arquivos = pasta.entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos.size(), 17);
    TAssinaturaNFe assinatura;
    for (const QString &nome : arquivos) {
        SCOPED_TRACE(nome.toStdString());
        QFile arquivo(pasta.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QString original = QString::fromUtf8(arquivo.readAll());
        TNFe nfe;
        TNFeR leitor(nfe);
        leitor.Leitor.Arquivo = original;
        leitor.LerXml();
        nfe.signature = TSignature(); // signed again below with the test certificate
        const QString chaveOriginal = idsRecalculados.value(nome, nfe.infNFe.ID.right(44));
        // the offset the document was written with
        const qsizetype dhEmi = original.indexOf(u"</dhEmi>"_s);
        const QString fuso = original.mid(dhEmi - 6, 6);
        const auto ajuste = [&fuso](TNFeW &w) {
            w.TimeZoneModo = TTimeZoneModoDeteccao::tzManual;
            w.TimeZone = fuso;
            w.Gerador.Opcoes.RetirarAcentos = false;
            w.Gerador.Opcoes.RetirarEspacos = false;
            // other issuers' invoices may lack the number: it is then left out, not alerted
            w.Opcoes.CamposFatObrigatorios = false;
        };
        const TEscrita escrita = escreve(nfe, ajuste);
        EXPECT_EQ(nfe.infNFe.ID, u"NFe"_s + chaveOriginal); // the Id from the fields

        const QString assinado = assinatura.assina(escrita.xml);
        const QString schema = nfe.procNFe.nProt.isEmpty() ? u"nfe_v4.00.xsd"_s
                                                           : u"procNFe_v4.00.xsd"_s;
        QString erro;
        const bool reforma = nome == u"nfe_reforma_tributaria.xml"_s;
        if (nome.startsWith(u"NFe3520"_s)) {
            // the sample itself lacks the issuer's district, which the schema requires
            EXPECT_FALSE(TDFeSSL::Validar(assinado, schemas + schema, erro));
            for (const QString &linha : erro.split(u'\n', Qt::SkipEmptyParts))
                EXPECT_TRUE(linha.contains(u"xBairro"_s)) << linha.toStdString();
        } else {
            EXPECT_TRUE(TDFeSSL::Validar(assinado, schemas + schema, erro))
                << erro.toStdString() << escrita.alertas.join(u'\n').toStdString();
        }

        QStringList esperadas = folhasDeInfNFe(original);
        if (reforma) // the tax-reform groups are not written: the schema of 4.00 lacks them
            esperadas.removeIf([](const QString &f) {
                return f.contains(u"/IBSCBS"_s) || f.contains(u"/IS/"_s)
                       || f.contains(u"/ISTot/"_s) || f.contains(u"/IBSCBSTot/"_s)
                       || f.contains(u"/gCompraGov/"_s) || f.contains(u"/vNFTot="_s)
                       || f.contains(u"/vItem="_s);
            });
        // what the writer sets on purpose: cDV from the key (one sample's cDV disagrees with its
        // own Id) and "SEM GTIN" for an empty barcode
        for (QString &folha : esperadas) {
            if (folha.startsWith(u"/ide/cDV="_s))
                folha = u"/ide/cDV="_s + chaveOriginal.right(1);
            if (folha == u"/det/prod/cEAN="_s || folha == u"/det/prod/cEANTrib="_s)
                folha += u"SEM GTIN"_s;
        }
        QStringList escritas = folhasDeInfNFe(escrita.xml);
        escritas.removeAll(u"/emit/enderEmit/xBairro="_s); // the defect of one sample, above
        EXPECT_EQ(escritas, esperadas);
        for (qsizetype k = 0; k < std::min(escritas.size(), esperadas.size()); ++k)
            if (escritas[k] != esperadas[k]) {
                ADD_FAILURE() << escritas[k].toStdString() << " != " << esperadas[k].toStdString();
                break;
            }

        TNFe relida;
        TNFeR segundoLeitor(relida);
        segundoLeitor.Leitor.Arquivo = assinado;
        segundoLeitor.LerXml();
        relida.signature = TSignature(); // the test signature: the text below is compared unsigned
        EXPECT_EQ(escreve(relida, ajuste).xml, escrita.xml);
    }
}
#endif

} // namespace
