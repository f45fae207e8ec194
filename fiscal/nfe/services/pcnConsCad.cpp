#include "fiscal/nfe/services/pcnConsCad.h"

#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"

using namespace Qt::StringLiterals;
using pcnRetEnvEventoNFe::DataHoraDoRelogio;

namespace pcnConsCad {

namespace {

QString elementoPcnConsCad(const QString &pTag, const QString &pValor)
{
    return u'<' + pTag + u'>' + pValor.toHtmlEscaped() + u"</"_s + pTag + u'>';
}

// a number echoed without its leading zeros gets them back
QString preenchido(const QString &pValor, int pTamanho)
{
    return pValor.isEmpty() ? pValor : pValor.rightJustified(pTamanho, u'0');
}

QDateTime data(const TRUDiXmlNode &pNo, const QString &pNome)
{
    return DataHoraDoRelogio(pNo.Texto(pNome));
}

} // namespace

QString TConsCad::GerarXML() const
{
    QString identificacao;
    if (!IE.isEmpty())
        identificacao = elementoPcnConsCad(u"IE"_s, IE);
    else if (!CNPJ.isEmpty())
        identificacao = elementoPcnConsCad(u"CNPJ"_s, CNPJ);
    else
        identificacao = elementoPcnConsCad(u"CPF"_s, CPF);
    return u"<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\""_s
           + Versao.toHtmlEscaped() + u"\"><infCons><xServ>CONS-CAD</xServ>"_s
           + elementoPcnConsCad(u"UF"_s, UF) + identificacao + u"</infCons></ConsCad>"_s;
}

bool TRetConsCad::LerXML()
{
    return pcnRetEnvEventoNFe::LeResposta(XmlRetorno, [this](const TRUDiXmlNode &raiz) {
        versao = raiz.Atributo(u"versao"_s);
        const TRUDiXmlNode cons = raiz.Filho(u"infCons"_s);
        if (!cons.Valido())
            return true;
        CNPJ = preenchido(cons.Texto(u"CNPJ"_s), 14);
        CPF = preenchido(cons.Texto(u"CPF"_s), 11);
        verAplic = cons.Texto(u"verAplic"_s);
        cStat = int(cons.Inteiro(u"cStat"_s));
        xMotivo = cons.Texto(u"xMotivo"_s);
        UF = cons.Texto(u"UF"_s);
        IE = cons.Texto(u"IE"_s);
        dhCons = DataHoraDoRelogio(cons.Texto(u"dhCons"_s));
        cUF = int(cons.Inteiro(u"cUF"_s));
        InfCad.Clear();
        for (const TRUDiXmlNode &cad : cons.Filhos(u"infCad"_s)) {
            TInfCadCollectionItem &item = InfCad.New();
            item.CNPJ = preenchido(cad.Texto(u"CNPJ"_s), 14);
            item.CPF = preenchido(cad.Texto(u"CPF"_s), 11);
            item.IE = cad.Texto(u"IE"_s);
            item.UF = cad.Texto(u"UF"_s);
            item.cSit = int(cad.Inteiro(u"cSit"_s));
            item.indCredNFe = int(cad.Inteiro(u"indCredNFe"_s));
            item.indCredCTe = int(cad.Inteiro(u"indCredCTe"_s));
            item.xNome = cad.Texto(u"xNome"_s);
            item.xFant = cad.Texto(u"xFant"_s);
            item.xRegApur = cad.Texto(u"xRegApur"_s);
            item.CNAE = int(cad.Inteiro(u"CNAE"_s));
            item.dIniAtiv = data(cad, u"dIniAtiv"_s);
            item.dUltSit = data(cad, u"dUltSit"_s);
            item.dBaixa = data(cad, u"dBaixa"_s);
            item.IEUnica = cad.Texto(u"IEUnica"_s);
            item.IEAtual = cad.Texto(u"IEAtual"_s);
            if (const TRUDiXmlNode ender = cad.Filho(u"ender"_s); ender.Valido()) {
                item.xLgr = ender.Texto(u"xLgr"_s);
                item.nro = ender.Texto(u"nro"_s);
                item.xCpl = ender.Texto(u"xCpl"_s);
                item.xBairro = ender.Texto(u"xBairro"_s);
                item.cMun = int(ender.Inteiro(u"cMun"_s));
                item.xMun = ender.Texto(u"xMun"_s);
                item.CEP = ender.Texto(u"CEP"_s);
            }
        }
        return true;
    });
}

} // namespace pcnConsCad
