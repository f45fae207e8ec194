#include "fiscal/nfe/services/pcnRetDistDFeInt.h"

#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/model/pcnConversaoNFe.h"
#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"
#include "platform/CodePage1252.h"

#include <QLocale>
#include <QStringDecoder>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;
using pcnRetEnvEventoNFe::DataHoraDoRelogio;

namespace pcnRetDistDFeInt {

namespace {

constexpr std::array<const char16_t *, 16> nomesSchema = {
    u"schresNFe",  u"schresEvento",     u"schprocNFe",        u"schprocEventoNFe",
    u"schresCTe",  u"schprocCTe",       u"schprocCTeOS",      u"schprocEventoCTe",
    u"schresMDFe", u"schprocMDFe",      u"schprocEventoMDFe", u"schresBPe",
    u"schprocBPe", u"schprocEventoBPe", u"schprocGTVe",       u"schprocCTeSimp"};

const QString declaracao = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s;

// the first element of that local name at or below the node, in document order
TRUDiXmlNode primeiro(const TRUDiXmlNode &pNo, const QString &pNome)
{
    return pNo.Descendente(pNome);
}

QString texto(const TRUDiXmlNode &pNo, const QString &pNome)
{
    return primeiro(pNo, pNome).Conteudo().trimmed();
}

int inteiro(const TRUDiXmlNode &pNo, const QString &pNome)
{
    return texto(pNo, pNome).toInt();
}

QDateTime dataHoraPcnRetDistDFeInt(const TRUDiXmlNode &pNo, const QString &pNome)
{
    return DataHoraDoRelogio(texto(pNo, pNome));
}

// money of the summaries: two decimals
Currency valor(const TRUDiXmlNode &pNo, const QString &pNome)
{
    const double numero = QLocale::c().toDouble(texto(pNo, pNome));
    return std::round(numero * 100.0) / 100.0;
}

QString cnpjOuCpf(const TRUDiXmlNode &pNo)
{
    const QString cnpj = texto(pNo, u"CNPJ"_s);
    return cnpj.isEmpty() ? texto(pNo, u"CPF"_s) : cnpj;
}

TpcnTpEvento tipoEventoPcnRetDistDFeInt(const TRUDiXmlNode &pNo)
{
    bool ok = false;
    return pcnConversaoNFe::StrToTpEventoNFe(ok, texto(pNo, u"tpEvento"_s));
}

TpcnTipoAmbiente ambientePcnRetDistDFeInt(const QString &pTexto)
{
    bool ok = false;
    return pcnConversao::StrToTipoAmbiente(ok, pTexto);
}

TSituacaoDFe situacao(const QString &pTexto)
{
    const int codigo = pTexto.toInt();
    return codigo >= 1 && codigo <= 4 ? TSituacaoDFe(codigo - 1) : TSituacaoDFe::snAutorizado;
}

// the element's own text from the document, not a rewriting of it: its signature still holds
QString textoDoElemento(const QString &pDocumento, const QString &pNome)
{
    qsizetype inicio = -1;
    for (qsizetype p = pDocumento.indexOf(u'<' + pNome); p >= 0;
         p = pDocumento.indexOf(u'<' + pNome, p + 1)) {
        const qsizetype depois = p + pNome.size() + 1;
        const QChar seguinte = depois < pDocumento.size() ? pDocumento.at(depois) : QChar();
        if (seguinte == u' ' || seguinte == u'>' || seguinte == u'/' || seguinte.isSpace()) {
            inicio = p;
            break;
        }
    }
    if (inicio < 0)
        return {};
    const QString fechamento = u"</"_s + pNome + u'>';
    const qsizetype fim = pDocumento.lastIndexOf(fechamento);
    if (fim < inicio)
        return pDocumento.mid(inicio);
    return pDocumento.mid(inicio, fim + fechamento.size() - inicio);
}

QString atributoDaTag(const QString &pTag, const QString &pNome)
{
    const QString procura = pNome + u"=\""_s;
    qsizetype p = pTag.indexOf(u' ' + procura);
    if (p < 0)
        return {};
    p += procura.size() + 1;
    const qsizetype fim = pTag.indexOf(u'"', p);
    return fim < 0 ? QString() : pTag.mid(p, fim - p);
}

// the document as text and as the UTF-8 bytes the parser takes: one that is not UTF-8 is taken
// as 8-bit text
std::pair<QString, QByteArray> textoDosBytes(const QByteArray &pBytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(pBytes);
    if (!utf8.hasError())
        return {texto, pBytes};
    texto = CodePage1252::Decodifica(pBytes);
    return {texto, texto.toUtf8()};
}

} // namespace

TSchemaDFe SchemaDFeDoTexto(const QString &pSchema)
{
    QString nome = pSchema.section(u'_', 0, 0);
    if (!nome.startsWith(u"sch"_s))
        nome.prepend(u"sch"_s);
    for (std::size_t i = 0; i < nomesSchema.size(); ++i)
        if (nome.compare(QStringView(nomesSchema[i]), Qt::CaseInsensitive) == 0)
            return TSchemaDFe(i);
    throw EBase(u"\"%1\" não é um valor TSchemaDFe válido."_s.arg(nome));
}

TRetDistDFeInt::TRetDistDFeInt(const QString &AtpDFe)
    : m_tpDFe(AtpDFe)
{}

bool TRetDistDFeInt::LerXMLFromFile(const QString &CaminhoArquivo)
{
    Leitor.CarregarArquivo(CaminhoArquivo);
    return LerXml();
}

bool TRetDistDFeInt::LerXml()
{
    using enum TpcnTipoCampo;
    XML = Leitor.Arquivo.toUtf8();
    const QString grupo = Leitor.rExtrai(1, u"retDistDFeInt"_s);
    if (grupo.isEmpty())
        return false;
    versao = Leitor.rAtributo(u"versao"_s, u"retDistDFeInt"_s);
    // the header fields come before the documents: they are looked for there alone
    qsizetype fimCabecalho = grupo.indexOf(u"<loteDistDFeInt"_s);
    if (fimCabecalho < 0)
        fimCabecalho = grupo.indexOf(u"<docZip"_s);
    Leitor.Grupo = grupo.left(fimCabecalho);
    tpAmb = ambientePcnRetDistDFeInt(Leitor.rCampo(tcStr, u"tpAmb"_s).toString());
    verAplic = Leitor.rCampo(tcStr, u"verAplic"_s).toString();
    cStat = Leitor.rCampo(tcInt, u"cStat"_s).toInt();
    xMotivo = Leitor.rCampo(tcStr, u"xMotivo"_s).toString();
    dhResp = DataHoraDoRelogio(Leitor.rCampo(tcStr, u"dhResp"_s).toString());
    ultNSU = Leitor.rCampo(tcStr, u"ultNSU"_s).toString();
    maxNSU = Leitor.rCampo(tcStr, u"maxNSU"_s).toString();

    // one pass over the batch: each document is found after the one before
    const QString abertura = u"<docZip"_s;
    const QString fechamento = u"</docZip"_s;
    for (qsizetype posicao = grupo.indexOf(abertura); posicao >= 0;
         posicao = grupo.indexOf(abertura, posicao)) {
        const qsizetype fimTag = grupo.indexOf(u'>', posicao);
        const qsizetype fim = grupo.indexOf(fechamento, posicao);
        if (fimTag < 0 || fim < 0)
            break;
        const QString tag = grupo.mid(posicao, fimTag - posicao);
        TdocZipCollectionItem &item = docZip.New();
        item.NSU = atributoDaTag(tag, u"NSU"_s);
        item.schema = SchemaDFeDoTexto(atributoDaTag(tag, u"schema"_s));
        item.InfZip = grupo.mid(fimTag + 1, fim - fimTag - 1);
        const auto compactado = RUDiDFeUtil::DecodificarBase64(item.InfZip);
        if (!compactado)
            throw EBase(u"Documento do NSU %1 não está em Base64"_s.arg(item.NSU));
        leDocumento(item, RUDiDFeUtil::DescompactarGZip(*compactado, TamanhoMaximoDocZip));
        posicao = fim + fechamento.size();
    }
    return true;
}

void TRetDistDFeInt::leDocumento(TdocZipCollectionItem &pItem, const QByteArray &pDocumento) const
{
    const auto [decodificado, utf8] = textoDosBytes(pDocumento);
    const TRUDiXmlDocument documento(utf8);
    const TRUDiXmlNode raiz = documento.Raiz();
    const QString minusculo = m_tpDFe.toLower();
    bool ok = false;

    // a name the text does not hold is not looked for in the tree
    const auto temElemento = [&decodificado, &raiz](const QString &pNome) {
        return decodificado.contains(pNome) ? primeiro(raiz, pNome) : TRUDiXmlNode();
    };
    if (const TRUDiXmlNode res = temElemento(u"res"_s + m_tpDFe); res.Valido()) {
        pItem.XML = declaracao + textoDoElemento(decodificado, u"res"_s + m_tpDFe);
        TresDFe &r = pItem.resDFe;
        r.chDFe = texto(res, u"ch"_s + m_tpDFe);
        r.CNPJCPF = cnpjOuCpf(res);
        r.xNome = texto(res, u"xNome"_s);
        r.IE = texto(res, u"IE"_s);
        r.dhEmi = dataHoraPcnRetDistDFeInt(res, u"dhEmi"_s);
        r.tpNF = pcnConversao::StrToTipoNFe(ok, texto(res, u"tpNF"_s));
        r.vNF = valor(res, u"vNF"_s);
        r.digVal = texto(res, u"digVal"_s);
        r.dhRecbto = dataHoraPcnRetDistDFeInt(res, u"dhRecbto"_s);
        r.nProt = texto(res, u"nProt"_s);
        r.cSitDFe = situacao(texto(res, u"cSitNFe"_s));
    }

    if (const TRUDiXmlNode res = temElemento(u"resEvento"_s); res.Valido()) {
        pItem.XML = declaracao + textoDoElemento(decodificado, u"resEvento"_s);
        TresEvento &r = pItem.resEvento;
        r.cOrgao = inteiro(res, u"cOrgao"_s);
        r.CNPJCPF = cnpjOuCpf(res);
        r.chDFe = texto(res, u"ch"_s + m_tpDFe);
        r.dhEvento = dataHoraPcnRetDistDFeInt(res, u"dhEvento"_s);
        r.tpEvento = tipoEventoPcnRetDistDFeInt(res);
        r.nSeqEvento = qint8(inteiro(res, u"nSeqEvento"_s));
        r.xEvento = texto(res, u"xEvento"_s);
        r.dhRecbto = dataHoraPcnRetDistDFeInt(res, u"dhRecbto"_s);
        r.nProt = texto(res, u"nProt"_s);
    }

    for (const QString &nome : {minusculo + u"Proc"_s, minusculo + u"OSProc"_s,
                                minusculo + u"SimpProc"_s, u"GTVeProc"_s}) {
        const TRUDiXmlNode proc = temElemento(nome);
        if (!proc.Valido())
            continue;
        pItem.XML = declaracao + textoDoElemento(decodificado, nome);
        TresDFe &r = pItem.resDFe;
        const QString nomeInf = m_tpDFe == u"CTe"_s ? u"infCte"_s : u"inf"_s + m_tpDFe;
        const TRUDiXmlNode inf = primeiro(proc, nomeInf);
        // the groups sit right under the document's inf element, and the protocol right under
        // the proc's own child: looked for there first, in the whole document only when absent
        const auto grupo = [&proc, &inf](const QString &pNome) {
            if (const TRUDiXmlNode filho = inf.Filho(pNome); filho.Valido())
                return filho;
            return primeiro(proc, pNome);
        };
        const QString id = inf.Atributo(u"Id"_s);
        if (id.startsWith(m_tpDFe))
            r.chDFe = id.mid(m_tpDFe.size(), 44);
        const TRUDiXmlNode emitente = grupo(u"emit"_s);
        r.CNPJCPF = cnpjOuCpf(emitente);
        r.xNome = texto(emitente, u"xNome"_s);
        r.IE = texto(emitente, u"IE"_s);
        const TRUDiXmlNode ide = grupo(u"ide"_s);
        r.dhEmi = dataHoraPcnRetDistDFeInt(ide, u"dhEmi"_s);
        if (!r.dhEmi.isValid())
            r.dhEmi = dataHoraPcnRetDistDFeInt(ide, u"dEmi"_s);
        r.tpNF = pcnConversao::StrToTipoNFe(ok, texto(ide, u"tpNF"_s));
        r.vNF = valor(grupo(u"total"_s), u"vNF"_s);
        if (r.vNF == Currency())
            r.vNF = valor(grupo(u"vPrest"_s), u"vTPrest"_s);
        TRUDiXmlNode prot;
        for (const TRUDiXmlNode &filho : proc.Filhos())
            if (prot = filho.Filho(u"infProt"_s); prot.Valido())
                break;
        if (!prot.Valido())
            prot = primeiro(proc, u"infProt"_s);
        r.digVal = texto(prot, u"digVal"_s);
        r.dhRecbto = dataHoraPcnRetDistDFeInt(prot, u"dhRecbto"_s);
        r.nProt = texto(prot, u"nProt"_s);
        switch (inteiro(prot, u"cStat"_s)) {
        case 100:
            r.cSitDFe = TSituacaoDFe::snAutorizado;
            break;
        case 101:
            r.cSitDFe = TSituacaoDFe::snCancelado;
            break;
        case 110:
            r.cSitDFe = TSituacaoDFe::snDenegado;
            break;
        case 132:
            r.cSitDFe = TSituacaoDFe::snEncerrado;
            break;
        default:
            break;
        }
        break;
    }

    const QString nomeEvento = u"procEvento"_s + m_tpDFe;
    const TRUDiXmlNode proc = temElemento(nomeEvento);
    if (!proc.Valido())
        return;
    pItem.XML = declaracao + textoDoElemento(decodificado, nomeEvento);
    TprocEvento &e = pItem.procEvento;
    const TRUDiXmlNode inf = primeiro(proc, u"infEvento"_s);
    e.Id = inf.Atributo(u"Id"_s);
    e.cOrgao = inteiro(proc, u"cOrgao"_s);
    e.tpAmb = ambientePcnRetDistDFeInt(texto(proc, u"tpAmb"_s));
    e.CNPJ = texto(proc, u"CNPJ"_s);
    e.chDFe = texto(proc, u"ch"_s + m_tpDFe);
    e.dhEvento = dataHoraPcnRetDistDFeInt(proc, u"dhEvento"_s);
    e.tpEvento = tipoEventoPcnRetDistDFeInt(proc);
    e.nSeqEvento = inteiro(proc, u"nSeqEvento"_s);
    e.verEvento = texto(proc, u"verEvento"_s);

    const TRUDiXmlNode det = primeiro(proc, u"detEvento"_s);
    TprocEvento_DetEvento &d = e.detEvento;
    d.versao = det.Atributo(u"versao"_s);
    d.nProt = texto(det, u"nProt"_s);
    d.xJust = texto(det, u"xJust"_s);
    d.xCorrecao = texto(det, u"xCorrecao"_s);
    d.descEvento = texto(det, u"descEvento"_s);
    d.tpAutor = inteiro(det, u"tpAutor"_s);
    d.verAplic = texto(det, u"verAplic"_s);
    if (const TRUDiXmlNode cte = primeiro(det, u"CTe"_s); cte.Valido()) {
        d.CTe.chCTe = texto(cte, u"chCTe"_s);
        const int modal = texto(cte, u"modal"_s).toInt();
        d.CTe.modal = modal >= 1 && modal <= 6 ? TpcteModal(modal - 1) : TpcteModal::mdRodoviario;
        d.CTe.dhEmi = dataHoraPcnRetDistDFeInt(cte, u"dhEmi"_s);
        d.CTe.nProt = texto(cte, u"nProt"_s);
        d.CTe.dhRecbto = dataHoraPcnRetDistDFeInt(cte, u"dhRecbto"_s);
    }
    if (const TRUDiXmlNode emitente = primeiro(det, u"emit"_s); emitente.Valido()) {
        d.Emit.CNPJ = texto(emitente, u"CNPJ"_s);
        d.Emit.IE = texto(emitente, u"IE"_s);
        d.Emit.xNome = texto(emitente, u"xNome"_s);
    }
    if (det.Valido())
        for (const TRUDiXmlNode &averbado : det.Filhos(u"itensAverbados"_s)) {
            TitensAverbadosCollectionItem &item = d.itensAverbados.New();
            item.dhEmbarque = dataHoraPcnRetDistDFeInt(averbado, u"dhEmbarque"_s);
            item.dhAverbacao = dataHoraPcnRetDistDFeInt(averbado, u"dhAverbacao"_s);
            item.nDue = texto(averbado, u"nDue"_s);
            item.nItem = inteiro(averbado, u"nItem"_s);
            item.nItemDue = inteiro(averbado, u"nItemDue"_s);
            item.qItem = inteiro(averbado, u"qItem"_s);
            item.motAlteracao = inteiro(averbado, u"motAlteracao"_s);
        }

    TRUDiXmlNode ret = primeiro(proc, u"retEvento"_s);
    if (!ret.Valido())
        ret = primeiro(proc, u"retEvento"_s + m_tpDFe);
    if (!ret.Valido())
        return;
    TprocEvento_RetInfEvento &r = e.RetinfEvento;
    r.Id = primeiro(ret, u"infEvento"_s).Atributo(u"Id"_s);
    r.tpAmb = ambientePcnRetDistDFeInt(texto(ret, u"tpAmb"_s));
    r.verAplic = texto(ret, u"verAplic"_s);
    r.cOrgao = inteiro(ret, u"cOrgao"_s);
    r.cStat = inteiro(ret, u"cStat"_s);
    r.xMotivo = texto(ret, u"xMotivo"_s);
    r.chDFe = texto(ret, u"ch"_s + m_tpDFe);
    r.tpEvento = tipoEventoPcnRetDistDFeInt(ret);
    r.xEvento = texto(ret, u"xEvento"_s);
    r.nSeqEvento = inteiro(ret, u"nSeqEvento"_s);
    r.CNPJDest = texto(ret, u"CNPJDest"_s);
    r.dhRegEvento = dataHoraPcnRetDistDFeInt(ret, u"dhRegEvento"_s);
    r.nProt = texto(ret, u"nProt"_s);
}

} // namespace pcnRetDistDFeInt
