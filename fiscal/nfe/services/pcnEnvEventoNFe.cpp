#include "fiscal/nfe/services/pcnEnvEventoNFe.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "core/xml/pcnLeitor.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"
#include "platform/EConvertError.h"
#include "platform/MemIniFile.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace pcnEventoNFe;
using UClassFuncoes::TFuncoes::SoNumero;

namespace pcnEnvEventoNFe {

namespace {

const QString nfeNamespacePcnEnvEventoNFe = u"http://www.portalfiscal.inf.br/nfe"_s;
const QString alertaMaximo = u"Número de ocorrências maior que o máximo permitido - Máximo "_s;
const QString alertaInvalido = u"Conteúdo inválido"_s;

// the clock time and the offset of the state at that moment
QString dataHoraComFuso(const QDateTime &pMomento, int pCodigoUF)
{
    if (!pMomento.isValid())
        return {};
    return pMomento.toString(u"yyyy-MM-dd'T'HH:mm:ss"_s)
           + RUDiDFeUtil::FusoHorarioDaUF(pCodigoUF, pMomento);
}

bool manifestacao(TpcnTpEvento pTipo)
{
    return pTipo == TpcnTpEvento::teManifDestConfirmacao
           || pTipo == TpcnTpEvento::teManifDestCiencia
           || pTipo == TpcnTpEvento::teManifDestDesconhecimento
           || pTipo == TpcnTpEvento::teManifDestOperNaoRealizada;
}

bool temDigito(const QString &pTexto)
{
    return !SoNumero(pTexto).isEmpty();
}

// "2,5" and "2.5" are the same quantity; an empty text is 0
double decimalDoIni(const QString &pTexto)
{
    QString texto = pTexto.trimmed();
    if (texto.isEmpty())
        return 0;
    if (texto.contains(u','))
        texto = texto.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double valor = QLocale::c().toDouble(texto, &ok);
    if (!ok)
        throw EConvertError(u"'%1' is not a valid floating point value"_s.arg(pTexto));
    return valor;
}

// the Brazilian date, optionally with a time; an ISO text (its offset dropped) is read too
QDateTime dataHoraDoIni(const QString &pTexto)
{
    QString texto = pTexto.trimmed();
    if (texto.isEmpty() || texto == u"0"_s)
        return {};
    if (texto.size() > 19 && texto.at(10) == u'T')
        texto = texto.left(19);
    for (const QString &formato :
         {u"dd/MM/yyyy HH:mm:ss"_s, u"dd/MM/yyyy HH:mm"_s, u"dd/MM/yyyy"_s,
          u"yyyy-MM-dd'T'HH:mm:ss"_s, u"yyyy-MM-dd HH:mm:ss"_s, u"yyyy-MM-dd"_s}) {
        const QDateTime momento = QDateTime::fromString(texto, formato);
        if (momento.isValid())
            return momento;
    }
    throw EConvertError(u"'%1' is not a valid date and time"_s.arg(pTexto));
}

} // namespace

std::unique_ptr<TRUDiXmlWriterOptions> TEventoNFe::CriarOpcoes() const
{
    return std::make_unique<TRUDiXmlWriterOptions>();
}

void TEventoNFe::campo(TRUDiXmlElemento &pPai, TpcnTipoCampo Tipo, const QString &ID,
                       const QString &TAG, int min, int max, int ocorrencias, const QVariant &valor,
                       const QString &Descricao)
{
    if (auto elemento = AddChild(Tipo, ID, TAG, min, max, ocorrencias, valor, Descricao))
        pPai.AppendChild(std::move(*elemento));
}

void TEventoNFe::campoDocumento(TRUDiXmlElemento &pPai, const QString &pDocumento,
                                const QString &pIdCNPJ, const QString &pIdCPF)
{
    if (pDocumento.size() == 14) {
        campo(pPai, TpcnTipoCampo::tcStr, pIdCNPJ, u"CNPJ"_s, 14, 14, 1, pDocumento, u"CNPJ(MF)"_s);
        if (!RUDiDFeUtil::CNPJValido(pDocumento))
            wAlerta(pIdCNPJ, u"CNPJ"_s, u"CNPJ(MF)"_s, alertaInvalido);
    } else {
        campo(pPai, TpcnTipoCampo::tcStr, pIdCPF, u"CPF"_s, 11, 11, 1, pDocumento, u"CPF"_s);
        if (!RUDiDFeUtil::CPFValido(pDocumento))
            wAlerta(pIdCPF, u"CPF"_s, u"CPF"_s, alertaInvalido);
    }
}

bool TEventoNFe::GerarXml()
{
    ListaDeAlertas.clear();
    Document.Clear();
    TRUDiXmlElemento raiz = CreateElement(u"envEvento"_s, nfeNamespacePcnEnvEventoNFe);
    raiz.SetAttribute(u"versao"_s, Versao);
    campo(raiz, TpcnTipoCampo::tcInt64, u"#1"_s, u"idLote"_s, 1, 15, 1, idLote,
          u"Numero do Lote"_s);
    for (TInfEventoCollectionItem &item : Evento) {
        TInfEvento &evento = item.InfEvento;
        evento.id = u"ID"_s + evento.TipoEvento() + SoNumero(evento.chNFe)
                    + QString::number(evento.nSeqEvento).rightJustified(2, u'0');
        if (evento.id.size() < 54)
            wAlerta(u"HP07"_s, u"ID"_s, {}, u"ID de Evento inválido"_s);
        TRUDiXmlElemento elemento = CreateElement(u"evento"_s, nfeNamespacePcnEnvEventoNFe);
        elemento.SetAttribute(u"versao"_s, Versao);
        elemento.AppendChild(gerarInfEvento(evento));
        if (!item.signature.URI.isEmpty())
            elemento.AppendChild(GerarSignature(*this, item.signature));
        raiz.AppendChild(std::move(elemento));
    }
    if (Evento.Count() > 20)
        wAlerta(u"#1"_s, u"evento"_s, {}, alertaMaximo + u"20"_s);
    Document.SetRoot(std::move(raiz));
    XmlEnvio = Document.Xml();
    XmlEnvio.remove(u'\r');
    XmlEnvio.remove(u'\n');
    return true;
}

TRUDiXmlElemento TEventoNFe::gerarInfEvento(TInfEvento &pEvento)
{
    TRUDiXmlElemento inf = CreateElement(u"infEvento"_s);
    inf.SetAttribute(u"Id"_s, pEvento.id);
    campo(inf, TpcnTipoCampo::tcInt, u"HP08"_s, u"cOrgao"_s, 1, 2, 1, pEvento.cOrgao());
    campo(inf, TpcnTipoCampo::tcStr, u"HP09"_s, u"tpAmb"_s, 1, 1, 1,
          pcnConversao::TipoAmbienteToStr(pEvento.tpAmb), u"Identificação do Ambiente"_s);

    QString autor = SoNumero(pEvento.CNPJ);
    if (autor.isEmpty())
        autor = RUDiDFeUtil::DocumentoDaChave(pEvento.chNFe);
    const int serie = RUDiDFeUtil::SerieDaChave(pEvento.chNFe);
    if (autor.size() == 14 && serie >= 910 && serie <= 969 && !manifestacao(pEvento.tpEvento))
        autor = autor.right(11);
    campoDocumento(inf, autor, u"HP10"_s, u"HP11"_s);

    campo(inf, TpcnTipoCampo::tcStr, u"HP12"_s, u"chNFe"_s, 44, 44, 1, pEvento.chNFe,
          u"Chave do DFe"_s);
    if (!RUDiDFeUtil::ValidaChaveAcessoDFe(pEvento.chNFe))
        wAlerta(u"HP12"_s, u"chNFe"_s, {}, u"Chave de NF-e inválida"_s);
    campo(inf, TpcnTipoCampo::tcStr, u"HP13"_s, u"dhEvento"_s, 1, 50, 1,
          dataHoraComFuso(pEvento.dhEvento, pEvento.cOrgao()));
    campo(inf, TpcnTipoCampo::tcInt, u"HP14"_s, u"tpEvento"_s, 6, 6, 1,
          pEvento.TipoEvento().toInt());
    campo(inf, TpcnTipoCampo::tcInt, u"HP15"_s, u"nSeqEvento"_s, 1, 2, 1, pEvento.nSeqEvento);
    campo(inf, TpcnTipoCampo::tcStr, u"HP16"_s, u"verEvento"_s, 1, 4, 1, Versao);

    switch (pEvento.tpEvento) {
    case TpcnTpEvento::teCCe:
    case TpcnTpEvento::teCancelamento:
    case TpcnTpEvento::teManifDestConfirmacao:
    case TpcnTpEvento::teManifDestCiencia:
    case TpcnTpEvento::teManifDestDesconhecimento:
    case TpcnTpEvento::teManifDestOperNaoRealizada:
    case TpcnTpEvento::teEPECNFe:
    case TpcnTpEvento::tePedProrrog1:
    case TpcnTpEvento::tePedProrrog2:
    case TpcnTpEvento::teCanPedProrrog1:
    case TpcnTpEvento::teCanPedProrrog2:
    case TpcnTpEvento::teCancSubst:
    case TpcnTpEvento::teComprEntregaNFe:
    case TpcnTpEvento::teCancComprEntregaNFe:
    case TpcnTpEvento::teAtorInteressadoNFe:
    case TpcnTpEvento::teInsucessoEntregaNFe:
    case TpcnTpEvento::teCancInsucessoEntregaNFe:
    case TpcnTpEvento::teConcFinanceira:
    case TpcnTpEvento::teCancConcFinanceira:
        inf.AppendChild(gerarDetEvento(pEvento));
        break;
    default:
        break;
    }
    return inf;
}

TRUDiXmlElemento TEventoNFe::gerarDetEvento(const TInfEvento &pEvento)
{
    using enum TpcnTipoCampo;
    const TDetEvento &d = pEvento.detEvento;
    const TpcnTpEvento tipo = pEvento.tpEvento;
    // the texts of these events carry accents the schema requires; the option stays off
    if (tipo == TpcnTpEvento::teAtorInteressadoNFe || tipo == TpcnTpEvento::teCancConcFinanceira)
        Opcoes().RetirarAcentos = false;

    TRUDiXmlElemento det = CreateElement(u"detEvento"_s);
    det.SetAttribute(u"versao"_s, Versao);
    const bool econf =
        tipo == TpcnTpEvento::teConcFinanceira || tipo == TpcnTpEvento::teCancConcFinanceira;
    campo(det, tcStr, econf ? u"P19"_s : u"HP19"_s, u"descEvento"_s, 4, 60, 1,
          pEvento.DescEvento());
    const auto verAplic = [&](const QString &pId) {
        campo(det, tcStr, pId, u"verAplic"_s, 1, 20, 1, d.verAplic);
    };
    const auto orgaoAutor = [&](const QString &pId) {
        campo(det, tcInt, pId, u"cOrgaoAutor"_s, 1, 2, 1, d.cOrgaoAutor);
    };
    const auto autorFixo = [&] { campo(det, tcStr, u"HP21"_s, u"tpAutor"_s, 1, 1, 1, u"1"_s); };
    const int ufAutor = d.cOrgaoAutor;
    const int ufTentativa = RUDiDFeUtil::UFParaCodigoUF(d.UF);

    switch (tipo) {
    case TpcnTpEvento::teCCe:
        campo(det, tcStr, u"HP20"_s, u"xCorrecao"_s, 15, 1000, 1, d.xCorrecao);
        campo(det, tcStr, u"HP20a"_s, u"xCondUso"_s, 1, 5000, 1, d.xCondUso());
        break;
    case TpcnTpEvento::teCancelamento:
        campo(det, tcStr, u"HP20"_s, u"nProt"_s, 15, 15, 1, d.nProt);
        campo(det, tcStr, u"HP21"_s, u"xJust"_s, 15, 255, 1, d.xJust);
        break;
    case TpcnTpEvento::teManifDestOperNaoRealizada:
        campo(det, tcStr, u"HP20"_s, u"xJust"_s, 15, 255, 1, d.xJust);
        break;
    case TpcnTpEvento::teEPECNFe:
        gerarEPEC(det, pEvento);
        break;
    case TpcnTpEvento::tePedProrrog1:
    case TpcnTpEvento::tePedProrrog2:
        campo(det, tcStr, u"HP20"_s, u"nProt"_s, 15, 15, 1, d.nProt);
        for (const TitemPedidoCollectionItem &item : d.itemPedido) {
            TRUDiXmlElemento elemento = CreateElement(u"itemPedido"_s);
            elemento.SetAttribute(u"numItem"_s, QString::number(item.numItem));
            campo(elemento, tcDe2, u"HP22"_s, u"qtdeItem"_s, 1, 15, 1, item.qtdeItem.paraDouble());
            det.AppendChild(std::move(elemento));
        }
        if (d.itemPedido.Count() > 990)
            wAlerta(u"#1"_s, u"itemPedido"_s, {}, alertaMaximo + u"990"_s);
        break;
    case TpcnTpEvento::teCanPedProrrog1:
    case TpcnTpEvento::teCanPedProrrog2:
        campo(det, tcStr, u"HP20"_s, u"idPedidoCancelado"_s, 54, 54, 1, d.idPedidoCancelado);
        campo(det, tcStr, u"HP21"_s, u"nProt"_s, 15, 15, 1, d.nProt);
        break;
    case TpcnTpEvento::teCancSubst:
        orgaoAutor(u"HP20"_s);
        autorFixo();
        verAplic(u"HP22"_s);
        campo(det, tcStr, u"HP23"_s, u"nProt"_s, 15, 15, 1, d.nProt);
        campo(det, tcStr, u"HP24"_s, u"xJust"_s, 15, 255, 1, d.xJust);
        campo(det, tcStr, u"HP25"_s, u"chNFeRef"_s, 44, 44, 1, d.chNFeRef, u"Chave do DFe"_s);
        if (!RUDiDFeUtil::ValidaChaveAcessoDFe(d.chNFeRef))
            wAlerta(u"HP31"_s, u"chNFeRef"_s, {}, u"Chave de NF-e Refenciada inválida"_s);
        break;
    case TpcnTpEvento::teComprEntregaNFe:
        orgaoAutor(u"HP20"_s);
        autorFixo();
        verAplic(u"HP22"_s);
        campo(det, tcStr, u"HP23"_s, u"dhEntrega"_s, 25, 25, 1,
              dataHoraComFuso(d.dhEntrega, ufAutor), u"Data de emissão"_s);
        campo(det, tcStr, u"HP24"_s, u"nDoc"_s, 2, 20, 1, d.nDoc);
        campo(det, tcStr, u"HP25"_s, u"xNome"_s, 2, 60, 1, d.xNome);
        campo(det, tcDe6, u"HP26"_s, u"latGPS"_s, 1, 10, 0, d.latGPS);
        campo(det, tcDe6, u"HP27"_s, u"longGPS"_s, 1, 11, 0, d.longGPS);
        campo(det, tcStr, u"HP28"_s, u"hashComprovante"_s, 28, 28, 1, d.hashComprovante);
        campo(det, tcStr, u"HP29"_s, u"dhHashComprovante"_s, 25, 25, 1,
              dataHoraComFuso(d.dhHashComprovante, ufAutor), u"Data de emissão"_s);
        break;
    case TpcnTpEvento::teCancComprEntregaNFe:
        orgaoAutor(u"HP20"_s);
        autorFixo();
        verAplic(u"HP22"_s);
        campo(det, tcStr, u"HP23"_s, u"nProtEvento"_s, 15, 15, 1, d.nProtEvento);
        break;
    case TpcnTpEvento::teAtorInteressadoNFe:
        orgaoAutor(u"HP20"_s);
        campo(det, tcStr, u"HP21"_s, u"tpAutor"_s, 1, 1, 1,
              pcnConversaoNFe::TipoAutorToStr(d.tpAutor));
        verAplic(u"HP22"_s);
        for (const TautXMLCollectionItem &parte : d.autXML) {
            TRUDiXmlElemento aut = CreateElement(u"autXML"_s);
            if (auto doc = AddChildCNPJCPF(u"HP24"_s, u"HP25"_s, SoNumero(parte.CNPJCPF)))
                aut.AppendChild(std::move(*doc));
            det.AppendChild(std::move(aut));
        }
        if (d.autXML.Count() > 1)
            wAlerta(u"#1"_s, u"autXML"_s, {}, alertaMaximo + u"1"_s);
        campo(det, tcStr, u"HP27"_s, u"tpAutorizacao"_s, 1, 1, 0,
              pcnConversaoNFe::AutorizacaoToStr(d.tpAutorizacao));
        if (d.tpAutorizacao == TAutorizacao::taPermite)
            campo(det, tcStr, u"HP28"_s, u"xCondUso"_s, 1, 255, 1,
                  u"O emitente ou destinatário da NF-e, declara que permite o transportador "
                  "declarado no campo CNPJ/CPF deste evento a autorizar os transportadores "
                  "subcontratados ou redespachados a terem acesso ao download da NF-e"_s);
        break;
    case TpcnTpEvento::teInsucessoEntregaNFe:
        orgaoAutor(u"P20"_s);
        verAplic(u"P21"_s);
        campo(det, tcStr, u"P30"_s, u"dhTentativaEntrega"_s, 1, 50, 1,
              dataHoraComFuso(d.dhTentativaEntrega, ufTentativa));
        campo(det, tcInt, u"P31"_s, u"nTentativa"_s, 3, 3, 0, d.nTentativa);
        campo(det, tcStr, u"P32"_s, u"tpMotivo"_s, 1, 1, 1,
              pcnConversaoNFe::tpMotivoToStr(d.tpMotivo));
        if (d.tpMotivo == TtpMotivo::tmOutro)
            campo(det, tcStr, u"P33"_s, u"xJustMotivo"_s, 25, 250, 0, d.xJustMotivo);
        campo(det, tcDe6, u"P34"_s, u"latGPS"_s, 1, 10, 0, d.latGPS);
        campo(det, tcDe6, u"P35"_s, u"longGPS"_s, 1, 11, 0, d.longGPS);
        // a SHA-1 in Base64: 20 bytes, 28 characters
        campo(det, tcStr, u"P36"_s, u"hashTentativaEntrega"_s, 28, 28, 1, d.hashTentativaEntrega);
        campo(det, tcStr, u"P37"_s, u"dhHashTentativaEntrega"_s, 25, 25, 0,
              dataHoraComFuso(d.dhHashTentativaEntrega, ufTentativa));
        break;
    case TpcnTpEvento::teCancInsucessoEntregaNFe:
        orgaoAutor(u"P20"_s);
        verAplic(u"P21"_s);
        campo(det, tcStr, u"HP23"_s, u"nProtEvento"_s, 15, 15, 1, d.nProtEvento);
        break;
    case TpcnTpEvento::teConcFinanceira:
        verAplic(u"P20"_s);
        gerarDetPag(det, d);
        break;
    case TpcnTpEvento::teCancConcFinanceira:
        verAplic(u"P22"_s);
        campo(det, tcStr, u"P23"_s, u"nProtEvento"_s, 15, 15, 1, d.nProtEvento);
        break;
    default:
        break;
    }
    return det;
}

void TEventoNFe::gerarEPEC(TRUDiXmlElemento &pDet, const TInfEvento &pEvento)
{
    using enum TpcnTipoCampo;
    const TDetEvento &d = pEvento.detEvento;
    campo(pDet, tcInt, u"HP20"_s, u"cOrgaoAutor"_s, 1, 2, 1, d.cOrgaoAutor);
    campo(pDet, tcStr, u"HP21"_s, u"tpAutor"_s, 1, 1, 1, u"1"_s);
    campo(pDet, tcStr, u"HP22"_s, u"verAplic"_s, 1, 20, 1, d.verAplic);
    campo(pDet, tcStr, u"HP23"_s, u"dhEmi"_s, 1, 50, 1, dataHoraComFuso(d.dhEmi, d.cOrgaoAutor));
    campo(pDet, tcStr, u"HP24"_s, u"tpNF"_s, 1, 1, 1, pcnConversao::TipoNFeToStr(d.tpNF));
    campo(pDet, tcStr, u"HP25"_s, u"IE"_s, 2, 14, 1, d.IE);

    const auto identificacao = [&](TRUDiXmlElemento &pDest) {
        campo(pDest, tcStr, u"HP27"_s, u"UF"_s, 2, 2, 1, d.dest.UF);
        const QString documento = SoNumero(d.dest.CNPJCPF);
        if (!d.dest.idEstrangeiro.isEmpty() || d.dest.UF == u"EX"_s)
            campo(pDest, tcStr, u"HP30"_s, u"idEstrangeiro"_s, 5, 20, 1, d.dest.idEstrangeiro);
        else
            campoDocumento(pDest, documento, u"HP28"_s, u"HP29"_s);
    };
    const QString modelo = SoNumero(pEvento.chNFe).mid(20, 2);
    if (modelo == u"55"_s) {
        TRUDiXmlElemento dest = CreateElement(u"dest"_s);
        identificacao(dest);
        campo(dest, tcStr, u"HP31"_s, u"IE"_s, 2, 14, 0, d.dest.IE);
        campo(dest, tcDe2, u"HP32"_s, u"vNF"_s, 1, 15, 1, d.vNF.paraDouble(),
              u"Valor Total do DF-e"_s);
        campo(dest, tcDe2, u"HP33"_s, u"vICMS"_s, 1, 15, 1, d.vICMS.paraDouble(),
              u"Valor do ICMS"_s);
        campo(dest, tcDe2, u"HP34"_s, u"vST"_s, 1, 15, 1, d.vST.paraDouble(),
              u"Valor TOTAL Icms substituição Tributária"_s);
        pDet.AppendChild(std::move(dest));
        return;
    }
    if (!d.dest.UF.isEmpty() && (!d.dest.CNPJCPF.isEmpty() || !d.dest.idEstrangeiro.isEmpty())) {
        TRUDiXmlElemento dest = CreateElement(u"dest"_s);
        identificacao(dest);
        pDet.AppendChild(std::move(dest));
    }
    campo(pDet, tcDe2, u"HP32"_s, u"vNF"_s, 1, 15, 1, d.vNF.paraDouble(), u"Valor Total do DF-e"_s);
    campo(pDet, tcDe2, u"HP33"_s, u"vICMS"_s, 1, 15, 1, d.vICMS.paraDouble(), u"Valor do ICMS"_s);
}

void TEventoNFe::gerarDetPag(TRUDiXmlElemento &pDet, const TDetEvento &pDetalhe)
{
    using enum TpcnTipoCampo;
    for (const TdetPagCollectionItem &pag : pDetalhe.detPag) {
        TRUDiXmlElemento elemento = CreateElement(u"detPag"_s);
        campo(elemento, tcStr, u"P22"_s, u"indPag"_s, 1, 1, 0,
              pcnConversaoNFe::IndicadorPagamentoToStr(pag.indPag),
              u"Indicador da forma de pagamento"_s);
        campo(elemento, tcStr, u"P23"_s, u"tPag"_s, 2, 2, 1,
              pcnConversaoNFe::FormaPagamentoToStr(pag.tPag), u"Forma de Pagamento"_s);
        campo(elemento, tcStr, u"P24"_s, u"xPag"_s, 2, 60, 0, pag.xPag,
              u"Descrição da forma de Pagamento"_s);
        campo(elemento, tcDe2, u"P25"_s, u"vPag"_s, 1, 15, 1, pag.vPag.paraDouble(),
              u"Valor do Pagamento"_s);
        campo(elemento, tcDat, u"P26"_s, u"dPag"_s, 10, 10, 1, pag.dPag,
              u"Data de pagamento do Documento de Arrecadação"_s);
        if (!pag.CNPJPag.isEmpty() || !pag.UFPag.isEmpty()) {
            campo(elemento, tcStr, u"P28"_s, u"CNPJPag"_s, 14, 14, 1, pag.CNPJPag,
                  u"CNPJ Transacional do Pagamento"_s);
            campo(elemento, tcStr, u"P29"_s, u"UFPag"_s, 2, 2, 1, pag.UFPag,
                  u"UF do CNPJ do estabelecimento onde o pagamento foi "
                  "processado/transacionado/recebido"_s);
            campo(elemento, tcStr, u"P30"_s, u"CNPJIF"_s, 14, 14, 0, pag.CNPJIF,
                  u"CNPJ da instituição financeira, de pagamento, adquirente ou "
                  "subadquirente."_s);
            campo(elemento, tcStr, u"P31"_s, u"tBand"_s, 2, 2, 0,
                  pcnConversaoNFe::BandeiraCartaoToStr(pag.tBand),
                  u"Bandeira da Operadora de Cartão"_s);
            campo(elemento, tcStr, u"P32"_s, u"cAut"_s, 1, 128, 0, pag.cAut,
                  u"Número da Autorização"_s);
        }
        if (!pag.CNPJReceb.isEmpty() || !pag.UFReceb.isEmpty()) {
            campo(elemento, tcStr, u"P28"_s, u"CNPJReceb"_s, 14, 14, 1, pag.CNPJReceb,
                  u"CNPJ do beneficiário do pagamento"_s);
            campo(elemento, tcStr, u"P29"_s, u"UFReceb"_s, 2, 2, 1, pag.UFReceb,
                  u"UF do CNPJ do estabelecimento beneficiário do pagamento."_s);
        }
        pDet.AppendChild(std::move(elemento));
    }
    if (pDetalhe.detPag.Count() > 100)
        wAlerta(u"#1"_s, u"detPag"_s, {}, alertaMaximo + u"100"_s);
}

QString TEventoNFe::ObterNomeArquivo(TpcnTpEvento tpEvento) const
{
    const QString lote = QString::number(idLote);
    const QString chave = Evento.Count() > 0 ? Evento.Items(0).InfEvento.chNFe : QString();
    switch (tpEvento) {
    case TpcnTpEvento::teCCe:
        return lote + u"-cce.xml"_s;
    case TpcnTpEvento::teCancelamento:
    case TpcnTpEvento::teCancSubst:
        return lote + u"-can-eve.xml"_s;
    case TpcnTpEvento::teManifDestConfirmacao:
    case TpcnTpEvento::teManifDestCiencia:
    case TpcnTpEvento::teManifDestDesconhecimento:
    case TpcnTpEvento::teManifDestOperNaoRealizada:
        return lote + u"-man-des.xml"_s;
    case TpcnTpEvento::teEPECNFe:
        return chave + u"-ped-epec.xml"_s;
    case TpcnTpEvento::tePedProrrog1:
    case TpcnTpEvento::tePedProrrog2:
        return chave + u"-ped-prorr.xml"_s;
    case TpcnTpEvento::teCanPedProrrog1:
    case TpcnTpEvento::teCanPedProrrog2:
        return chave + u"-can-prorr.xml"_s;
    case TpcnTpEvento::teComprEntregaNFe:
        return chave + u"-comp-entr.xml"_s;
    case TpcnTpEvento::teCancComprEntregaNFe:
        return chave + u"-can-entr.xml"_s;
    case TpcnTpEvento::teAtorInteressadoNFe:
        return chave + u"-ator-inter.xml"_s;
    default:
        throw EventoException(u"Obter nome do arquivo de Evento não Implementado!"_s);
    }
}

bool TEventoNFe::LerFromIni(const QString &AIniString, bool CCe)
{
    Evento.Clear();
    const TMemIniFile ini = CarregaIni(AIniString);
    bool ok = false;
    const auto texto = [&ini](const QString &pSecao, const QString &pChave,
                              const QString &pPadrao = {}) {
        return ini.ReadString(pSecao, pChave, pPadrao);
    };
    const QString lote = texto(u"EVENTO"_s, u"idLote"_s, texto(u"CCE"_s, u"idLote"_s, u"0"_s));
    idLote = lote.trimmed().toLongLong(&ok);
    if (!ok)
        idLote = 0;

    for (int n = 1;; ++n) {
        const QString secao = u"EVENTO"_s + QString::number(n).rightJustified(3, u'0');
        const QString chave = texto(secao, u"chNFe"_s);
        if (chave.isEmpty())
            break;
        TInfEvento &e = Evento.New().InfEvento;
        TDetEvento &d = e.detEvento;
        e.setCOrgao(ini.ReadInteger(secao, u"cOrgao"_s, 0));
        e.CNPJ = texto(secao, u"CNPJ"_s);
        e.chNFe = chave;
        e.dhEvento = dataHoraDoIni(texto(secao, u"dhEvento"_s));
        e.tpEvento = CCe ? TpcnTpEvento::teCCe
                         : pcnConversaoNFe::StrToTpEventoNFe(ok, texto(secao, u"tpEvento"_s));
        e.nSeqEvento = ini.ReadInteger(secao, u"nSeqEvento"_s, 1);
        e.versaoEvento = texto(secao, u"versaoEvento"_s, u"1.00"_s);
        d.cOrgaoAutor = ini.ReadInteger(secao, u"cOrgaoAutor"_s, 0);
        d.verAplic = texto(secao, u"verAplic"_s, u"1.0"_s);

        if (e.tpEvento == TpcnTpEvento::teEPECNFe) {
            d.tpAutor = pcnConversaoNFe::StrToTipoAutor(ok, texto(secao, u"tpAutor"_s, u"1"_s));
            d.dhEmi = dataHoraDoIni(texto(secao, u"dhEmi"_s));
            d.tpNF = pcnConversao::StrToTipoNFe(ok, texto(secao, u"tpNF"_s, u"1"_s));
            d.IE = texto(secao, u"IE"_s);
            d.dest.UF = texto(u"DEST"_s, u"DestUF"_s);
            d.dest.CNPJCPF = texto(u"DEST"_s, u"DestCNPJCPF"_s);
            d.dest.IE = texto(u"DEST"_s, u"DestIE"_s);
            d.vNF = decimalDoIni(texto(secao, u"vNF"_s));
            d.vICMS = decimalDoIni(texto(secao, u"vICMS"_s));
            d.vST = decimalDoIni(texto(secao, u"vST"_s));
        } else {
            d.xCorrecao = texto(secao, u"xCorrecao"_s);
            d.setXCondUso(texto(secao, u"xCondUso"_s));
            d.nProt = texto(secao, u"nProt"_s);
            d.xJust = texto(secao, u"xJust"_s);
            d.chNFeRef = texto(secao, u"chNFeRef"_s);
            d.nProtEvento = texto(secao, u"nProtEvento"_s);
        }

        switch (e.tpEvento) {
        case TpcnTpEvento::tePedProrrog1:
        case TpcnTpEvento::tePedProrrog2:
            for (int m = 1;; ++m) {
                const QString sItem = u"itemPedido"_s + QString::number(m).rightJustified(3, u'0');
                const QString quantidade = texto(sItem, u"qtdeItem"_s);
                if (!temDigito(quantidade))
                    break;
                TitemPedidoCollectionItem &item = d.itemPedido.New();
                item.numItem = ini.ReadInteger(sItem, u"numItem"_s, 0);
                item.qtdeItem = decimalDoIni(quantidade);
            }
            break;
        case TpcnTpEvento::teCanPedProrrog1:
        case TpcnTpEvento::teCanPedProrrog2:
            d.idPedidoCancelado = texto(secao, u"idPedidoCancelado"_s);
            break;
        case TpcnTpEvento::teComprEntregaNFe:
            d.tpAutor = pcnConversaoNFe::StrToTipoAutor(ok, texto(secao, u"tpAutor"_s, u"1"_s));
            d.dhEntrega = dataHoraDoIni(texto(secao, u"dhEntrega"_s));
            d.nDoc = texto(secao, u"nDoc"_s);
            d.xNome = texto(secao, u"xNome"_s);
            d.latGPS = decimalDoIni(texto(secao, u"latGPS"_s));
            d.longGPS = decimalDoIni(texto(secao, u"longGPS"_s));
            d.hashComprovante = texto(secao, u"hashComprovante"_s);
            d.dhHashComprovante = dataHoraDoIni(texto(secao, u"dhHashComprovante"_s));
            break;
        case TpcnTpEvento::teCancComprEntregaNFe:
            d.tpAutor = pcnConversaoNFe::StrToTipoAutor(ok, texto(secao, u"tpAutor"_s, u"1"_s));
            d.nProtEvento = texto(secao, u"nProtEvento"_s);
            break;
        case TpcnTpEvento::teAtorInteressadoNFe:
            d.tpAutor = pcnConversaoNFe::StrToTipoAutor(ok, texto(secao, u"tpAutor"_s, u"1"_s));
            d.tpAutorizacao =
                ini.ValueExists(secao, u"tpAutorizacao"_s)
                    ? pcnConversaoNFe::StrToAutorizacao(ok, texto(secao, u"tpAutorizacao"_s))
                    : TAutorizacao::taNaoInformar;
            for (int m = 1;; ++m) {
                const QString sAut = u"autXML"_s + QString::number(m).rightJustified(2, u'0');
                const QString documento = texto(sAut, u"CNPJCPF"_s);
                if (!temDigito(documento))
                    break;
                d.autXML.New().CNPJCPF = SoNumero(documento);
            }
            break;
        case TpcnTpEvento::teInsucessoEntregaNFe:
            d.cOrgaoAutor = ini.ReadInteger(secao, u"cOrgaoAutor"_s, 92);
            d.dhTentativaEntrega = dataHoraDoIni(texto(secao, u"dhTentativaEntrega"_s));
            d.nTentativa = ini.ReadInteger(secao, u"nTentativa"_s, 1);
            d.tpMotivo = pcnConversaoNFe::StrTotpMotivo(ok, texto(secao, u"tpMotivo"_s, u"1"_s));
            d.xJustMotivo = texto(secao, u"xJustMotivo"_s);
            d.latGPS = decimalDoIni(texto(secao, u"latGPS"_s));
            d.longGPS = decimalDoIni(texto(secao, u"longGPS"_s));
            d.hashTentativaEntrega = texto(secao, u"hashTentativaEntrega"_s);
            d.dhHashTentativaEntrega = dataHoraDoIni(texto(secao, u"dhHashTentativaEntrega"_s));
            d.UF = texto(secao, u"UF"_s);
            break;
        case TpcnTpEvento::teCancInsucessoEntregaNFe:
            d.cOrgaoAutor = ini.ReadInteger(secao, u"cOrgaoAutor"_s, 92);
            d.nProtEvento = texto(secao, u"nProtEvento"_s);
            break;
        case TpcnTpEvento::teConcFinanceira:
            for (int m = 1;; ++m) {
                const QString sPag = u"detPag"_s + QString::number(m).rightJustified(3, u'0');
                const QString valor = texto(sPag, u"vPag"_s);
                if (!temDigito(valor))
                    break;
                TdetPagCollectionItem &pag = d.detPag.New();
                pag.indPag =
                    ini.ValueExists(sPag, u"indPag"_s)
                        ? pcnConversaoNFe::StrToIndicadorPagamento(ok, texto(sPag, u"indPag"_s))
                        : TpcnIndicadorPagamento::ipNenhum;
                pag.tPag =
                    pcnConversaoNFe::StrToFormaPagamento(ok, texto(sPag, u"tPag"_s, u"01"_s));
                pag.xPag = texto(sPag, u"xPag"_s);
                pag.vPag = decimalDoIni(valor);
                pag.dPag = dataHoraDoIni(texto(sPag, u"dPag"_s));
                pag.CNPJPag = texto(sPag, u"CNPJPag"_s);
                pag.UFPag = texto(sPag, u"UFPag"_s);
                pag.CNPJIF = texto(sPag, u"CNPJIF"_s);
                pag.tBand = pcnConversaoNFe::StrToBandeiraCartao(ok, texto(sPag, u"tBand"_s));
                pag.cAut = texto(sPag, u"cAut"_s);
                pag.CNPJReceb = texto(sPag, u"CNPJReceb"_s);
                pag.UFReceb = texto(sPag, u"UFReceb"_s);
            }
            break;
        case TpcnTpEvento::teCancConcFinanceira:
            d.nProtEvento = texto(secao, u"nProtEvento"_s);
            break;
        default:
            break;
        }
    }
    return true;
}

bool TEventoNFe::LerXML(const QString &CaminhoArquivo)
{
    TLeitor leitor;
    leitor.CarregarArquivo(CaminhoArquivo);
    return LerXMLFromString(leitor.Arquivo);
}

bool TEventoNFe::LerXMLFromString(const QString &AXML)
{
    pcnRetEnvEventoNFe::TRetEventoNFe leitor;
    leitor.XmlRetorno = AXML;
    const bool lido = leitor.LerXml();

    TInfEventoCollectionItem &item = Evento.New();
    item.XML = AXML;
    TInfEvento &e = item.InfEvento;
    const TInfEvento &o = leitor.InfEvento;
    e.id = o.id;
    e.setCOrgao(o.cOrgao());
    e.tpAmb = o.tpAmb;
    e.CNPJ = o.CNPJ;
    e.chNFe = o.chNFe;
    e.dhEvento = o.dhEvento;
    e.tpEvento = o.tpEvento;
    e.nSeqEvento = o.nSeqEvento;
    e.versaoEvento = o.versaoEvento;
    // the whole detail but its version, which the writer sets
    const QString versao = e.detEvento.versao;
    e.detEvento = o.detEvento;
    e.detEvento.versao = versao;
    e.detEvento.setXCondUso(o.detEvento.xCondUso());
    item.signature.URI = leitor.signature.URI;
    item.signature.DigestValue = leitor.signature.DigestValue;
    item.signature.SignatureValue = leitor.signature.SignatureValue;
    item.signature.X509Certificate = leitor.signature.X509Certificate;

    if (leitor.retEvento.Count() > 0) {
        const TRetInfEvento &r = leitor.retEvento.Items(0).RetInfEvento;
        TRetInfEvento &destino = item.RetInfEvento;
        destino.Id = r.Id;
        destino.tpAmb = r.tpAmb;
        destino.verAplic = r.verAplic;
        destino.cOrgao = r.cOrgao;
        destino.cStat = r.cStat;
        destino.xMotivo = r.xMotivo;
        destino.chNFe = r.chNFe;
        destino.tpEvento = r.tpEvento;
        destino.xEvento = r.xEvento;
        destino.nSeqEvento = r.nSeqEvento;
        destino.cOrgaoAutor = r.cOrgaoAutor;
        destino.CNPJDest = r.CNPJDest;
        destino.emailDest = r.emailDest;
        destino.dhRegEvento = r.dhRegEvento;
        destino.nProt = r.nProt;
        destino.XML = r.XML;
    }
    return lido;
}

} // namespace pcnEnvEventoNFe
