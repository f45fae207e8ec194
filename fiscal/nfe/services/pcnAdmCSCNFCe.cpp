#include "fiscal/nfe/services/pcnAdmCSCNFCe.h"

#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"
#include "platform/Relogio.h"

using namespace Qt::StringLiterals;

namespace pcnAdmCSCNFCe {

QString TAdmCSCNFCe::GerarXML() const
{
    QString texto = u"<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\""_s
                    + Versao.toHtmlEscaped() + u"\"><tpAmb>"_s
                    + pcnConversao::TipoAmbienteToStr(tpAmb) + u"</tpAmb><indOp>"_s
                    + pcnConversaoNFe::IndOperacaoToStr(indOP) + u"</indOp><raizCNPJ>"_s
                    + raizCNPJ.toHtmlEscaped() + u"</raizCNPJ>"_s;
    if (indOP == TpcnIndOperacao::ioRevogaCSC)
        texto += u"<dadosCsc><idCsc>"_s + QString::number(idCsc).rightJustified(6, u'0')
                 + u"</idCsc><codigoCsc>"_s + codigoCsc.toHtmlEscaped()
                 + u"</codigoCsc></dadosCsc>"_s;
    return texto + u"</admCscNFCe>"_s;
}

QString TAdmCSCNFCe::ObterNomeArquivo() const
{
    return Relogio::agora().toString(u"yyyyMMddHHmmss"_s) + u"-ped-csc.xml"_s;
}

bool TRetAdmCSCNFCe::LerXml()
{
    return pcnRetEnvEventoNFe::LeResposta(XmlRetorno, [this](const TRUDiXmlNode &raiz) {
        bool ok = false;
        versao = raiz.Atributo(u"versao"_s);
        tpAmb = pcnConversao::StrToTipoAmbiente(ok, raiz.Texto(u"tpAmb"_s));
        indOP = pcnConversaoNFe::StrToIndOperacao(ok, raiz.Texto(u"indOp"_s));
        cStat = int(raiz.Inteiro(u"cStat"_s));
        xMotivo = raiz.Texto(u"xMotivo"_s);
        dadosCsc.Clear();
        for (const TRUDiXmlNode &dados : raiz.Filhos(u"dadosCsc"_s)) {
            TRetdadosCscCollectionItem &item = dadosCsc.New();
            item.idCsc = int(dados.Inteiro(u"idCsc"_s));
            item.codigoCsc = dados.Texto(u"codigoCsc"_s);
        }
        return true;
    });
}

} // namespace pcnAdmCSCNFCe
