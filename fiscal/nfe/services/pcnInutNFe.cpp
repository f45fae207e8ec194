#include "fiscal/nfe/services/pcnInutNFe.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "core/xml/RUDiXmlDocument.h"

#include <QFile>

using namespace Qt::StringLiterals;
using UClassFuncoes::TFuncoes::SoNumero;

namespace pcnInutNFe {

namespace {

const QString nfeNamespacePcnInutNFe = u"http://www.portalfiscal.inf.br/nfe"_s;

QString zeros(qint64 pValor, int pDigitos)
{
    return QString::number(pValor).rightJustified(pDigitos, u'0');
}

// a CPF is the issuer only for the state of Mato Grosso
bool emitentePessoaFisica(int pUF, const QString &pDigitos)
{
    return pUF == 51 && pDigitos.size() == 11;
}

} // namespace

TinutNFe::TinutNFe()
    : m_retInutNFe(std::make_unique<pcnRetInutNFe::TRetInutNFe>())
{}

QString TinutNFe::GerarXML()
{
    const QString digitos = SoNumero(CNPJ);
    const bool cpf = emitentePessoaFisica(cUF, digitos);
    ID = u"ID"_s + zeros(cUF, 2) + zeros(ano, 4).right(2) + (cpf ? u"000"_s + digitos : digitos)
         + zeros(modelo, 2) + zeros(serie, 3) + zeros(nNFIni, 9) + zeros(nNFFin, 9);
    if (ano > 2000)
        ano -= 2000;
    const QString emitente =
        cpf ? u"<CPF>"_s + digitos + u"</CPF>"_s : u"<CNPJ>"_s + digitos + u"</CNPJ>"_s;
    QString texto =
        u"<inutNFe xmlns=\""_s + nfeNamespacePcnInutNFe + u"\" versao=\""_s + Versao.toHtmlEscaped()
        + u"\"><infInut Id=\""_s + ID + u"\"><tpAmb>"_s + pcnConversao::TipoAmbienteToStr(tpAmb)
        + u"</tpAmb><xServ>INUTILIZAR</xServ><cUF>"_s + QString::number(cUF) + u"</cUF><ano>"_s
        + QString::number(ano) + u"</ano>"_s + emitente + u"<mod>"_s + QString::number(modelo)
        + u"</mod><serie>"_s + QString::number(serie) + u"</serie><nNFIni>"_s
        + QString::number(nNFIni) + u"</nNFIni><nNFFin>"_s + QString::number(nNFFin)
        + u"</nNFFin><xJust>"_s + xJust.toHtmlEscaped() + u"</xJust></infInut>"_s;
    if (!signature.URI.isEmpty()) {
        signature.GerarXML();
        QString assinatura = signature.Gerador.ArquivoFormatoXML;
        assinatura.remove(u'\r');
        assinatura.remove(u'\n');
        texto += assinatura;
    }
    return texto + u"</inutNFe>"_s;
}

QString TinutNFe::ObterNomeArquivo() const
{
    return SoNumero(ID) + u"-ped-inu.xml"_s;
}

bool TinutNFe::LerXML(const QString &CaminhoArquivo)
{
    QFile arquivo(CaminhoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    return LerXMLFromString(QString::fromUtf8(arquivo.readAll()));
}

bool TinutNFe::LerXMLFromString(const QString &AXML)
{
    try {
        const TRUDiXmlDocument documento(AXML);
        const TRUDiXmlNode raiz = documento.Raiz();
        if (!raiz.Valido())
            return false;
        XML = AXML;
        TRUDiXmlNode inutilizacao = raiz;
        if (raiz.Nome().toLower() == u"procinutnfe"_s) {
            Versao = raiz.Atributo(u"versao"_s);
            inutilizacao = raiz.Filho(u"inutNFe"_s);
        }
        const TRUDiXmlNode inf = inutilizacao.Filho(u"infInut"_s);
        if (inf.Valido()) {
            bool ok = false;
            ID = inf.Atributo(u"Id"_s);
            tpAmb = pcnConversao::StrToTipoAmbiente(ok, inf.Texto(u"tpAmb"_s));
            cUF = int(inf.Inteiro(u"cUF"_s));
            ano = int(inf.Inteiro(u"ano"_s));
            CNPJ = inf.CNPJouCPF();
            modelo = int(inf.Inteiro(u"mod"_s));
            serie = int(inf.Inteiro(u"serie"_s));
            nNFIni = int(inf.Inteiro(u"nNFIni"_s));
            nNFFin = int(inf.Inteiro(u"nNFFin"_s));
            xJust = inf.Texto(u"xJust"_s);
        }
        // the signature sits beside infInut, inside inutNFe
        for (const TRUDiXmlNode &filho : inutilizacao.Filhos()) {
            if (filho.Nome() == u"Signature"_s) {
                LerSignature(filho, signature);
                break;
            }
        }
    } catch (const std::exception &) {
        return false;
    }

    pcnRetInutNFe::TRetInutNFe resposta;
    resposta.XmlRetorno = AXML;
    if (resposta.LerXml()) {
        if (ID.isEmpty()) {
            ID = resposta.Id;
            tpAmb = resposta.tpAmb;
        }
        pcnRetInutNFe::TRetInutNFe &r = *m_retInutNFe;
        r.Id = resposta.Id;
        r.tpAmb = resposta.tpAmb;
        r.verAplic = resposta.verAplic;
        r.cStat = resposta.cStat;
        r.xMotivo = resposta.xMotivo;
        r.cUF = resposta.cUF;
        r.xJust = resposta.xJust.isEmpty() ? xJust : resposta.xJust;
        r.ano = resposta.ano;
        r.CNPJ = resposta.CNPJ;
        r.Modelo = resposta.Modelo;
        r.Serie = resposta.Serie;
        r.nNFIni = resposta.nNFIni;
        r.nNFFin = resposta.nNFFin;
        r.dhRecbto = resposta.dhRecbto;
        r.nProt = resposta.nProt;
    }
    return true;
}

} // namespace pcnInutNFe
