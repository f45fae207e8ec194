#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"

#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/model/pcnConversaoNFe.h"

using namespace Qt::StringLiterals;
using namespace pcnEventoNFe;

namespace pcnRetEnvEventoNFe {

bool LeResposta(const QString &pXml, const std::function<bool(const TRUDiXmlNode &)> &pLeitura)
{
    if (pXml.isEmpty())
        return false;
    try {
        const TRUDiXmlDocument documento(pXml);
        return pLeitura(documento.Raiz());
    } catch (const std::exception &) {
        return false;
    }
}

QDateTime DataHoraDoRelogio(const QString &pTexto)
{
    // read by position: the replies carry many of these and a format parser is slow
    const QStringView texto = QStringView(pTexto).trimmed();
    const auto numero = [&texto](qsizetype pInicio, qsizetype pTamanho) {
        bool ok = false;
        const int valor = texto.mid(pInicio, pTamanho).toInt(&ok);
        return ok ? valor : -1;
    };
    if (texto.size() < 10 || texto.at(4) != u'-' || texto.at(7) != u'-')
        return {};
    const QDate data(numero(0, 4), numero(5, 2), numero(8, 2));
    if (!data.isValid())
        return {};
    QTime hora(0, 0);
    if (texto.size() >= 19 && (texto.at(10) == u'T' || texto.at(10) == u' ') && texto.at(13) == u':'
        && texto.at(16) == u':')
        hora = QTime(numero(11, 2), numero(14, 2), numero(17, 2));
    return hora.isValid() ? QDateTime(data, hora) : QDateTime();
}

namespace {

QDateTime dataHoraPcnRetEnvEventoNFe(const TRUDiXmlNode &pNo, const QString &pNome)
{
    return DataHoraDoRelogio(pNo.Texto(pNome));
}

TpcnTipoAmbiente ambientePcnRetEnvEventoNFe(const TRUDiXmlNode &pNo)
{
    bool ok = false;
    return pcnConversao::StrToTipoAmbiente(ok, pNo.Texto(u"tpAmb"_s));
}

TpcnTpEvento tipoEventoPcnRetEnvEventoNFe(const TRUDiXmlNode &pNo)
{
    bool ok = false;
    return pcnConversaoNFe::StrToTpEventoNFe(ok, pNo.Texto(u"tpEvento"_s));
}

} // namespace

void TRetEventoNFe::leEvento(const TRUDiXmlNode &pInfEvento)
{
    if (!pInfEvento.Valido())
        throw EventoException(u"Grupo infEvento não encontrado"_s);
    bool ok = false;
    InfEvento.id = pInfEvento.Atributo(u"Id"_s);
    InfEvento.setCOrgao(int(pInfEvento.Inteiro(u"cOrgao"_s)));
    InfEvento.tpAmb = ambientePcnRetEnvEventoNFe(pInfEvento);
    InfEvento.CNPJ = pInfEvento.CNPJouCPF();
    InfEvento.chNFe = pInfEvento.Texto(u"chNFe"_s);
    InfEvento.dhEvento = dataHoraPcnRetEnvEventoNFe(pInfEvento, u"dhEvento"_s);
    InfEvento.tpEvento = tipoEventoPcnRetEnvEventoNFe(pInfEvento);
    InfEvento.nSeqEvento = int(pInfEvento.Inteiro(u"nSeqEvento"_s));
    InfEvento.versaoEvento = pInfEvento.Texto(u"verEvento"_s);

    const TRUDiXmlNode det = pInfEvento.Filho(u"detEvento"_s);
    if (!det.Valido())
        return;
    TDetEvento &d = InfEvento.detEvento;
    d.descEvento = det.Texto(u"descEvento"_s);
    d.xCorrecao = det.Texto(u"xCorrecao"_s);
    d.setXCondUso(det.Texto(u"xCondUso"_s));
    d.nProt = det.Texto(u"nProt"_s);
    d.xJust = det.Texto(u"xJust"_s);
    d.cOrgaoAutor = int(det.Inteiro(u"cOrgaoAutor"_s));
    d.tpAutor = pcnConversaoNFe::StrToTipoAutor(ok, det.Texto(u"tpAutor"_s));
    d.verAplic = det.Texto(u"verAplic"_s);
    d.dhEmi = dataHoraPcnRetEnvEventoNFe(det, u"dhEmi"_s);
    d.tpNF = pcnConversao::StrToTipoNFe(ok, det.Texto(u"tpNF"_s));
    d.IE = det.Texto(u"IE"_s);
    d.dhEntrega = dataHoraPcnRetEnvEventoNFe(det, u"dhEntrega"_s);
    d.nDoc = det.Texto(u"nDoc"_s);
    d.xNome = det.Texto(u"xNome"_s);
    d.latGPS = det.Decimal(u"latGPS"_s);
    d.longGPS = det.Decimal(u"longGPS"_s);
    d.hashComprovante = det.Texto(u"hashComprovante"_s);
    d.dhHashComprovante = dataHoraPcnRetEnvEventoNFe(det, u"dhHashComprovante"_s);
    d.nProtEvento = det.Texto(u"nProtEvento"_s);
    d.tpAutorizacao = pcnConversaoNFe::StrToAutorizacao(ok, det.Texto(u"tpAutorizacao"_s));
    d.dhTentativaEntrega = dataHoraPcnRetEnvEventoNFe(det, u"dhTentativaEntrega"_s);
    d.nTentativa = int(det.Inteiro(u"nTentativa"_s));
    d.tpMotivo = pcnConversaoNFe::StrTotpMotivo(ok, det.Texto(u"tpMotivo"_s));
    d.xJustMotivo = det.Texto(u"xJustMotivo"_s);
    d.hashTentativaEntrega = det.Texto(u"hashTentativaEntrega"_s);
    d.dhHashTentativaEntrega = dataHoraPcnRetEnvEventoNFe(det, u"dhHashTentativaEntrega"_s);

    const TRUDiXmlNode dest = det.Filho(u"dest"_s);
    if (dest.Valido()) {
        d.dest.UF = dest.Texto(u"UF"_s);
        d.dest.CNPJCPF = dest.CNPJouCPF();
        d.dest.idEstrangeiro = dest.Texto(u"idEstrangeiro"_s);
        d.dest.IE = dest.Texto(u"IE"_s);
        d.vNF = dest.Decimal(u"vNF"_s);
        d.vICMS = dest.Decimal(u"vICMS"_s);
        d.vST = dest.Decimal(u"vST"_s);
    }
    const TRUDiXmlNode aut = det.Filho(u"autXML"_s);
    if (aut.Valido())
        d.autXML.New().CNPJCPF = aut.CNPJouCPF();

    // what the writer puts in these groups is read back too, so that an event loaded from its
    // file can be sent again whole
    d.chNFeRef = det.Texto(u"chNFeRef"_s);
    d.idPedidoCancelado = det.Texto(u"idPedidoCancelado"_s);
    d.UF = det.Texto(u"UF"_s);
    if (!dest.Valido()) {
        d.vNF = det.Decimal(u"vNF"_s);
        d.vICMS = det.Decimal(u"vICMS"_s);
    }
    for (const TRUDiXmlNode &item : det.Filhos(u"itemPedido"_s)) {
        TitemPedidoCollectionItem &novo = d.itemPedido.New();
        novo.numItem = item.Atributo(u"numItem"_s).toInt();
        novo.qtdeItem = item.Decimal(u"qtdeItem"_s);
    }
    for (const TRUDiXmlNode &pag : det.Filhos(u"detPag"_s)) {
        TdetPagCollectionItem &novo = d.detPag.New();
        novo.indPag = pcnConversaoNFe::StrToIndicadorPagamento(ok, pag.Texto(u"indPag"_s));
        novo.tPag = pcnConversaoNFe::StrToFormaPagamento(ok, pag.Texto(u"tPag"_s));
        novo.xPag = pag.Texto(u"xPag"_s);
        novo.vPag = pag.Decimal(u"vPag"_s);
        novo.dPag = dataHoraPcnRetEnvEventoNFe(pag, u"dPag"_s);
        novo.CNPJPag = pag.Texto(u"CNPJPag"_s);
        novo.UFPag = pag.Texto(u"UFPag"_s);
        novo.CNPJIF = pag.Texto(u"CNPJIF"_s);
        novo.tBand = pcnConversaoNFe::StrToBandeiraCartao(ok, pag.Texto(u"tBand"_s));
        novo.cAut = pag.Texto(u"cAut"_s);
        novo.CNPJReceb = pag.Texto(u"CNPJReceb"_s);
        novo.UFReceb = pag.Texto(u"UFReceb"_s);
    }
}

void TRetEventoNFe::leLote(const TRUDiXmlNode &pRaiz)
{
    versao = pRaiz.Atributo(u"versao"_s);
    idLote = pRaiz.Inteiro(u"idLote"_s);
    tpAmb = ambientePcnRetEnvEventoNFe(pRaiz);
    verAplic = pRaiz.Texto(u"verAplic"_s);
    cOrgao = int(pRaiz.Inteiro(u"cOrgao"_s));
    cStat = int(pRaiz.Inteiro(u"cStat"_s));
    xMotivo = pRaiz.Texto(u"xMotivo"_s);
    for (const TRUDiXmlNode &ret : pRaiz.Filhos(u"retEvento"_s)) {
        const TRUDiXmlNode inf = ret.Filho(u"infEvento"_s);
        if (!inf.Valido())
            throw EventoException(u"Grupo infEvento não encontrado"_s);
        TRetInfEvento &r = retEvento.New().RetInfEvento;
        r.XML = inf.OuterXml().toUtf8();
        r.Id = inf.Atributo(u"Id"_s);
        r.tpAmb = ambientePcnRetEnvEventoNFe(inf);
        r.verAplic = inf.Texto(u"verAplic"_s);
        r.cOrgao = int(inf.Inteiro(u"cOrgao"_s));
        r.cStat = int(inf.Inteiro(u"cStat"_s));
        r.xMotivo = inf.Texto(u"xMotivo"_s);
        r.chNFe = inf.Texto(u"chNFe"_s);
        r.tpEvento = tipoEventoPcnRetEnvEventoNFe(inf);
        r.xEvento = inf.Texto(u"xEvento"_s);
        r.nSeqEvento = int(inf.Inteiro(u"nSeqEvento"_s));
        r.CNPJDest = inf.Texto(u"CNPJDest"_s);
        if (r.CNPJDest.isEmpty())
            r.CNPJDest = inf.Texto(u"CPFDest"_s);
        r.emailDest = inf.Texto(u"emailDest"_s);
        r.cOrgaoAutor = int(inf.Inteiro(u"cOrgaoAutor"_s));
        r.dhRegEvento = dataHoraPcnRetEnvEventoNFe(inf, u"dhRegEvento"_s);
        r.nProt = inf.Texto(u"nProt"_s);
        for (const TRUDiXmlNode &pendente : inf.Filhos(u"chNFePend"_s))
            r.chNFePend.New().ChavePend = pendente.Conteudo();
    }
}

bool TRetEventoNFe::LerXml()
{
    return LeResposta(XmlRetorno, [this](const TRUDiXmlNode &raiz) {
        const QString nome = raiz.Nome();
        if (nome == u"procEventoNFe"_s || nome == u"envEvento"_s) {
            versao = raiz.Atributo(u"versao"_s);
            const TRUDiXmlNode evento = raiz.Filho(u"evento"_s);
            if (!evento.Valido())
                return false;
            leEvento(evento.Filho(u"infEvento"_s));
            leLote(raiz);
        } else if (nome == u"retEnvEvento"_s) {
            leLote(raiz);
        } else if (nome == u"evento"_s) {
            leEvento(raiz.Filho(u"infEvento"_s));
        }
        if (raiz.Filho(u"Signature"_s).Valido())
            LerSignature(raiz.Filho(u"Signature"_s), signature);
        return true;
    });
}

} // namespace pcnRetEnvEventoNFe
