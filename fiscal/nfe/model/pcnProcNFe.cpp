#include "fiscal/nfe/model/pcnProcNFe.h"

#include "core/xml/pcnLeitor.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"

#include <QFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString nfeNamespace = u"http://www.portalfiscal.inf.br/nfe"_s;

// The text between the first start tag and the first end tag of the element, empty when absent.
QString entreTags(const QString &pTexto, const QString &pTag)
{
    const QString abertura = u'<' + pTag + u'>';
    const qsizetype inicio = pTexto.indexOf(abertura);
    const qsizetype fim = pTexto.indexOf(u"</"_s + pTag + u'>');
    if (inicio < 0 || fim < inicio)
        return {};
    return pTexto.mid(inicio + abertura.size(), fim - inicio - abertura.size());
}

QString elemento(const QString &pTag, const QString &pValor)
{
    return u'<' + pTag + u'>' + pValor + u"</"_s + pTag + u'>';
}

std::optional<QString> leArquivo(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    if (pCaminho.isEmpty() || !arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(arquivo.readAll());
}

} // namespace

void TProcNFe::Assign(const TProcNFe &pOrigem)
{
    PathNFe = pOrigem.PathNFe;
    PathRetConsReciNFe = pOrigem.PathRetConsReciNFe;
    PathRetConsSitNFe = pOrigem.PathRetConsSitNFe;
    tpAmb = pOrigem.tpAmb;
    verAplic = pOrigem.verAplic;
    chNFe = pOrigem.chNFe;
    dhRecbto = pOrigem.dhRecbto;
    nProt = pOrigem.nProt;
    digVal = pOrigem.digVal;
    cStat = pOrigem.cStat;
    xMotivo = pOrigem.xMotivo;
    Versao = pOrigem.Versao;
    cMsg = pOrigem.cMsg;
    xMsg = pOrigem.xMsg;
    XML_NFe = pOrigem.XML_NFe;
    XML_prot = pOrigem.XML_prot;
}

void TProcNFe::protocoloDoRecibo()
{
    const std::optional<QString> resposta = leArquivo(PathRetConsReciNFe);
    if (!resposta) {
        Gerador.wAlerta(u"XR06"_s, u"PROTOCOLO"_s, u"PROTOCOLO"_s, u"Arquivo não encontrado"_s);
        return;
    }
    TLeitor leitor;
    leitor.Arquivo = *resposta;
    for (int i = 1; !leitor.rExtrai(1, u"protNFe"_s, {}, i).isEmpty(); ++i) {
        if (leitor.rCampo(TpcnTipoCampo::tcStr, u"chNFe"_s).toString() == chNFe)
            nProt = leitor.rCampo(TpcnTipoCampo::tcStr, u"nProt"_s).toString();
        if (!nProt.trimmed().isEmpty()) {
            XML_prot = leitor.Grupo;
            Gerador.ListaDeAlertas.clear();
            return;
        }
        Gerador.wAlerta(u"XR01"_s, u"PROTOCOLO/NFe"_s, u"Numero do protocolo"_s,
                        u"Nenhum valor informado"_s);
    }
}

void TProcNFe::protocoloDaConsulta()
{
    const std::optional<QString> resposta = leArquivo(PathRetConsSitNFe);
    if (!resposta) {
        Gerador.wAlerta(u"XR06"_s, u"SITUAÇÃO"_s, u"SITUAÇÃO"_s, u"Arquivo não encontrado"_s);
        return;
    }
    const QString &texto = *resposta;
    const int situacao = entreTags(texto, u"cStat"_s).trimmed().toInt();
    const bool cancelada = situacao == 101 || situacao == 151 || situacao == 155;
    const QString grupo = cancelada ? u"infCanc"_s : u"infProt"_s;
    const qsizetype inicio = texto.indexOf(u'<' + grupo);
    const qsizetype fim = texto.indexOf(u"</"_s + grupo + u'>');
    const QString parte = inicio >= 0 && fim > inicio ? texto.mid(inicio, fim - inicio) : QString();
    XML_prot = u"<protNFe versao=\""_s + Versao + u"\"><infProt Id=\"ID"_s
               + entreTags(parte, u"nProt"_s) + u"\">"_s
               + elemento(u"tpAmb"_s, entreTags(texto, u"tpAmb"_s))
               + elemento(u"verAplic"_s, entreTags(texto, u"verAplic"_s))
               + elemento(u"chNFe"_s, entreTags(texto, u"chNFe"_s))
               + elemento(u"dhRecbto"_s, entreTags(parte, u"dhRecbto"_s))
               + elemento(u"nProt"_s, entreTags(parte, u"nProt"_s))
               + elemento(u"digVal"_s, entreTags(texto, u"digVal"_s))
               + elemento(u"cStat"_s, entreTags(texto, u"cStat"_s))
               + elemento(u"xMotivo"_s, entreTags(texto, u"xMotivo"_s))
               + elemento(u"cMsg"_s, entreTags(texto, u"cMsg"_s))
               + elemento(u"xMsg"_s, entreTags(texto, u"xMsg"_s)) + u"</infProt></protNFe>"_s;
}

