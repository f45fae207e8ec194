#include "fiscal/nfe/model/pcnSignature.h"

#include "core/xml/RUDiXmlDocument.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString dsig = u"http://www.w3.org/2000/09/xmldsig#"_s;
const QString c14n = u"http://www.w3.org/TR/2001/REC-xml-c14n-20010315"_s;

} // namespace

void TSignature::Clear()
{
    URI.clear();
    DigestValue.clear();
    SignatureValue.clear();
    X509Certificate.clear();
}

void TSignature::Assign(const TSignature &pOrigem)
{
    URI = pOrigem.URI;
    DigestValue = pOrigem.DigestValue;
    SignatureValue = pOrigem.SignatureValue;
    X509Certificate = pOrigem.X509Certificate;
}

bool TSignature::GerarXML()
{
    Gerador.ArquivoFormatoXML.clear();
    Gerador.Opcoes.TagVaziaNoFormatoResumido = false;
    // The writer deepens after every start tag, self-closing ones included: these lines step one
    // level back before they are written.
    Gerador.FIgnorarTagIdentacao = u"|Reference URI|SignatureMethod|Transform Algorithm=\""_s + c14n
                                   + u"\"|/Transforms|/Reference|"_s;
    // the three values: no size limit (a certificate is several thousand characters long)
    const auto valor = [this](const QString &pId, const QString &pTag, const QString &pValor,
                              const QString &pDescricao) {
        Gerador.wCampo(TpcnTipoCampo::tcStr, pId, pTag, 0, std::numeric_limits<int>::max(), 1, pValor.trimmed(), pDescricao,
                       false);
    };
    Gerador.wGrupo(u"Signature xmlns=\""_s + dsig + u'"', u"XS01"_s);
    Gerador.wGrupo(u"SignedInfo"_s, u"XS02"_s);
    Gerador.wGrupo(u"CanonicalizationMethod Algorithm=\""_s + c14n + u"\"/"_s, u"XS03"_s);
    Gerador.wGrupo(u"SignatureMethod Algorithm=\""_s + dsig + u"rsa-sha1\"/"_s, u"XS05"_s);
    Gerador.wGrupo(u"Reference URI=\""_s + URI + u'"', u"XS07"_s);
    Gerador.wGrupo(u"Transforms"_s, u"XS10"_s);
    Gerador.wGrupo(u"Transform Algorithm=\""_s + dsig + u"enveloped-signature\"/"_s, u"SX12"_s);
    Gerador.wGrupo(u"Transform Algorithm=\""_s + c14n + u"\"/"_s, u"SX12"_s);
    Gerador.wGrupo(u"/Transforms"_s);
    Gerador.wGrupo(u"DigestMethod Algorithm=\""_s + dsig + u"sha1\"/"_s, u"XS15"_s);
    --Gerador.Opcoes.NivelIdentacao; // at the depth of DigestMethod
    valor(u"XS17"_s, u"DigestValue"_s, DigestValue, u"Digest Value"_s);
    ++Gerador.Opcoes.NivelIdentacao;
    Gerador.wGrupo(u"/Reference"_s);
    Gerador.wGrupo(u"/SignedInfo"_s);
    valor(u"XS18"_s, u"SignatureValue"_s, SignatureValue, u"Signature Value"_s);
    Gerador.wGrupo(u"KeyInfo"_s, u"XS19"_s);
    Gerador.wGrupo(u"X509Data"_s, u"XS20"_s);
    valor(u"XS21"_s, u"X509Certificate"_s, X509Certificate, u"X509 Certificate"_s);
    Gerador.wGrupo(u"/X509Data"_s);
    Gerador.wGrupo(u"/KeyInfo"_s);
    Gerador.wGrupo(u"/Signature"_s);
    return Gerador.ListaDeAlertas.isEmpty();
}

bool LerSignature(const TRUDiXmlNode &pNo, TSignature &pDestino)
{
    pDestino.Clear();
    const TRUDiXmlNode assinatura = pNo.Nome() == u"Signature"_s ? pNo : pNo.Filho(u"Signature"_s);
    if (!assinatura.Valido())
        return false;
    const TRUDiXmlNode info = assinatura.Filho(u"SignedInfo"_s);
    const TRUDiXmlNode referencia = info.Filho(u"Reference"_s);
    pDestino.URI = referencia.Atributo(u"URI"_s);
    pDestino.DigestValue = referencia.Texto(u"DigestValue"_s);
    pDestino.SignatureValue = assinatura.Texto(u"SignatureValue"_s);
    pDestino.X509Certificate =
        assinatura.Filho(u"KeyInfo"_s).Filho(u"X509Data"_s).Texto(u"X509Certificate"_s);
    return true;
}

TRUDiXmlElemento GerarSignature(TRUDiXmlWriter &pEscritor, const TSignature &pSignature)
{
    const auto algoritmo = [&pEscritor](const QString &pNome, const QString &pAlgoritmo) {
        TRUDiXmlElemento elemento = pEscritor.CreateElement(pNome);
        elemento.SetAttribute(u"Algorithm"_s, pAlgoritmo);
        return elemento;
    };
    // no size limit: a certificate is several thousand characters long
    const auto valor = [&pEscritor](const QString &pId, const QString &pTag, const QString &pValor,
                                    const QString &pDescricao) {
        return pEscritor
            .AddChild(TpcnTipoCampo::tcStr, pId, pTag, 0, std::numeric_limits<int>::max(), 1,
                      pValor, pDescricao)
            .value_or(TRUDiXmlElemento(pTag)); // none while the options only validate
    };
    TRUDiXmlElemento referencia = pEscritor.CreateElement(u"Reference"_s);
    referencia.SetAttribute(u"URI"_s, pSignature.URI);
    TRUDiXmlElemento transformacoes = pEscritor.CreateElement(u"Transforms"_s);
    transformacoes.AppendChild(algoritmo(u"Transform"_s, dsig + u"enveloped-signature"_s));
    transformacoes.AppendChild(algoritmo(u"Transform"_s, c14n));
    referencia.AppendChild(std::move(transformacoes));
    referencia.AppendChild(algoritmo(u"DigestMethod"_s, dsig + u"sha1"_s));
    referencia.AppendChild(
        valor(u"XS17"_s, u"DigestValue"_s, pSignature.DigestValue, u"Digest Value"_s));

    TRUDiXmlElemento info = pEscritor.CreateElement(u"SignedInfo"_s);
    info.AppendChild(algoritmo(u"CanonicalizationMethod"_s, c14n));
    info.AppendChild(algoritmo(u"SignatureMethod"_s, dsig + u"rsa-sha1"_s));
    info.AppendChild(std::move(referencia));

    TRUDiXmlElemento dados = pEscritor.CreateElement(u"X509Data"_s);
    dados.AppendChild(valor(u"XS21"_s, u"X509Certificate"_s, pSignature.X509Certificate,
                            u"X509 Certificate"_s));
    TRUDiXmlElemento chave = pEscritor.CreateElement(u"KeyInfo"_s);
    chave.AppendChild(std::move(dados));

    TRUDiXmlElemento assinatura = pEscritor.CreateElement(u"Signature"_s, dsig);
    assinatura.AppendChild(std::move(info));
    assinatura.AppendChild(
        valor(u"XS18"_s, u"SignatureValue"_s, pSignature.SignatureValue, u"Signature Value"_s));
    assinatura.AppendChild(std::move(chave));
    return assinatura;
}
