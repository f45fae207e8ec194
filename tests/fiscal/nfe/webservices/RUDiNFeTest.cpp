#include "fiscal/nfe/webservices/RUDiNFe.h"

#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"
#include "tests/fiscal/nfe/webservices/SefazDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A signed NFC-e of São Paulo (or of another state) as the QR code reads it.
TNFe nfceAssinada(int pUF, const QString &pId)
{
    TNFe nfe = notaDeTeste();
    nfe.Ide.modelo = 65;
    nfe.Ide.cUF = pUF;
    nfe.infNFe.ID = u"NFe"_s + pId;
    nfe.signature.DigestValue = u"Yx2Pq0zWc3ZcUb1lPpd1OuW2bN0="_s;
    return nfe;
}

const QString chaveSP = u"35240307933914000154650010000001231000123458"_s;
const QString chaveRJ = u"33240307933914000154650010000001231000123452"_s;
const QString chaveOffLine = u"35240307933914000154650010000001239000123450"_s;

} // namespace

TEST(TRUDiNFeTest, QRCodeDeNFCePorVersao)
{
    TSefazDeTeste sefaz;
    TGeralConfNFe &geral = sefaz.componente.Configuracoes().Geral();
    geral.SetModeloDF(TpcnModeloDF::moNFCe);
    geral.SetIdCSC(u"000001"_s);
    geral.SetCSC(u"0123456789"_s);
    const QString digVal = u"Yx2Pq0zWc3ZcUb1lPpd1OuW2bN0="_s;

    geral.VersaoQRCode = TpcnVersaoQrCode::veqr100;
    const QString v1sp = sefaz.componente.GetURLQRCode(nfceAssinada(35, chaveSP));
    EXPECT_TRUE(v1sp.contains(u"&digVal="_s + QString::fromLatin1(digVal.toUtf8().toHex())))
        << v1sp.toStdString();
    EXPECT_TRUE(v1sp.contains(u"&cIdToken=000001&cHashQRCode="_s)) << v1sp.toStdString();
    const QString hashSP = v1sp.mid(v1sp.indexOf(u"cHashQRCode="_s) + 12);
    EXPECT_EQ(hashSP, hashSP.toLower());
    const QString v1rj = sefaz.componente.GetURLQRCode(nfceAssinada(33, chaveRJ));
    EXPECT_TRUE(v1rj.contains(u"&digVal="_s
                              + QString::fromLatin1(digVal.toUtf8().toHex()).toUpper()))
        << v1rj.toStdString();

    geral.VersaoQRCode = TpcnVersaoQrCode::veqr200;
    const QString v2 = sefaz.componente.GetURLQRCode(nfceAssinada(35, chaveSP));
    const QString parametros = chaveSP + u"|2|2|"_s;
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash((parametros + u"1"_s + u"0123456789"_s).toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex());
    EXPECT_EQ(v2, u"https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p="_s + parametros
                      + u"1|"_s + hash);

    // Without a CSC the code is built from the key's CNPJ root, the fixed text and its year.
    geral.SetCSC({});
    geral.TextoFixoCSCSubstituto = u"77"_s;
    const QString substituto = QString::fromLatin1(
        QCryptographicHash::hash((parametros + u"1"_s + u"07933914"_s + u"77"_s + u"24"_s).toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex());
    EXPECT_TRUE(sefaz.componente.GetURLQRCode(nfceAssinada(35, chaveSP)).endsWith(substituto));

    geral.VersaoQRCode = TpcnVersaoQrCode::veqr300;
    const QString v3 = sefaz.componente.GetURLQRCode(nfceAssinada(35, chaveSP));
    EXPECT_EQ(v3, u"https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p="_s + chaveSP
                      + u"|3|2"_s);
    const QString v3OffLine = sefaz.componente.GetURLQRCode(nfceAssinada(35, chaveOffLine));
    EXPECT_TRUE(v3OffLine.contains(chaveOffLine + u"|3|2|15|100.00|1|11222333000181|"_s))
        << v3OffLine.toStdString();
}

TEST(TRUDiNFeTest, VersaoDoQRCodeAjustadaAoLeiaute)
{
    EXPECT_EQ(TRUDiNFe::AjustarVersaoQRCode(TpcnVersaoQrCode::veqr000, TpcnVersaoDF::ve400),
              TpcnVersaoQrCode::veqr100);
    EXPECT_EQ(TRUDiNFe::AjustarVersaoQRCode(TpcnVersaoQrCode::veqr200, TpcnVersaoDF::ve400),
              TpcnVersaoQrCode::veqr200);
    EXPECT_EQ(TRUDiNFe::AjustarVersaoQRCode(TpcnVersaoQrCode::veqr300, TpcnVersaoDF::ve310),
              TpcnVersaoQrCode::veqr000);
    EXPECT_TRUE(TRUDiNFe::CstatCancelada(135));
    EXPECT_FALSE(TRUDiNFe::CstatConfirmada(135));
}

TEST(TRUDiNFeTest, SchemaPeloConteudo)
{
    struct Caso
    {
        const char16_t *xml;
        TSchemaNFe schema;
    };
    const Caso casos[] = {
        {u"<NFe><infNFe Id=\"NFe1\">", TSchemaNFe::schNfe},
        {u"<inutNFe><infInut>", TSchemaNFe::schInutNFe},
        {u"<evento><infEvento><tpEvento> 210210 </tpEvento>", TSchemaNFe::schEnvConfRecebto},
        {u"<evento><infEvento><tpEvento>110111</tpEvento>", TSchemaNFe::schEnvEventoCancNFe},
        {u"<evento><infEvento><tpEvento>110140</tpEvento>", TSchemaNFe::schEnvEPEC},
        {u"<evento><infEvento><tpEvento>110110</tpEvento>", TSchemaNFe::schEnvCCe},
        {u"<qualquer/>", TSchemaNFe::schNfe},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(QString::fromUtf16(caso.xml).toStdString());
        EXPECT_EQ(TRUDiNFe::IdentificaSchema(QString::fromUtf16(caso.xml)), caso.schema);
    }
}

TEST(TRUDiNFeTest, ChaveDeContingencia)
{
    TNFe nfe = notaDeTeste();
    nfe.Ide.tpEmis = TpcnTipoEmissao::teContingencia;
    nfe.Dest.EnderDest.UF = u"EX"_s;
    nfe.Total.ICMSTot.vST = 0;
    // 99, form 2, fourteen zeros, R$ 100.00 in cents, ICMS yes, ST no, day 15; the check digit
    // worked by hand with the weights 4329876543...
    EXPECT_EQ(TRUDiNFe::GerarChaveContingencia(nfe), u"99"_s + u"2"_s + QString(14, u'0')
                                                         + u"00000000010000"_s + u"12"_s
                                                         + u"15"_s + u"4"_s);

    nfe.Dest.EnderDest.UF = u"SP"_s;
    EXPECT_TRUE(TRUDiNFe::GerarChaveContingencia(nfe).startsWith(u"352"_s + u"11222333000181"_s));
}
