#include "fiscal/nfe/reader/pcnNFeR.h"

#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "fiscal/nfe/component/RUDiDFeSSL.h"
#include "fiscal/nfe/model/RUDiNFe.Classes.h"
#include "platform/EConvertError.h"

#include <gtest/gtest.h>

#include <QFile>

#include <array>

using namespace Qt::StringLiterals;

namespace {

TNFe le(const QString &pXml)
{
    TNFe nfe;
    TNFeR leitor(nfe);
    leitor.Leitor.Arquivo = pXml;
    leitor.LerXml();
    return nfe;
}

// A small document: the groups of a test go inside infNFe, after a fixed ide.
QString documento(const QString &pGrupos, const QString &pVersao = u"4.00"_s,
                  const QString &pIde = {})
{
    const QString ide = pIde.isEmpty()
                            ? u"<ide><cUF>35</cUF><cNF>00000000</cNF><mod>55</mod><nNF>9</nNF>"
                              "<dhEmi>2019-05-01T10:20:30-03:00</dhEmi><tpNF>1</tpNF></ide>"_s
                            : pIde;
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
           "<infNFe versao=\""_s
           + pVersao + u"\" Id=\"NFe35190500000000000000550010000000091000000001\">"_s + ide
           + pGrupos + u"</infNFe></NFe>"_s;
}

} // namespace

TEST(TNFeRTest, CabecalhoVersaoEDatas)
{
    const TNFe nfe = le(documento(u"<emit><CNPJ>11222333000181</CNPJ><xNome>A &amp; B</xNome>"
                                  "<enderEmit><xLgr>Rua</xLgr><UF>SP</UF></enderEmit></emit>"
                                  "<retirada><CNPJ>1</CNPJ><xLgr>R</xLgr></retirada>"_s));
    EXPECT_EQ(nfe.infNFe.ID, u"NFe35190500000000000000550010000000091000000001"_s);
    EXPECT_EQ(nfe.infNFe.Versao, 4.0);
    EXPECT_EQ(nfe.Ide.cNF, -2);
    EXPECT_EQ(nfe.Ide.dEmi, QDateTime(QDate(2019, 5, 1), QTime(10, 20, 30)));
    EXPECT_EQ(nfe.Ide.indPag, TpcnIndicadorPagamento::ipNenhum);
    EXPECT_EQ(nfe.Ide.tpNF, TpcnTipoNFe::tnSaida);
    EXPECT_EQ(nfe.Emit.xNome, u"A & B"_s);
    EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(nfe.Emit.EnderEmit.xPais, u"BRASIL"_s);
    EXPECT_EQ(nfe.Retirada.cPais, 0);
    EXPECT_EQ(nfe.Dest.indIEDest, TpcnindIEDest::inNaoContribuinte);
}

TEST(TNFeRTest, EnvelopeQuatroSobreInfNFeTresDez)
{
    const QString xml =
        u"<nfeProc versao='4.00'><NFe><infNFe versao='3.10' Id='NFe3519'><ide><cNF>12</cNF>"
        "<indPag>1</indPag><idDest>2</idDest><indIntermed>1</indIntermed></ide></infNFe></NFe>"
        "<pag><tPag>03</tPag><vPag>1.50</vPag></pag><pag><tPag>01</tPag></pag>"
        "<protNFe versao='4.00'><infProt><tpAmb>2</tpAmb><nProt>135190000000001</nProt>"
        "<dhRecbto>2019-05-01T10:21:00-03:00</dhRecbto><cStat>100</cStat></infProt></protNFe>"
        "</nfeProc>"_s;
    const TNFe nfe = le(xml);
    EXPECT_EQ(nfe.infNFe.Versao, 3.1);
    EXPECT_EQ(nfe.Ide.cNF, 12);
    EXPECT_EQ(nfe.Ide.indPag, TpcnIndicadorPagamento::ipPrazo);
    EXPECT_EQ(nfe.Ide.idDest, TpcnDestinoOperacao::doInterestadual);
    EXPECT_EQ(nfe.Ide.indIntermed, TindIntermed::iiSemOperacao); // only from 4.00 on
    ASSERT_EQ(nfe.pag.Count(), 2);
    EXPECT_EQ(nfe.pag.Items(0).tPag, TpcnFormaPagamento::fpCartaoCredito);
    EXPECT_EQ(nfe.pag.Items(0).vPag, Currency(1.5));
    EXPECT_EQ(nfe.pag.Items(0).indPag, TpcnIndicadorPagamento::ipNenhum);
    EXPECT_EQ(nfe.procNFe.nProt, u"135190000000001"_s);
    EXPECT_EQ(nfe.procNFe.tpAmb, TpcnTipoAmbiente::taHomologacao);
    EXPECT_EQ(nfe.procNFe.cStat, 100);
}