QString TProcNFe::protocoloDasPropriedades() const
{
    QString recebimento = dhRecbto.toString(u"yyyy-MM-ddTHH:mm:ss"_s);
    if (Versao >= u"3.10"_s) {
        const QString uf = verAplic.left(2);
        const int codigoUF = uf == u"SV"_s ? chNFe.left(2).toInt()
                                           : RUDiDFeUtil::UFParaCodigoUF(uf);
        recebimento += RUDiDFeUtil::FusoHorarioDaUF(codigoUF, dhRecbto);
    }
    const QString id = nProt.contains(u"ID"_s) ? nProt : u"ID"_s + nProt;
    return u"<protNFe versao=\""_s + Versao + u"\"><infProt Id=\""_s + id + u"\">"_s
           + elemento(u"tpAmb"_s, pcnConversao::TipoAmbienteToStr(tpAmb))
           + elemento(u"verAplic"_s, verAplic) + elemento(u"chNFe"_s, chNFe)
           + elemento(u"dhRecbto"_s, recebimento) + elemento(u"nProt"_s, nProt)
           + elemento(u"digVal"_s, digVal) + elemento(u"cStat"_s, QString::number(cStat))
           + elemento(u"xMotivo"_s, xMotivo) + elemento(u"cMsg"_s, QString::number(cMsg))
           + elemento(u"xMsg"_s, xMsg) + u"</infProt></protNFe>"_s;
}

bool TProcNFe::GerarXML()
{
    Gerador.ListaDeAlertas.clear();
    if (XML_NFe.isEmpty() && XML_prot.isEmpty()) {
        const std::optional<QString> nfe = leArquivo(PathNFe);
        if (!nfe)
            Gerador.wAlerta(u"XR04"_s, u"NFE"_s, u"NFE"_s, u"Arquivo não encontrado"_s);
        const QString texto = nfe.value_or(QString());
        const QString marca = u"Id=\"NFe"_s;
        const qsizetype inicio = texto.indexOf(marca);
        chNFe = inicio < 0 ? QString()
                           : texto.mid(inicio + marca.size(),
                                       texto.indexOf(u'"', inicio + marca.size()) - inicio
                                           - marca.size());
        if (chNFe.trimmed().isEmpty())
            Gerador.wAlerta(u"XR01"_s, u"ID/NFE"_s, u"Numero da chave da NFe"_s,
                            u"Nenhum valor informado"_s);

        const bool recibo = !PathRetConsReciNFe.isEmpty();
        const bool consulta = !PathRetConsSitNFe.isEmpty();
        if (!recibo && !consulta) {
            if (!chNFe.isEmpty() || !nProt.isEmpty())
                XML_prot = protocoloDasPropriedades();
            else
                Gerador.wAlerta(u"XR06"_s, u"RECIBO/SITUAÇÃO"_s, u"RECIBO/SITUAÇÃO"_s,
                                u"Arquivo não encontrado"_s);
        } else if (recibo && !consulta) {
            protocoloDoRecibo();
        } else if (consulta && !recibo) {
            protocoloDaConsulta();
        }
        XML_NFe = texto;
    }

    if (!Gerador.ListaDeAlertas.isEmpty())
        return false;
    // a document without its NF-e or without its protocol is of no use: refuse it
    if (XML_NFe.isEmpty() || XML_prot.isEmpty()) {
        Gerador.wAlerta(u"XR01"_s, XML_NFe.isEmpty() ? u"NFE"_s : u"PROTOCOLO"_s,
                        XML_NFe.isEmpty() ? u"XML da NFe"_s : u"XML do protocolo"_s,
                        u"Nenhum valor informado"_s);
        return false;
    }

    const QString marcaNFe = u"<NFe xmlns"_s;
    const qsizetype inicio = XML_NFe.indexOf(marcaNFe);
    const qsizetype fim = XML_NFe.indexOf(u"</NFe>"_s);
    const QString nfe = inicio >= 0 && fim > inicio
                            ? XML_NFe.mid(inicio + marcaNFe.size(), fim - inicio - marcaNFe.size())
                            : QString();
    Gerador.ArquivoFormatoXML.clear();
    Gerador.wGrupo(u"?xml version=\"1.0\" encoding=\"UTF-8\"?"_s, {}, false);
    Gerador.wGrupo(u"nfeProc versao=\""_s + Versao + u"\" xmlns=\""_s + nfeNamespace + u'"');
    Gerador.wTexto(marcaNFe + nfe + u"</NFe>"_s);
    Gerador.wTexto(XML_prot);
    Gerador.wGrupo(u"/nfeProc"_s);
    return Gerador.ListaDeAlertas.isEmpty();
}
