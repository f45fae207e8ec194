#include "fiscal/nfe/model/pcnSignature.h"

#include "core/xml/RUDiXmlDocument.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TEscritorDeTeste : public TRUDiXmlWriter
{
public:
    bool GerarXml() override { return true; }

protected:
    std::unique_ptr<TRUDiXmlWriterOptions> CriarOpcoes() const override
    {
        auto opcoes = std::make_unique<TRUDiXmlWriterOptions>();
        opcoes->FormatoAlerta = u"%ID%|%TAG%|%MSG%"_s;
        return opcoes;
    }
};

TSignature assinaturaDeExemplo()
{
    TSignature assinatura;
    assinatura.URI = u"#ID1101113524"_s;
    assinatura.DigestValue = u"q1w2e3="_s;
    assinatura.SignatureValue = u"r4t5y6=="_s;
    assinatura.X509Certificate = u"MIIC"_s;
    return assinatura;
}

TEST(TSignatureTest, ElementoSignatureIgualAoDoGeradorDeTexto)
{
    TSignature assinatura = assinaturaDeExemplo();
    ASSERT_TRUE(assinatura.GerarXML());
    TEscritorDeTeste escritor;
    const TRUDiXmlElemento elemento = GerarSignature(escritor, assinatura);
    EXPECT_EQ(elemento.OuterXml(), assinatura.Gerador.ArquivoFormatoXML);
    EXPECT_TRUE(escritor.ListaDeAlertas.isEmpty());

    // and it reads back to the same values
    const TRUDiXmlDocument documento(elemento.OuterXml());
    TSignature lida;
    ASSERT_TRUE(LerSignature(documento.Raiz(), lida));
    EXPECT_EQ(lida.URI, assinatura.URI);
    EXPECT_EQ(lida.DigestValue, assinatura.DigestValue);
    EXPECT_EQ(lida.SignatureValue, assinatura.SignatureValue);
    EXPECT_EQ(lida.X509Certificate, assinatura.X509Certificate);
}

TEST(TSignatureTest, ElementoSignatureSemValoresAlerta)
{
    TEscritorDeTeste escritor;
    const TRUDiXmlElemento elemento = GerarSignature(escritor, TSignature());
    EXPECT_TRUE(elemento.OuterXml().contains(u"<SignatureValue/>"_s));
    // the three values have no minimum size, so an empty one is written empty without alert
    EXPECT_TRUE(escritor.ListaDeAlertas.isEmpty());
}

} // namespace
