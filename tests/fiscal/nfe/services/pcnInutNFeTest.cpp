#include "fiscal/nfe/services/pcnInutNFe.h"

#include "fiscal/nfe/component/RUDiDFeSSL.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using pcnInutNFe::TinutNFe;

namespace {

TinutNFe pedidoPcnInutNFe(int pUF, const QString &pDocumento)
{
    TinutNFe inut;
    inut.tpAmb = TpcnTipoAmbiente::taHomologacao;
    inut.cUF = pUF;
    inut.ano = 2024;
    inut.CNPJ = pDocumento;
    inut.modelo = 55;
    inut.serie = 1;
    inut.nNFIni = 10;
    inut.nNFFin = 12;
    inut.xJust = u"Falha no sistema pulou a numeracao"_s;
    inut.Versao = u"4.00"_s;
    return inut;
}

TEST(TinutNFeTest, IdEEmitenteDoPedido)
{
    struct Caso
    {
        const char *nome;
        int uf;
        QString documento;
        QString id;
        QString emitente;
    };
    const Caso casos[] = {
        {"CNPJ de SP", 35, u"07.933.914/0001-54"_s,
         u"ID35240793391400015455001000000010000000012"_s, u"<CNPJ>07933914000154</CNPJ>"_s},
        {"CPF de MT", 51, u"111.444.777-35"_s, u"ID51240001114447773555001000000010000000012"_s,
         u"<CPF>11144477735</CPF>"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TinutNFe inut = pedidoPcnInutNFe(caso.uf, caso.documento);
        const QString texto = inut.GerarXML();
        EXPECT_EQ(inut.ID, caso.id);
        EXPECT_EQ(inut.ano, 24);
        EXPECT_EQ(inut.ObterNomeArquivo(), caso.id.mid(2) + u"-ped-inu.xml"_s);
        EXPECT_TRUE(texto.contains(u"<ano>24</ano>"_s + caso.emitente + u"<mod>55</mod>"_s))
            << texto.toStdString();
#ifdef TK_DOCUMENTOS_PUBLICOS
        // without its signature the request is whole but for that element
        QString erro;
        TDFeSSL::Validar(texto,
                         QStringLiteral(TK_DOCUMENTOS_PUBLICOS)
                             + u"/nfe-schemas/PL_009_V4/inutNFe_v4.00.xsd"_s,
                         erro);
        EXPECT_TRUE(erro.contains(u"Signature"_s)) << erro.toStdString();
#endif
    }
}

#ifdef TK_DOCUMENTOS_PUBLICOS
TEST(TinutNFeTest, PedidoPublicoLidoDeVolta)
{
    TinutNFe inut;
    ASSERT_TRUE(inut.LerXML(QStringLiteral(TK_DOCUMENTOS_PUBLICOS)
                            + u"/nfe-samples/leiauteInutNFe/"
                              "41080676472349000430550010000001041671821888-ped-inu.xml"_s));
    EXPECT_EQ(inut.ID, u"ID41107647234900043055001000000101000000101"_s);
    EXPECT_EQ(inut.tpAmb, TpcnTipoAmbiente::taHomologacao);
    EXPECT_EQ(inut.cUF, 41);
    EXPECT_EQ(inut.ano, 10);
    EXPECT_EQ(inut.CNPJ, u"76472349000430"_s);
    EXPECT_EQ(inut.modelo, 55);
    EXPECT_EQ(inut.serie, 1);
    EXPECT_EQ(inut.nNFIni, 101);
    EXPECT_EQ(inut.nNFFin, 101);
    EXPECT_EQ(inut.xJust, u"Ocorreu uma falha no sistema que pulou a sequencia de numeracao"_s);
    EXPECT_EQ(inut.RetInutNFe().cStat, 0);
    EXPECT_EQ(inut.RetInutNFe().xJust, inut.xJust);

    // written again it is the same request
    EXPECT_TRUE(inut.GerarXML().contains(
        u"<infInut Id=\"ID41107647234900043055001000000101000000101\"><tpAmb>2</tpAmb>"
        "<xServ>INUTILIZAR</xServ><cUF>41</cUF><ano>10</ano><CNPJ>76472349000430</CNPJ>"_s));
}
#endif

TEST(TinutNFeTest, TextoQueNaoEXmlNaoELido)
{
    TinutNFe inut;
    EXPECT_FALSE(inut.LerXMLFromString(u"<inutNFe><infInut>"_s));
    EXPECT_FALSE(inut.LerXMLFromString({}));
    EXPECT_TRUE(inut.XML.isEmpty());
}

} // namespace
