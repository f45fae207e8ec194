#include "fiscal/nfe/services/pcnConsReciDFe.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"

using namespace Qt::StringLiterals;
using pcnRetEnvEventoNFe::DataHoraDoRelogio;

namespace {

TpcnTipoAmbiente ambientePcnConsReciDFe(const TRUDiXmlNode &pNo)
{
    bool ok = false;
    return pcnConversao::StrToTipoAmbiente(ok, pNo.Texto(u"tpAmb"_s));
}

} // namespace

TConsReciDFe::TConsReciDFe(const QString &AVersao, const QString &ANameSpace,
                           const QString &AtagGrupoMsg)
    : Versao(AVersao)
    , NameSpace(ANameSpace)
    , tagGrupoMsg(AtagGrupoMsg)
{}

bool TConsReciDFe::GerarXML()
{
    Gerador.ArquivoFormatoXML.clear();
    Gerador.ListaDeAlertas.clear();
    Gerador.wGrupo(u"consReci"_s + tagGrupoMsg + u' ' + NameSpace + u" versao=\""_s + Versao
                   + u'"');
    Gerador.wCampo(TpcnTipoCampo::tcStr, u"BP03"_s, u"tpAmb"_s, 1, 1, 1,
                   pcnConversao::TipoAmbienteToStr(tpAmb), u"Identificação do Ambiente"_s);
    Gerador.wCampo(TpcnTipoCampo::tcEsp, u"BP04"_s, u"nRec"_s, 15, 15, 1, nRec,
                   u"Numero do recibo"_s);
    Gerador.wGrupo(u"/consReci"_s + tagGrupoMsg);
    return Gerador.ListaDeAlertas.isEmpty();
}

QString TConsReciDFe::ObterNomeArquivo() const
{
    return UClassFuncoes::TFuncoes::SoNumero(nRec) + u"-ped-rec.xml"_s;
}

bool TRetConsReciDFe::LerXML()
{
    return pcnRetEnvEventoNFe::LeResposta(Leitor.Arquivo, [this](const TRUDiXmlNode &raiz) {
        if (raiz.Nome() != u"retConsReci"_s + tagGrupoMsg)
            return false;
        versao = raiz.Atributo(u"versao"_s);
        tpAmb = ambientePcnConsReciDFe(raiz);
        verAplic = raiz.Texto(u"verAplic"_s);
        nRec = raiz.Texto(u"nRec"_s);
        cStat = int(raiz.Inteiro(u"cStat"_s));
        xMotivo = raiz.Texto(u"xMotivo"_s);
        cUF = int(raiz.Inteiro(u"cUF"_s));
        cMsg = int(raiz.Inteiro(u"cMsg"_s));
        xMsg = raiz.Texto(u"xMsg"_s);
        if (cStat != 104)
            return true;
        for (const TRUDiXmlNode &prot : raiz.Filhos(u"prot"_s + tagGrupoMsg)) {
            TProtDFeCollectionItem &item = ProtDFe.New();
            item.XMLprotDFe = prot.OuterXml();
            const TRUDiXmlNode inf = prot.Filho(u"infProt"_s);
            if (!inf.Valido())
                continue;
            item.Id = inf.Atributo(u"Id"_s);
            item.tpAmb = ambientePcnConsReciDFe(inf);
            item.verAplic = inf.Texto(u"verAplic"_s);
            item.chDFe = inf.Texto(u"ch"_s + tagGrupoMsg);
            item.dhRecbto = DataHoraDoRelogio(inf.Texto(u"dhRecbto"_s));
            item.nProt = inf.Texto(u"nProt"_s);
            item.digVal = inf.Texto(u"digVal"_s);
            item.cStat = int(inf.Inteiro(u"cStat"_s));
            item.xMotivo = inf.Texto(u"xMotivo"_s);
            item.cMSg = int(inf.Inteiro(u"cMsg"_s));
            item.xMsg = inf.Texto(u"xMsg"_s);
        }
        return true;
    });
}
