#include "fiscal/nfe/services/pcnRetEnvNFe.h"

#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"

using namespace Qt::StringLiterals;
using pcnRetEnvEventoNFe::DataHoraDoRelogio;

bool TretEnvDFe::LerXml()
{
    return pcnRetEnvEventoNFe::LeResposta(XmlRetorno, [this](const TRUDiXmlNode &raiz) {
        versao = raiz.Atributo(u"versao"_s);
        bool ok = false;
        tpAmb = pcnConversao::StrToTipoAmbiente(ok, raiz.Texto(u"tpAmb"_s));
        cUF = int(raiz.Inteiro(u"cUF"_s));
        verAplic = raiz.Texto(u"verAplic"_s);
        cStat = int(raiz.Inteiro(u"cStat"_s));
        xMotivo = raiz.Texto(u"xMotivo"_s);
        if (const TRUDiXmlNode recibo = raiz.Filho(u"infRec"_s); recibo.Valido()) {
            infRec.nRec = recibo.Texto(u"nRec"_s);
            infRec.dhRecbto = DataHoraDoRelogio(recibo.Texto(u"dhRecbto"_s));
            infRec.tMed = int(recibo.Inteiro(u"tMed"_s));
        }
        return true;
    });
}