TEST(TNFeRTest, LeiauteDoisZeroZero)
{
    TNFe nfe;
    nfe.pag.New();
    nfe.Ide.indPres = TpcnPresencaComprador::pcInternet;
    TNFeR leitor(nfe);
    leitor.Leitor.Arquivo = documento({}, u"2.00"_s,
                                      u"<ide><dEmi>2012-03-04</dEmi><hSaiEnt>08:09:10</hSaiEnt>"
                                      "<dhCont>2012-03-04T05:06:07</dhCont><indPres>1</indPres></ide>"_s);
    leitor.LerXml();
    EXPECT_EQ(nfe.Ide.dEmi.date(), QDate(2012, 3, 4));
    EXPECT_EQ(nfe.Ide.hSaiEnt, QTime(8, 9, 10));
    EXPECT_EQ(nfe.Ide.dhCont, QDateTime(QDate(2012, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(nfe.Ide.indPres, TpcnPresencaComprador::pcInternet);
    EXPECT_EQ(nfe.pag.Count(), 1); // payments are not read before 3.10
}

TEST(TNFeRTest, ItensNaOrdemDoDocumentoComVariantesDoICMS)
{
    const QString det = u"<det nItem=\"%1\"><prod><cProd>%1</cProd>%2</prod><imposto>%3</imposto></det>"_s;
    const QString itens =
        det.arg(u"3"_s, u"<indTot>1</indTot>"_s,
                u"<ICMS><ICMSPart><orig>0</orig><CST>90</CST><modBC>3</modBC><pBCOp>10</pBCOp>"
                "</ICMSPart></ICMS><IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"_s)
        + det.arg(u"1"_s, QString(),
                  u"<ICMS><ICMSST><orig>0</orig><CST>60</CST></ICMSST></ICMS><IPI><cEnq>999</cEnq></IPI>"_s)
        + det.arg(u"2"_s, QString(), u"<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>"_s)
        + det.arg(u"4"_s, QString(),
                  u"<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"_s)
        + det.arg(u"5"_s, QString(), u"<ICMS><ICMSPart><CST>10</CST></ICMSPart></ICMS>"_s)
        + det.arg(u"6"_s, QString(), u"<ICMS><ICMSST><CST>41</CST></ICMSST></ICMS>"_s);
    const TNFe nfe = le(documento(itens + u"<total/>"_s));
    ASSERT_EQ(nfe.Det.Count(), 6);
    const std::array<int, 6> numeros = {3, 1, 2, 4, 5, 6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(nfe.Det.Items(i).Prod.nItem, numeros[std::size_t(i)]);
    const TICMS &part = nfe.Det.Items(0).Imposto.ICMS;
    EXPECT_EQ(part.CST, TpcnCSTIcms::cstPart90);
    EXPECT_EQ(part.modBC, TpcnDeterminacaoBaseIcms::dbiValorOperacao);
    EXPECT_EQ(part.modBCST, TpcnDeterminacaoBaseIcmsST::dbisNaoInformado);
    EXPECT_EQ(part.motDesICMS, TpcnMotivoDesoneracaoICMS::mdiNaoInformado);
    EXPECT_EQ(part.indDeduzDeson, TIndicadorEx::tieNenhum);
    EXPECT_EQ(part.CSOSN, TpcnCSOSNIcms::csosnVazio);
    EXPECT_EQ(part.pBCOp, Currency(10));
    EXPECT_EQ(nfe.Det.Items(0).Prod.IndTot, TpcnIndicadorTotal::itSomaTotalNFe);
    EXPECT_EQ(nfe.Det.Items(0).Imposto.IPI.CST, TpcnCstIpi::ipi53);
    EXPECT_EQ(nfe.Det.Items(1).Imposto.ICMS.CST, TpcnCSTIcms::cstRep60);
    EXPECT_EQ(nfe.Det.Items(1).Imposto.IPI.CST, TpcnCstIpi::ipi03); // outgoing note, no sub-group
    EXPECT_EQ(nfe.Det.Items(1).Prod.IndTot, TpcnIndicadorTotal::itNaoSomaTotalNFe);
    EXPECT_EQ(nfe.Det.Items(2).Imposto.ICMS.CST, TpcnCSTIcms::cst60);
    EXPECT_EQ(nfe.Det.Items(3).Imposto.ICMS.CST, TpcnCSTIcms::cstVazio);
    EXPECT_EQ(nfe.Det.Items(3).Imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosn102);
    EXPECT_EQ(nfe.Det.Items(4).Imposto.ICMS.CST, TpcnCSTIcms::cstPart10);
    EXPECT_EQ(nfe.Det.Items(5).Imposto.ICMS.CST, TpcnCSTIcms::cstRep41);
}

TEST(TNFeRTest, ProdutoCombustivelCreditoEFechamento)
{
    const QString grupos =
        u"<det nItem=\"1\"><prod><cProd>1</cProd><CFOP>5102</CFOP><qCom>1,5</qCom>"
        "<vUnCom>0.1234567891</vUnCom><gCred><cCredPresumido>A</cCredPresumido>"
        "<pCredPresumido>1.00</pCredPresumido><vCredPresumido>2.00</vCredPresumido></gCred>"
        "<gCred><cCredPresumido>B</cCredPresumido><pCredPresumido>3.00</pCredPresumido>"
        "<vCredPresumido>4.00</vCredPresumido></gCred>"
        "<comb><cProdANP>1</cProdANP><UFCons>SP</UFCons><ICMSCons><UFcons>RJ</UFcons></ICMSCons>"
        "</comb></prod></det><total><ICMSTot><vNF>10.50</vNF></ICMSTot></total>"
        "<pag><detPag><tPag>01</tPag><vPag>7</vPag></detPag><detPag><tPag>17</tPag>"
        "<card><tBand>27</tBand></card></detPag><vTroco>5.00</vTroco></pag>"
        "<infAdic><obsCont xCampo=\"Campo\"><xTexto>T</xTexto></obsCont></infAdic>"
        "<infNFeSupl><qrCode><![CDATA[https://qr?p=1&b=2]]></qrCode></infNFeSupl>"
        "<agropecuario><guiaTransito><UFGuia>PR</UFGuia><tpGuia>6</tpGuia><nGuia>007</nGuia>"
        "</guiaTransito></agropecuario>"
        "<Signature><SignedInfo><Reference URI=\"#NFe35\"><DigestValue>abc=</DigestValue>"
        "</Reference></SignedInfo><SignatureValue>sig</SignatureValue></Signature>"_s;
    TNFe nfe;
    nfe.agropecuario.defensivo.New().nReceituario = u"fica"_s;
    TNFeR leitor(nfe);
    leitor.Leitor.Arquivo = documento(grupos);
    leitor.LerXml();
    const TProd &p = nfe.Det.Items(0).Prod;
    EXPECT_EQ(p.CFOP, u"5102"_s);
    EXPECT_EQ(p.qCom, Currency(1.5));
    EXPECT_DOUBLE_EQ(p.vUnCom, 0.1234567891);
    ASSERT_EQ(p.CredPresumido.Count(), 2);
    EXPECT_EQ(p.CredPresumido.Items(1).cCredPresumido, u"B"_s);
    EXPECT_EQ(p.CredPresumido.Items(1).vCredPresumido, 4.0);
    EXPECT_EQ(p.comb.UFcons, u"SP"_s);
    EXPECT_EQ(p.comb.ICMSCons.UFcons, u"RJ"_s);
    EXPECT_EQ(nfe.Total.ICMSTot.vNF, Currency(10.5));
    EXPECT_EQ(nfe.pag.vTroco, Currency(5));
    ASSERT_EQ(nfe.pag.Count(), 2);
    EXPECT_EQ(nfe.pag.Items(0).tBand, TpcnBandeiraCartao::bcNaoInformado);
    EXPECT_EQ(nfe.pag.Items(1).tBand, TpcnBandeiraCartao::bcTicket);
    EXPECT_EQ(nfe.InfAdic.obsCont.Items(0).xCampo, u"Campo"_s);
    EXPECT_EQ(nfe.infNFeSupl.qrCode, u"https://qr?p=1&b=2"_s);
    EXPECT_EQ(nfe.agropecuario.guiaTransito.tpGuia, TtpGuia::tpgGTV);
    EXPECT_EQ(nfe.agropecuario.guiaTransito.nGuia, u"7"_s);
    EXPECT_EQ(nfe.agropecuario.defensivo.Count(), 1);
    EXPECT_EQ(nfe.signature.URI, u"#NFe35"_s);
    EXPECT_EQ(nfe.signature.DigestValue, u"abc="_s);
    EXPECT_EQ(nfe.signature.SignatureValue, u"sig"_s);
}

TEST(TNFeRTest, EntradaRuimLevantaENaoMudaODocumento)
{
    struct Caso
    {
        const char *nome;
        QString xml;
        QString mensagem; // empty: the message is the platform's
    };
    const Caso casos[] = {
        {"sem Id", u"<NFe><infNFe versao=\"4.00\"><ide/></infNFe></NFe>"_s,
         u"Não encontrei o atributo: Id"_s},
        {"versão que não é número",
         u"<NFe><infNFe versao=\"quatro\" Id=\"NFe35\"><ide/></infNFe></NFe>"_s,
         u"Não encontrei o atributo: versao"_s},
        {"data impossível",
         documento(u"<total/>"_s, u"4.00"_s, u"<ide><nNF>1</nNF><dhEmi>2019-13-01T10:00:00</dhEmi></ide>"_s),
         {}},
        {"guia desconhecida",
         documento(u"<agropecuario><guiaTransito><tpGuia>8</tpGuia></guiaTransito></agropecuario>"_s),
         u"Valor string inválido para TtpGuia: 8"_s},
        {"XML malformado", u"<NFe><infNFe>"_s, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TNFe nfe;
        nfe.infNFe.ID = u"anterior"_s;
        nfe.Ide.nNF = 77;
        nfe.Emit.xNome = u"EMITENTE"_s;
        TNFeR leitor(nfe);
        leitor.Leitor.Arquivo = c.xml;
        try {
            leitor.LerXml();
            ADD_FAILURE() << "não levantou";
        } catch (const EBase &e) {
            if (!c.mensagem.isEmpty()) {
                EXPECT_EQ(e.Message(), c.mensagem);
            }
        }
        EXPECT_EQ(nfe.infNFe.ID, u"anterior"_s);
        EXPECT_EQ(nfe.Ide.nNF, 77);
        EXPECT_EQ(nfe.Emit.xNome, u"EMITENTE"_s);
    }
}

TEST(TNFeRTest, MarcacaoEscondidaNoNomeNaoMudaOCNPJ)
{
    const TNFe nfe = le(documento(
        u"<dest><CNPJ>11222333000181</CNPJ><xNome>X&lt;/xNome&gt;&lt;CNPJ&gt;99999999000199&lt;/CNPJ&gt;</xNome></dest>"
        "<emit><xNome>&lt;/xNome&gt;&lt;CNPJ&gt;99999999000199&lt;/CNPJ&gt;</xNome><CNPJ>44555666000177</CNPJ></emit>"_s));
    EXPECT_EQ(nfe.Dest.CNPJCPF, u"11222333000181"_s);
    EXPECT_EQ(nfe.Dest.xNome, u"X</xNome><CNPJ>99999999000199</CNPJ>"_s);
    EXPECT_EQ(nfe.Emit.CNPJCPF, u"44555666000177"_s);
}

TEST(TNFeRTest, LayoutTXTPorVersao)
{
    const QString quatro = MontarLayoutTXT(u"4.00"_s);
    const QStringList linhas = quatro.split(u"\n\r"_s, Qt::SkipEmptyParts);
    EXPECT_EQ(linhas.size(), 130);
    EXPECT_EQ(linhas.at(0), u"<B>       NOTA FISCAL|1"_s);
    EXPECT_EQ(linhas.at(1), u"<B01>     A|4.00|^ID^"_s);
    EXPECT_TRUE(quatro.endsWith(u"\n\r"_s));
    EXPECT_TRUE(linhas.contains(u"<C01>   C02|CNPJ¨"_s));
    EXPECT_EQ(MontarLayoutTXT(u"3.10"_s).split(u"\n\r"_s, Qt::SkipEmptyParts).size(), 118);
    EXPECT_EQ(MontarLayoutTXT(u"2.00"_s).split(u"\n\r"_s, Qt::SkipEmptyParts).size(), 105);
    const QStringList umDez = MontarLayoutTXT(u"1.10"_s).split(u"\n\r"_s, Qt::SkipEmptyParts);
    EXPECT_EQ(umDez.size(), 87);
    EXPECT_TRUE(umDez.contains(u"<F01>     F|CNPJ¨|XLGR¨|NRO¨|XCPL¨|XBAIRRO¨|CMUN¨|XMUN¨|UF¨"_s));
    for (const QString &versao : {u"4.0"_s, u"4"_s, u" 4.00"_s})
        EXPECT_TRUE(MontarLayoutTXT(versao).isEmpty());
}

#ifdef TK_DOCUMENTOS_PUBLICOS
namespace {

const QString pastaPublica = QStringLiteral(TK_DOCUMENTOS_PUBLICOS);

QString lePublico(const QString &pNome)
{
    QFile arquivo(pastaPublica + u"/nfe-samples/leiauteNFe/"_s + pNome);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << pNome.toStdString();
    return QString::fromUtf8(arquivo.readAll());
}

// The values of each public document as `xmllint --xpath` gives them (first infNFe, first and
// last det, first detPag, infProt).
struct CasoReal
{
    const char *arquivo;
    std::array<const char *, 24> v; // Id, nNF, serie, cUF, dhEmi, emit CNPJ, emit UF, dest
                                    // CNPJ/CPF, dest UF, items, cProd 1, CFOP 1, CST 1, CSOSN 1,
                                    // last vProd, last qCom, vNF, vICMS, detPag, tPag 1, vPag 1,
                                    // modFrete, nProt, cStat
};

const CasoReal casosReais[] = {
    {"26180875335849000115550010000016871192213331-nfe.xml",
     {"NFe26180875335849000115550010000016871192213331", "1687", "1", "26", "2018-08-16T16:28:18", "75335849000115", "PE", "37148260000119", "SP", "3", "880945", "6102", "40", "", "800.00", "4.0000", "5780.00", "0.00", "1", "99", "5780.00", "1", "126180042806970", "100"}},
    {"35180834128745000152550010000474281920007498-nfe.xml",
     {"NFe35180834128745000152550010000474281920007498", "47428", "1", "35", "2018-08-07T09:19:15", "34128745000152", "SP", "68161525650", "MG", "6", "1208", "6101", "00", "", "32.75", "12.0000", "347.28", "41.67", "1", "15", "347.28", "0", "135180527657478", "100"}},
    {"35180834128745000152550010000474491454651420-nfe.xml",
     {"NFe35180834128745000152550010000474491454651420", "47449", "1", "35", "2018-08-08T10:25:10", "34128745000152", "SP", "53232886000165", "SP", "21", "1094", "5910", "00", "", "14.12", "12.0000", "173.01", "28.66", "1", "99", "173.01", "0", "135180531287041", "100"}},
    {"35180834128745000152550010000474501597356342-nfe.xml",
     {"NFe35180834128745000152550010000474501597356342", "47450", "1", "35", "2018-08-08T11:21:27", "34128745000152", "SP", "17902818000100", "SC", "21", "1094", "6910", "00", "", "14.12", "12.0000", "175.01", "20.99", "1", "99", "175.01", "0", "135180531548408", "100"}},
    {"35180834128745000152550010000474641681223493-nfe.xml",
     {"NFe35180834128745000152550010000474641681223493", "47464", "1", "35", "2018-08-08T14:30:22", "34128745000152", "SP", "48527693000100", "ES", "21", "1094", "6910", "00", "", "14.12", "12.0000", "175.01", "12.27", "1", "99", "175.01", "0", "135180532184231", "100"}},
    {"35180834128745000152550010000476051695511860-nfe.xml",
     {"NFe35180834128745000152550010000476051695511860", "47605", "1", "35", "2018-08-15T16:16:57", "34128745000152", "SP", "57647232000153", "SP", "4", "1095", "5910", "70", "", "51.36", "4.0000", "610.37", "61.63", "1", "99", "610.37", "0", "135180550847249", "100"}},
    {"35180834128745000152550010000476121675985748-nfe.xml",
     {"NFe35180834128745000152550010000476121675985748", "47612", "1", "35", "2018-08-16T11:55:31", "34128745000152", "SP", "68834846982", "MG", "1", "1168", "6910", "00", "", "9.06", "6.0000", "9.06", "1.09", "1", "99", "9.06", "9", "135180553190074", "100"}},
    {"35180834128745000152550010000476491552806942-nfe.xml",
     {"NFe35180834128745000152550010000476491552806942", "47649", "1", "35", "2018-08-17T09:06:43", "34128745000152", "SP", "97493746000116", "MG", "16", "1094", "6401", "10", "", "28.07", "3.0000", "879.68", "97.39", "1", "15", "879.68", "0", "135180555849149", "100"}},
    {"35180834128745000152550010000476711079516696-nfe.xml",
     {"NFe35180834128745000152550010000476711079516696", "47671", "1", "35", "2018-08-17T12:28:38", "34128745000152", "SP", "14654462309", "SP", "2", "1235", "5101", "00", "", "12.13", "1.0000", "24.34", "3.05", "1", "99", "24.34", "0", "135180556677277", "100"}},
    {"35180834128745000152550010000476781421693968-nfe.xml",
     {"NFe35180834128745000152550010000476781421693968", "47678", "1", "35", "2018-08-17T14:47:58", "34128745000152", "SP", "62212286000126", "SP", "1", "1018", "5910", "20", "", "313.92", "72.0000", "313.92", "37.68", "1", "90", "0.00", "0", "135180557153348", "100"}},
    {"35180834128745000152550010000476861118934859-nfe.xml",
     {"NFe35180834128745000152550010000476861118934859", "47686", "1", "35", "2018-08-17T15:28:31", "34128745000152", "SP", "95398560000152", "SP", "41", "2094", "5401", "70", "", "40.32", "6.0000", "3251.92", "353.56", "1", "15", "3251.92", "0", "135180557351415", "100"}},
    {"41170706117473000150550010000463202612756525-procNFe.xml",
     {"NFe41170706117473000150550010000463202612756525", "46320", "1", "41", "2017-07-12T09:45:50", "06117473000150", "PR", "27373722000148", "SP", "1", "01042", "6101", "", "101", "84.90", "1", "84.90", "0.00", "1", "01", "84.90", "0", "141170000487910", "100"}},
    {"42210775277525000178550030000266631762885493-procNFe.xml",
     {"NFe42210775277525000178550030000266631762885493", "26663", "3", "42", "2021-07-22T15:05:23", "75277525000178", "SC", "", "EX", "3", "0141400002", "3101", "00", "", "20292.00", "1200.0000", "95700.68", "16726.76", "1", "90", "0.00", "9", "342210134258589", "100"}},
    {"42211275277525000178550030000276771368212013-procNFe.xml",
     {"NFe42211275277525000178550030000276771368212013", "27677", "3", "42", "2021-12-15T09:43:49", "75277525000178", "SC", "35029428895", "SP", "4", "JC10013A09", "6107", "20", "", "137.17", "8.0000", "19606.03", "1728.69", "1", "90", "0.00", "0", "342210239879490", "100"}},
    {"42220575277525000178550030000292481295366801-procNFe.xml",
     {"NFe42220575277525000178550030000292481295366801", "29248", "3", "42", "2022-05-27T08:52:04", "75277525000178", "SC", "", "EX", "2", "TB2001210", "7101", "41", "", "32697.89", "1.0000", "64237.04", "0.00", "1", "90", "0.00", "0", "342220106391922", "100"}},
    {"NFe35200159594315000157550010000000012062777161.xml",
     {"35200159594315000157550010000000012062777161", "1", "1", "35", "2020-01-01T12:00:00", "59594315000157", "SP", "81493979000189", "SP", "1", "E-COM11", "5102", "", "101", "14.00", "1.0000", "14.00", "0.00", "1", "01", "14.00", "9", "", ""}},
    {"nfe_reforma_tributaria.xml",
     {"NFe15231207933914000154550010006643501427015088", "664350", "1", "15", "2025-07-01T10:00:01", "00127786000102", "PA", "00127912000129", "MG", "1", "98007", "5405", "10", "", "14.88", "6.0000", "164746.81", "18972.77", "1", "15", "164746.81", "0", "315230052780138", "100"}},
};

Currency moeda(const char *pTexto)
{
    return QString::fromUtf8(pTexto).toDouble();
}

} // namespace

TEST(TNFeRTest, DocumentosPublicosSaoLidos)
{
    for (const CasoReal &c : casosReais) {
        SCOPED_TRACE(c.arquivo);
        const TNFe nfe = le(lePublico(QString::fromUtf8(c.arquivo)));
        const auto texto = [&c](int i) { return QString::fromUtf8(c.v[std::size_t(i)]); };
        EXPECT_EQ(nfe.infNFe.ID, texto(0));
        EXPECT_EQ(nfe.Ide.nNF, texto(1).toInt());
        EXPECT_EQ(nfe.Ide.serie, texto(2).toInt());
        EXPECT_EQ(nfe.Ide.cUF, texto(3).toInt());
        EXPECT_EQ(nfe.Ide.dEmi.toString(u"yyyy-MM-ddTHH:mm:ss"_s), texto(4));
        EXPECT_EQ(nfe.Emit.CNPJCPF, texto(5));
        EXPECT_EQ(nfe.Emit.EnderEmit.UF, texto(6));
        EXPECT_EQ(nfe.Dest.CNPJCPF, texto(7));
        EXPECT_EQ(nfe.Dest.EnderDest.UF, texto(8));
        ASSERT_EQ(nfe.Det.Count(), texto(9).toInt());
        const TDetCollectionItem &primeiro = nfe.Det.Items(0);
        const TDetCollectionItem &ultimo = nfe.Det.Items(nfe.Det.Count() - 1);
        EXPECT_EQ(primeiro.Prod.cProd, texto(10));
        EXPECT_EQ(primeiro.Prod.CFOP, texto(11));
        EXPECT_EQ(pcnConversao::CSTICMSToStr(primeiro.Imposto.ICMS.CST), texto(12));
        EXPECT_EQ(pcnConversao::CSOSNIcmsToStr(primeiro.Imposto.ICMS.CSOSN), texto(13));
        EXPECT_EQ(ultimo.Prod.vProd, moeda(c.v[14]));
        EXPECT_EQ(ultimo.Prod.qCom, moeda(c.v[15]));
        EXPECT_EQ(nfe.Total.ICMSTot.vNF, moeda(c.v[16]));
        EXPECT_EQ(nfe.Total.ICMSTot.vICMS, moeda(c.v[17]));
        ASSERT_EQ(nfe.pag.Count(), texto(18).toInt());
        EXPECT_EQ(pcnConversaoNFe::FormaPagamentoToStr(nfe.pag.Items(0).tPag), texto(19));
        EXPECT_EQ(nfe.pag.Items(0).vPag, moeda(c.v[20]));
        EXPECT_EQ(pcnConversaoNFe::ModalidadeFreteToStr(nfe.Transp.modFrete), texto(21));
        EXPECT_EQ(nfe.procNFe.nProt, texto(22));
        EXPECT_EQ(nfe.procNFe.cStat, texto(23).toInt());
    }
}

TEST(TNFeRTest, NfeProcDeUmaNotaPublicaPassaNoSchema)
{
    const QString original = lePublico(u"35180834128745000152550010000476121675985748-nfe.xml"_s);
    const qsizetype inicioNFe = original.indexOf(u"<NFe xmlns"_s);
    const qsizetype fimNFe = original.indexOf(u"</NFe>"_s) + 6;
    const qsizetype inicioProt = original.indexOf(u"<protNFe"_s);
    const qsizetype fimProt = original.indexOf(u"</protNFe>"_s) + 10;
    TProcNFe proc;
    proc.Versao = u"4.00"_s;
    proc.XML_NFe = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s
                   + original.mid(inicioNFe, fimNFe - inicioNFe);
    proc.XML_prot = original.mid(inicioProt, fimProt - inicioProt);
    ASSERT_TRUE(proc.GerarXML()) << proc.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    const QString &resultado = proc.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(resultado.startsWith(
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe xmlns"_s));
    EXPECT_TRUE(resultado.contains(original.mid(inicioNFe, fimNFe - inicioNFe)));
    EXPECT_TRUE(resultado.endsWith(proc.XML_prot + u"</nfeProc>"_s));
    QString erro;
    EXPECT_TRUE(TDFeSSL::Validar(resultado,
                                    pastaPublica + u"/nfe-schemas/PL_009_V4/procNFe_v4.00.xsd"_s,
                                    erro))
        << erro.toStdString();
    EXPECT_EQ(le(resultado).procNFe.nProt, u"135180553190074"_s);
}
#endif
