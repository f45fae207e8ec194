#include "fiscal/nfe/services/pcnProcDFe.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "platform/EBase.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace pcnProcDFe {

namespace {

const QString naoEncontrado = u"Arquivo não encontrado"_s;
const QString semValor = u"Nenhum valor informado"_s;

QString leArquivo(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    if (pCaminho.isEmpty() || !arquivo.open(QIODevice::ReadOnly))
        throw EBase(naoEncontrado);
    return QString::fromUtf8(arquivo.readAll());
}

// the text of the first element of that name, empty when absent
QString entreTags(const QString &pTexto, const QString &pTag)
{
    const QString abertura = u'<' + pTag + u'>';
    const qsizetype inicio = pTexto.indexOf(abertura);
    const qsizetype fim = pTexto.indexOf(u"</"_s + pTag + u'>', inicio + 1);
    if (inicio < 0 || fim < 0)
        return {};
    return pTexto.mid(inicio + abertura.size(), fim - inicio - abertura.size());
}

QString entre(const QString &pTexto, const QString &pInicio, const QString &pFim)
{
    const qsizetype inicio = pTexto.indexOf(pInicio);
    const qsizetype fim = pTexto.indexOf(pFim, inicio + 1);
    return inicio < 0 || fim < 0 ? QString() : pTexto.mid(inicio, fim - inicio);
}

QString elementoPcnProcDFe(const QString &pTag, const QString &pValor)
{
    return u'<' + pTag + u'>' + pValor + u"</"_s + pTag + u'>';
}

// the authority's message is optional, and an empty element would break the schema
QString mensagem(const QString &pCodigo, const QString &pTexto)
{
    const bool semCodigo = pCodigo.isEmpty() || pCodigo == u"0"_s;
    return (semCodigo ? QString() : elementoPcnProcDFe(u"cMsg"_s, pCodigo))
           + (pTexto.isEmpty() ? QString() : elementoPcnProcDFe(u"xMsg"_s, pTexto));
}

} // namespace

TProcDFe::TProcDFe(const QString &AVersao, const QString &ANameSpace, const QString &AtagGrupo,
                   const QString &AtagDFe)
    : m_versao(AVersao)
    , m_nameSpace(ANameSpace)
    , m_tagGrupo(AtagGrupo)
    , m_tagDFe(AtagDFe)
{}

void TProcDFe::Assign(const TProcDFe &Source)
{
    PathDFe = Source.PathDFe;
    PathRetConsReciDFe = Source.PathRetConsReciDFe;
    PathRetConsSitDFe = Source.PathRetConsSitDFe;
    Id = Source.Id;
    tpAmb = Source.tpAmb;
    verAplic = Source.verAplic;
    chDFe = Source.chDFe;
    dhRecbto = Source.dhRecbto;
    nProt = Source.nProt;
    digVal = Source.digVal;
    cStat = Source.cStat;
    xMotivo = Source.xMotivo;
    cMsg = Source.cMsg;
    xMsg = Source.xMsg;
    XML_DFe = Source.XML_DFe;
    XML_prot = Source.XML_prot;
}

QString TProcDFe::protocoloDoRecibo()
{
    // any failure here leaves the protocol out, and so the wrapper
    try {
        XML_prot = leArquivo(PathRetConsReciDFe);
        const TRUDiXmlDocument documento(XML_prot);
        const QList<TRUDiXmlNode> protocolos = documento.Raiz().Filhos(u"prot"_s + m_tagDFe);
        if (protocolos.isEmpty())
            return {};
        const TRUDiXmlNode primeiro = protocolos.first();
        const TRUDiXmlNode inf = primeiro.Filho(u"infProt"_s);
        if (inf.Texto(u"ch"_s + m_tagDFe) == chDFe)
            nProt = inf.Texto(u"nProt"_s);
        if (nProt.trimmed().isEmpty())
            throw EBase(semValor);
        return primeiro.OuterXml();
    } catch (const EBase &) {
        return {};
    }
}

