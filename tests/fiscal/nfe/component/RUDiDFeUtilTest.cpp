#include "fiscal/nfe/component/RUDiDFeUtil.h"

#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TRelogioFixo.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace RUDiDFeUtil;

namespace {

// Keys of public NF-e documents (their file names), and one built by hand for a valid CNPJ.
const QString chaveReal = u"41170706117473000150550010000463202612756525"_s;
const QString chaveSP = u"35240307933914000154550010000001231123456794"_s;

TEST(RUDiDFeUtilTest, ChaveMontadaComDigitoVerificador)
{
    EXPECT_EQ(MontarChaveAcesso(35, QDate(2024, 3, 10), u"07.933.914/0001-54"_s, 55, 1, 123, 1,
                                12345679),
              chaveSP);
    // with the authoriser-site digit the code has 7 digits and the key still 44
    EXPECT_EQ(MontarChaveAcesso(35, QDate(2024, 3, 10), u"07933914000154"_s, 55, 1, 123, 1,
                                1234567, 3),
              u"35240307933914000154550010000001231312345671"_s);

    // a CNPJ of 12 digits is filled to 14; the drawn code is never a forbidden one
    const QString sorteada =
        MontarChaveAcesso(35, QDate(2024, 3, 10), u"793391400015"_s, 55, 1, 123, 1, 0);
    ASSERT_EQ(sorteada.size(), 44);
    EXPECT_EQ(sorteada.mid(6, 14), u"00793391400015"_s);
    const int codigo = ExtraiCodigoNumericoChave(sorteada);
    EXPECT_TRUE(CodigoNumericoAceito(codigo, 123, 8));
    EXPECT_TRUE(ValidaChaveAcessoDFe(MontarChaveAcesso(35, QDate(2024, 3, 10),
                                                       u"07933914000154"_s, 55, 1, 123, 1, -1)));
}

TEST(RUDiDFeUtilTest, NenhumCodigoSorteadoEProibido)
{
    const QStringList proibidos8 = {u"00000000"_s, u"11111111"_s, u"99999999"_s, u"12345678"_s,
                                    u"23456789"_s, u"90123456"_s, u"01234567"_s};
    const QStringList proibidos7 = {u"0000000"_s, u"1234567"_s, u"9012345"_s, u"0123456"_s};
    for (const QString &codigo : proibidos8)
        EXPECT_FALSE(CodigoNumericoAceito(codigo.toInt(), 5, 8)) << codigo.toStdString();
    for (const QString &codigo : proibidos7)
        EXPECT_FALSE(CodigoNumericoAceito(codigo.toInt(), 5, 7)) << codigo.toStdString();
    EXPECT_FALSE(CodigoNumericoAceito(123, 123, 8)); // the document's own number
    EXPECT_TRUE(CodigoNumericoAceito(12345679, 5, 8));
    for (int i = 0; i < 2000; ++i) {
        const int codigo = GerarCodigoNumericoDFe(77, 8);
        ASSERT_TRUE(codigo >= 0 && codigo < 99999999);
        ASSERT_TRUE(CodigoNumericoAceito(codigo, 77, 8)) << codigo;
    }
}

TEST(RUDiDFeUtilTest, ValidacaoDaChave)
{
    struct Caso
    {
        const char *nome;
        QString chave;
        bool valida;
    };
    QString digitoErrado = chaveReal;
    digitoErrado[43] = u'6';
    QString uf10 = u"10"_s + chaveSP.mid(2, 41);
    int digito = 0;
    DigitoChaveCalculado(uf10, digito);
    uf10 += QString::number(digito);
    QString mes13 = chaveSP.left(4) + u"13"_s + chaveSP.mid(6, 37);
    DigitoChaveCalculado(mes13, digito);
    mes13 += QString::number(digito);
    const Caso casos[] = {
        {"chave publica", chaveReal, true},
        {"chave montada", chaveSP, true},
        {"com espacos e pontos", u"4117 0706.1174 7300 0150 5500 1000 0463 2026 1275 6525"_s, true},
        {"digito errado", digitoErrado, false},
        {"uf 10", uf10, false},
        {"mes 13", mes13, false},
        {"curta", chaveReal.left(43), false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(ValidaChaveAcessoDFe(caso.chave), caso.valida);
    }
    EXPECT_TRUE(DigitoChaveCalculado(chaveReal.left(43), digito));
    EXPECT_EQ(digito, 5);
    EXPECT_FALSE(DigitoChaveCalculado(chaveReal, digito));
}

TEST(RUDiDFeUtilTest, PartesDaChave)
{
    EXPECT_EQ(UFDaChave(chaveReal), 41);
    EXPECT_EQ(ModeloDaChave(chaveReal), u"55"_s);
    EXPECT_EQ(SerieDaChave(chaveReal), 1);
    EXPECT_EQ(TipoEmissaoDaChave(chaveReal), 2);
    EXPECT_EQ(ExtraiCodigoNumericoChave(chaveReal), 61275652);
    EXPECT_EQ(DigitoDaChave(chaveReal), 5);
    EXPECT_EQ(DocumentoDaChave(chaveReal), u"06117473000150"_s);
    // series 920 of model 55 is issued by a person: the CPF at positions 10 to 20
    const QString chaveCPF = u"3524030005299822472555920000000123112345679"_s;
    EXPECT_EQ(DocumentoDaChave(chaveCPF), u"52998224725"_s);
}

TEST(RUDiDFeUtilTest, TabelasDeCodigos)
{
    const TRelogioFixo relogio(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    EXPECT_TRUE(ValidaCodigoMunicipio(2201919)); // breaks the digit rule, but is published
    EXPECT_FALSE(ValidaCodigoMunicipio(2201918));
    EXPECT_TRUE(ValidaCodigoMunicipio(3550308));
    EXPECT_FALSE(ValidaCodigoMunicipio(3550307));
    EXPECT_TRUE(ValidaCodigoMunicipio(9999999));
    EXPECT_FALSE(ValidaCodigoMunicipio(1000001)); // no state 10
    EXPECT_EQ(CalculaDigitoCodigoMunicipio(u"355030"_s), u"3550308"_s);
    EXPECT_EQ(CalculaDigitoCodigoMunicipio(u"220191"_s), u"2201919"_s);
    EXPECT_EQ(CalculaDigitoCodigoMunicipio(u"35"_s), u"Codigo Invalido"_s);

    EXPECT_EQ(ValidaCodigoPais(1058), 0);
    EXPECT_EQ(ValidaCodigoPais(1059), 1);
    EXPECT_EQ(ValidaCodigoPais(1504), -1); // listed, its digit breaks the rule

    struct Caso
    {
        const char *nome;
        bool (*rotina)(const QString &);
        const char *texto;
        bool valido;
    };
    const Caso casos[] = {
        {"re vazio", NumeroREValido, "", true},
        {"re zeros", NumeroREValido, "000000000000", true},
        {"re deste ano", NumeroREValido, "260012345001", true},
        {"re de cinco anos atras", NumeroREValido, "210012345001", false},
        {"re sequencia zero", NumeroREValido, "260012345000", false},
        {"drawback nove digitos", ValidaNumeroDrawback, "260000019", true},
        {"drawback onze digitos", ValidaNumeroDrawback, "20260000019", true},
        {"drawback digito errado", ValidaNumeroDrawback, "260000018", false},
        {"drawback antigo", ValidaNumeroDrawback, "200000015", false},
        {"recopi", NumeroRECOPIValido, "12345678901234567837", true},
        {"recopi digito errado", NumeroRECOPIValido, "12345678901234567836", false},
        {"recopi curto", NumeroRECOPIValido, "1234567890123456783", false},
        {"nve", CodigoNVEValido, "AA0001", true},
        {"nve minusculas", CodigoNVEValido, "ab1234", true},
        {"nve uma letra", CodigoNVEValido, "A00001", false},
        {"nve sete caracteres", CodigoNVEValido, "AA00010", false},
        {"servico 1401", ItemListaServicosValido, "1401", true},
        {"servico 1714", ItemListaServicosValido, "1714", true},
        {"servico 4001", ItemListaServicosValido, "4001", true},
        {"servico 4002", ItemListaServicosValido, "4002", false},
        {"aamm", ValidaAAMM, "2412", true},
        {"aamm mes 13", ValidaAAMM, "2413", false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.rotina(QString::fromUtf8(caso.texto)), caso.valido);
    }
    EXPECT_TRUE(ValidaCodigoUF(53));
    EXPECT_TRUE(ValidaCodigoUF(91));
    EXPECT_FALSE(ValidaCodigoUF(10));
    EXPECT_TRUE(ValidaUF(u"EX"_s));
    EXPECT_FALSE(ValidaUF(u"XX"_s));
    EXPECT_TRUE(ModeloReferenciadoValido(2, 4.0));
    EXPECT_FALSE(ModeloReferenciadoValido(2, 3.1));
}

TEST(RUDiDFeUtilTest, DocumentosEGTIN)
{
    EXPECT_TRUE(CNPJValido(u"07.933.914/0001-54"_s));
    EXPECT_FALSE(CNPJValido(u"00000000000000"_s));
    EXPECT_TRUE(CPFValido(u"529.982.247-25"_s));
    EXPECT_TRUE(CNPJouCPFValido(u"52998224725"_s));
    EXPECT_TRUE(CNPJouCPFValido(u"07933914000154"_s));
    EXPECT_TRUE(ValidaInscricaoEstadual(u"110.042.490.114"_s, u"SP"_s));
    EXPECT_FALSE(ValidaInscricaoEstadual(u"110.042.490.115"_s, u"SP"_s));
    EXPECT_TRUE(GTINValido(u"7894900011517"_s));
    EXPECT_FALSE(GTINValido(u"7894900011518"_s));
}

TEST(RUDiDFeUtilTest, TextosXml)
{
    EXPECT_TRUE(XmlAssinado(u"<a><SIGNATURE/></a>"_s));
    EXPECT_TRUE(XmlAssinado(u"<a><Signature xmlns=\"x\"/></a>"_s));
    EXPECT_FALSE(XmlAssinado(u"<a/>"_s));

    EXPECT_EQ(ExtraiURIDoXML(u"<NFe><infNFe versao=\"4.00\" Id=\"NFe123\">"_s, u"infNFe"_s),
              u"NFe123"_s);
    try {
        ExtraiURIDoXML(u"<infNFe Id=\"NFe123>"_s, u"infNFe"_s);
        FAIL() << "sem exceção";
    } catch (const ERUDiDFeException &e) {
        EXPECT_EQ(e.Message(), u"Não encontrei inicio do URI: aspas final"_s);
    }

    EXPECT_EQ(RetornaGrupoComNameSpace(u"<?xml version=\"1.0\"?><a><b>1</b></a>"_s, u"a"_s,
                                       u"urn:x"_s),
              u"<?xml version=\"1.0\"?><a xmlns=\"urn:x\"><b>1</b></a>"_s);

    const QString esqueleto = MontarAssinaturaVazia(u"NFe123"_s);
    EXPECT_TRUE(esqueleto.startsWith(u"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"_s));
    EXPECT_TRUE(esqueleto.contains(u"<Reference URI=\"#NFe123\">"_s));
    EXPECT_TRUE(esqueleto.contains(u"xmldsig#rsa-sha1"_s));
    EXPECT_TRUE(esqueleto.endsWith(
        u"<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>"_s));

    // the example of the technical note on the technical-responsible hash
    EXPECT_EQ(GerarHashCSRT(u"G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"_s,
                            u"41180678393592000146558900000006041028190697"_s),
              u"aWv6LeEM4X6u4+qBI2OYZ8grigw="_s);
}

TEST(RUDiDFeUtilTest, MunicipiosEFusos)
{
    QString uf;
    QString municipio;
    ASSERT_TRUE(BuscarMunicipioPorCodigo(3550308, uf, municipio));
    EXPECT_EQ(uf, u"SP"_s);
    EXPECT_EQ(municipio, u"São Paulo"_s);
    EXPECT_FALSE(BuscarMunicipioPorCodigo(3550307, uf, municipio));
    EXPECT_THROW(BuscarMunicipioPorCodigo(3550307, uf, municipio, {}, true), ERUDiDFeException);
    EXPECT_EQ(BuscarCodigoMunicipio(u"sao paulo"_s, u"SP"_s), 3550308);
    EXPECT_EQ(BuscarCodigoMunicipio(u"São Paulo"_s, u"RJ"_s), 0);

    const QDateTime inverno(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(FusoHorarioDaUF(35, inverno), u"-03:00"_s);
    EXPECT_EQ(FusoHorarioDaUF(12, inverno), u"-05:00"_s);
    EXPECT_EQ(FusoHorarioDaUF(13, inverno), u"-04:00"_s);
    EXPECT_EQ(FusoHorarioDaUF(91, inverno), u"-03:00"_s);
    // summer time of 2018 in the south-east
    EXPECT_EQ(FusoHorarioDaUF(35, QDateTime(QDate(2018, 1, 10), QTime(12, 0), Qt::UTC)),
              u"-02:00"_s);
}

} // namespace

namespace {

TEST(RUDiDFeUtilTest, Base64EGZip)
{
    const QByteArray xml = "<resNFe><chNFe>35240307933914000154550010000001231000000017</chNFe>"
                           "<xNome>Açaí</xNome></resNFe>";
    const QByteArray compactado = RUDiDFeUtil::CompactarGZip(xml);
    EXPECT_TRUE(compactado.startsWith("\x1f\x8b")); // the gzip magic number
    const QString texto = RUDiDFeUtil::CodificarBase64(compactado);
    const auto decodificado = RUDiDFeUtil::DecodificarBase64(texto);
    ASSERT_TRUE(decodificado);
    EXPECT_EQ(RUDiDFeUtil::DescompactarGZip(*decodificado), xml);
    // RFC 4648's example, with a line break inside
    EXPECT_EQ(RUDiDFeUtil::DecodificarBase64(u"Zm9v\r\nYmFy"_s), QByteArray("foobar"));

    for (const QString &invalido : {u""_s, u"Zm9"_s, u"Zm9v*mFy"_s, u"<retorno>ok</retorno>"_s}) {
        SCOPED_TRACE(invalido.toStdString());
        EXPECT_FALSE(RUDiDFeUtil::DecodificarBase64(invalido));
    }
    EXPECT_THROW(RUDiDFeUtil::DescompactarGZip(compactado.left(compactado.size() / 2)),
                 ERUDiDFeException);
    EXPECT_THROW(RUDiDFeUtil::DescompactarGZip(xml), ERUDiDFeException);
}

} // namespace

namespace {

TEST(RUDiDFeUtilTest, TabelaDeMunicipiosDoArquivoDeCache)
{
    TPastaTemporaria pasta;
    const QString cache = pasta.Arquivo(u"cache"_s);
    ASSERT_TRUE(QDir().mkpath(cache));
    EXPECT_EQ(RUDiDFeUtil::ArquivoTabelaMunicipios(cache), cache + u"/RUDiIBGE.txt"_s);
    QFile arquivo(RUDiDFeUtil::ArquivoTabelaMunicipios(cache));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("codigo;municipio\n3550308;Sampa\n");
    arquivo.close();
    QString uf;
    QString municipio;
    ASSERT_TRUE(RUDiDFeUtil::BuscarMunicipioPorCodigo(3550308, uf, municipio, cache));
    EXPECT_EQ(municipio, u"Sampa"_s);
    EXPECT_EQ(uf, u"SP"_s);
    EXPECT_EQ(RUDiDFeUtil::BuscarCodigoMunicipio(u"Sampa"_s, u"SP"_s, cache), 3550308);
    // a folder without the file: the table built into the program
    EXPECT_EQ(RUDiDFeUtil::BuscarCodigoMunicipio(u"Teresina"_s, u"PI"_s, pasta.Caminho()), 2211001);
}

} // namespace
