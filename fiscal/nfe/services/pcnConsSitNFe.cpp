#include "fiscal/nfe/services/pcnConsSitNFe.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"

using namespace Qt::StringLiterals;
using pcnRetEnvEventoNFe::DataHoraDoRelogio;

namespace pcnConsSitNFe {

namespace {

const QString nfeNamespacePcnConsSitNFe = u"http://www.portalfiscal.inf.br/nfe"_s;

TpcnTipoAmbiente ambientePcnConsSitNFe(const TRUDiXmlNode &pNo)
{
    bool ok = false;
    return pcnConversao::StrToTipoAmbiente(ok, pNo.Texto(u"tpAmb"_s));
}

} // namespace

QString TConsSitNFe::GerarXML() const
{
    return u"<consSitNFe xmlns=\""_s + nfeNamespacePcnConsSitNFe + u"\" versao=\""_s
           + Versao.toHtmlEscaped() + u"\"><tpAmb>"_s + pcnConversao::TipoAmbienteToStr(tpAmb)
           + u"</tpAmb><xServ>CONSULTAR</xServ><chNFe>"_s + chNFe.toHtmlEscaped()
           + u"</chNFe></consSitNFe>"_s;
}

QString TConsSitNFe::ObterNomeArquivo() const
{
    return UClassFuncoes::TFuncoes::SoNumero(chNFe) + u"-ped-sit.xml"_s;
}

TRetConsSitNFe::TRetConsSitNFe(const QString &Versao)
    : protNFe(Versao, u"xmlns=\""_s + nfeNamespacePcnConsSitNFe + u'"', u"nfeProc"_s, u"NFe"_s)
    , procEventoNFe(std::make_unique<TColecao<TRetEventoNFeCollectionItem>>())
{}

bool TRetConsSitNFe::LerXml()
{
    return pcnRetEnvEventoNFe::LeResposta(XmlRetorno, [this](const TRUDiXmlNode &raiz) {
        versao = raiz.Atributo(u"versao"_s);
        verAplic = raiz.Texto(u"verAplic"_s);
        tpAmb = ambientePcnConsSitNFe(raiz);
        cUF = int(raiz.Inteiro(u"cUF"_s));
        nRec = raiz.Texto(u"nRec"_s);
        cStat = int(raiz.Inteiro(u"cStat"_s));
        xMotivo = raiz.Texto(u"xMotivo"_s);
        dhRecbto = DataHoraDoRelogio(raiz.Texto(u"dhRecbto"_s));
        chNfe = raiz.Texto(u"chNFe"_s);

        const TRUDiXmlNode prot = raiz.Filho(u"protNFe"_s);
        if ((cStat == 100 || cStat == 101 || cStat == 104 || cStat == 150 || cStat == 151
             || cStat == 155)
            && prot.Valido()) {
            XMLprotNFe = prot.OuterXml();
            if (const TRUDiXmlNode inf = prot.Filho(u"infProt"_s); inf.Valido()) {
                protNFe.tpAmb = ambientePcnConsSitNFe(inf);
                protNFe.verAplic = inf.Texto(u"verAplic"_s);
                protNFe.chDFe = inf.Texto(u"chNFe"_s);
                protNFe.dhRecbto = DataHoraDoRelogio(inf.Texto(u"dhRecbto"_s));
                protNFe.nProt = inf.Texto(u"nProt"_s);
                protNFe.digVal = inf.Texto(u"digVal"_s);
                protNFe.cStat = int(inf.Inteiro(u"cStat"_s));
                protNFe.xMotivo = inf.Texto(u"xMotivo"_s);
                protNFe.cMsg = int(inf.Inteiro(u"cMsg"_s));
                protNFe.xMsg = inf.Texto(u"xMsg"_s);
            }
        }

        retCancNFe.cStat = 0;
        const TRUDiXmlNode canc = raiz.Filho(u"infCanc"_s);
        if ((cStat == 101 || cStat == 151 || cStat == 155) && canc.Valido()) {
            retCancNFe.tpAmb = ambientePcnConsSitNFe(canc);
            retCancNFe.verAplic = canc.Texto(u"verAplic"_s);
            retCancNFe.cStat = int(canc.Inteiro(u"cStat"_s));
            retCancNFe.xMotivo = canc.Texto(u"xMotivo"_s);
            retCancNFe.cUF = int(canc.Inteiro(u"cUF"_s));
            retCancNFe.chNFE = canc.Texto(u"chNFe"_s);
            retCancNFe.dhRecbto = DataHoraDoRelogio(canc.Texto(u"dhRecbto"_s));
            retCancNFe.nProt = canc.Texto(u"nProt"_s);
        }

        procEventoNFe = std::make_unique<TColecao<TRetEventoNFeCollectionItem>>();
        for (const TRUDiXmlNode &evento : raiz.Filhos(u"procEventoNFe"_s)) {
            pcnRetEnvEventoNFe::TRetEventoNFe &leitor = procEventoNFe->New().RetEventoNFe;
            leitor.XmlRetorno = evento.OuterXml();
            leitor.XML = leitor.XmlRetorno.toUtf8();
            leitor.LerXml();
        }
        return true;
    });
}

} // namespace pcnConsSitNFe