QString TProcDFe::protocoloDaConsulta()
{
    const QString texto = leArquivo(PathRetConsSitDFe);
    const int situacao = entreTags(texto, u"cStat"_s).trimmed().toInt();
    const QString parte = situacao == 101 || situacao == 151 || situacao == 155
                              ? entre(texto, u"<infCanc"_s, u"</infCanc>"_s)
                              : entre(texto, u"<infProt"_s, u"</infProt>"_s);
    nProt = entreTags(parte, u"nProt"_s);
    const QString chave = u"ch"_s + m_tagDFe;
    return u"<prot"_s + m_tagDFe + u" versao=\""_s + m_versao + u"\"><infProt Id=\"ID"_s + nProt
           + u"\">"_s + elementoPcnProcDFe(u"tpAmb"_s, entreTags(texto, u"tpAmb"_s))
           + elementoPcnProcDFe(u"verAplic"_s, entreTags(texto, u"verAplic"_s))
           + elementoPcnProcDFe(chave, entreTags(texto, chave))
           + elementoPcnProcDFe(u"dhRecbto"_s, entreTags(parte, u"dhRecbto"_s))
           + elementoPcnProcDFe(u"nProt"_s, nProt)
           + elementoPcnProcDFe(u"digVal"_s, entreTags(texto, u"digVal"_s))
           + elementoPcnProcDFe(u"cStat"_s, entreTags(texto, u"cStat"_s))
           + elementoPcnProcDFe(u"xMotivo"_s, entreTags(texto, u"xMotivo"_s))
           + mensagem(entreTags(texto, u"cMsg"_s), entreTags(texto, u"xMsg"_s))
           + u"</infProt></prot"_s + m_tagDFe + u'>';
}

QString TProcDFe::protocoloDosCampos() const
{
    QString sigla = verAplic.left(2);
    if (sigla == u"SV"_s)
        sigla = RUDiDFeUtil::CodigoUFParaUF(chDFe.left(2).toInt());
    const QString recebimento =
        dhRecbto.toString(u"yyyy-MM-dd'T'HH:mm:ss"_s)
        + RUDiDFeUtil::FusoHorarioDaUF(RUDiDFeUtil::UFParaCodigoUF(sigla), dhRecbto);
    return u"<prot"_s + m_tagDFe + u" versao=\""_s + m_versao + u"\"><infProt Id=\"ID"_s + nProt
           + u"\">"_s + elementoPcnProcDFe(u"tpAmb"_s, pcnConversao::TipoAmbienteToStr(tpAmb))
           + elementoPcnProcDFe(u"verAplic"_s, verAplic)
           + elementoPcnProcDFe(u"ch"_s + m_tagDFe, chDFe)
           + elementoPcnProcDFe(u"dhRecbto"_s, recebimento) + elementoPcnProcDFe(u"nProt"_s, nProt)
           + elementoPcnProcDFe(u"digVal"_s, digVal)
           + elementoPcnProcDFe(u"cStat"_s, QString::number(cStat))
           + elementoPcnProcDFe(u"xMotivo"_s, xMotivo) + mensagem(QString::number(cMsg), xMsg)
           + u"</infProt></prot"_s + m_tagDFe + u'>';
}

QString TProcDFe::GerarXML()
{
    if (XML_DFe.isEmpty() && XML_prot.isEmpty()) {
        nProt = UClassFuncoes::TFuncoes::SoNumero(nProt);
        if (!QFile::exists(PathDFe))
            throw EBase(naoEncontrado);
        const QString documento = leArquivo(PathDFe);
        const QString marca = u"Id=\""_s + m_tagDFe;
        const qsizetype inicio = documento.indexOf(marca);
        chDFe = inicio < 0 ? QString()
                           : documento.mid(inicio + marca.size(),
                                           documento.indexOf(u'"', inicio + marca.size()) - inicio
                                               - marca.size());
        if (chDFe.trimmed().isEmpty())
            throw EBase(u"Numero da chave da DFe:"_s + semValor);
        const bool recibo = !PathRetConsReciDFe.isEmpty();
        const bool consulta = !PathRetConsSitDFe.isEmpty();
        QString protocolo;
        if (recibo && !consulta)
            protocolo = protocoloDoRecibo();
        else if (consulta && !recibo)
            protocolo = protocoloDaConsulta();
        else if (!recibo)
            protocolo = protocoloDosCampos();
        XML_DFe = documento;
        XML_prot = protocolo;
    }
    if (XML_DFe.isEmpty() || XML_prot.isEmpty())
        return {};
    // the document element whole: from its start tag (with or without the namespace) to its end
    const QString fim = u"</"_s + m_tagDFe + u'>';
    qsizetype inicio = XML_DFe.indexOf(u'<' + m_tagDFe + u" xmlns"_s);
    if (inicio < 0)
        inicio = XML_DFe.indexOf(u'<' + m_tagDFe + u'>');
    if (inicio < 0)
        inicio = XML_DFe.indexOf(u'<' + m_tagDFe + u' ');
    const qsizetype final = XML_DFe.indexOf(fim, inicio < 0 ? 0 : inicio);
    if (inicio < 0 || final < inicio)
        return {};
    return u'<' + m_tagGrupo + u' ' + m_nameSpace + u" versao=\""_s + m_versao + u"\">"_s
           + XML_DFe.mid(inicio, final + fim.size() - inicio) + XML_prot + u"</"_s + m_tagGrupo
           + u'>';
}

} // namespace pcnProcDFe
