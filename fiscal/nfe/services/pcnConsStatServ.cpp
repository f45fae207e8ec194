#include "fiscal/nfe/services/pcnConsStatServ.h"

#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"
#include "platform/Relogio.h"

using namespace Qt::StringLiterals;

TConsStatServ::TConsStatServ(const QString &AVersao, const QString &ANameSpace,
                             const QString &AtagGrupoMsg, bool AGerarcUF)
    : Versao(AVersao)
    , NameSpace(ANameSpace)
    , tagGrupoMsg(AtagGrupoMsg)
    , GerarcUF(AGerarcUF)
{}

QString TConsStatServ::GerarXML() const
{
    QString xml = u"<consStatServ"_s + tagGrupoMsg + u' ' + NameSpace + u" versao=\""_s + Versao
                  + u"\">"_s;
    xml += u"<tpAmb>"_s + pcnConversao::TipoAmbienteToStr(tpAmb) + u"</tpAmb>"_s;
    if (GerarcUF)
        xml += u"<cUF>"_s + QString::number(cUF) + u"</cUF>"_s;
    xml += u"<xServ>STATUS</xServ>"_s;
    return xml + u"</consStatServ"_s + tagGrupoMsg + u'>';
}

QString TConsStatServ::ObterNomeArquivo() const
{
    return Relogio::agora().toString(u"yyyyMMddHHmmss"_s) + u"-ped-sta.xml"_s;
}

bool TRetConsStatServ::LerXml()
{
    if (XmlRetorno.isEmpty())
        return false;
    try {
        const TRUDiXmlDocument documento(XmlRetorno);
        const TRUDiXmlNode raiz = documento.Raiz();
        if (!raiz.Valido())
            return true;
        versao = raiz.Atributo(u"versao"_s);
        bool ok = false;
        tpAmb = pcnConversao::StrToTipoAmbiente(ok, raiz.Texto(u"tpAmb"_s));
        verAplic = raiz.Texto(u"verAplic"_s);
        cStat = int(raiz.Inteiro(u"cStat"_s));
        xMotivo = raiz.Texto(u"xMotivo"_s);
        cUF = int(raiz.Inteiro(u"cUF"_s));
        dhRecbto = pcnRetEnvEventoNFe::DataHoraDoRelogio(raiz.Texto(u"dhRecbto"_s));
        tMed = int(raiz.Inteiro(u"tMed"_s));
        dhRetorno = pcnRetEnvEventoNFe::DataHoraDoRelogio(raiz.Texto(u"dhRetorno"_s));
        xObs = raiz.Texto(u"xObs"_s);
        return true;
    } catch (const std::exception &) {
        // an unreadable reply is reported by the result; its code stays 0
        return false;
    }
}
