#include "fiscal/nfe/services/pcnRetInutNFe.h"

#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"

using namespace Qt::StringLiterals;

namespace pcnRetInutNFe {

bool TRetInutNFe::LerXml()
{
    return pcnRetEnvEventoNFe::LeResposta(XmlRetorno, [this](const TRUDiXmlNode &raiz) {
        versao = raiz.Atributo(u"versao"_s);
        // inside a ProcInutNFe the answer is the retInutNFe child; alone it is the root
        const TRUDiXmlNode resposta = raiz.Filho(u"retInutNFe"_s);
        const TRUDiXmlNode inf = (resposta.Valido() ? resposta : raiz).Filho(u"infInut"_s);
        if (!inf.Valido())
            return true;
        bool ok = false;
        Id = inf.Atributo(u"Id"_s);
        tpAmb = pcnConversao::StrToTipoAmbiente(ok, inf.Texto(u"tpAmb"_s));
        verAplic = inf.Texto(u"verAplic"_s);
        cStat = int(inf.Inteiro(u"cStat"_s));
        xMotivo = inf.Texto(u"xMotivo"_s);
        cUF = int(inf.Inteiro(u"cUF"_s));
        ano = int(inf.Inteiro(u"ano"_s));
        CNPJ = inf.CNPJouCPF();
        Modelo = int(inf.Inteiro(u"mod"_s));
        Serie = int(inf.Inteiro(u"serie"_s));
        nNFIni = int(inf.Inteiro(u"nNFIni"_s));
        nNFFin = int(inf.Inteiro(u"nNFFin"_s));
        dhRecbto = pcnRetEnvEventoNFe::DataHoraDoRelogio(inf.Texto(u"dhRecbto"_s));
        nProt = inf.Texto(u"nProt"_s);
        xJust = inf.Texto(u"xJust"_s);
        return true;
    });
}

} // namespace pcnRetInutNFe
