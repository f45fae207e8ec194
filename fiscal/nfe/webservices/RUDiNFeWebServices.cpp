#include "fiscal/nfe/webservices/RUDiNFeWebServices.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "core/xml/pcnLeitor.h"
#include "fiscal/integrator/RUDiIntegrador.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/component/RUDiNFeConfiguracoes.h"
#include "fiscal/nfe/model/pcnProcNFe.h"
#include "fiscal/nfe/services/pcnConsSitNFe.h"
#include "fiscal/nfe/services/pcnConsStatServ.h"
#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"
#include "platform/Relogio.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;
using UClassFuncoes::TFuncoes::SoNumero;

namespace {

const QString nfeNamespace = u"http://www.portalfiscal.inf.br/nfe"_s;
const QString atributoNamespace = u"xmlns=\""_s + nfeNamespace + u'"';

QString semDeclaracao(const QString &pTexto)
{
    const QString texto = pTexto.trimmed();
    if (!texto.startsWith(u"<?xml"_s))
        return texto;
    return texto.mid(texto.indexOf(u"?>"_s) + 2);
}

QString dataHora(const QDateTime &pMomento)
{
    return pMomento.isValid() ? pMomento.toString(u"dd/MM/yyyy HH:mm:ss"_s) : QString();
}

QString linhas(const QStringList &pLinhas)
{
    QString texto;
    for (const QString &linha : pLinhas)
        texto += linha + u"\r\n"_s;
    return texto;
}

TpcnModeloDF modeloDaNota(const TNFe &pNFe)
{
    return pNFe.Ide.modelo == 65 ? TpcnModeloDF::moNFCe : TpcnModeloDF::moNFe;
}

/// The reply as the parser takes it: a service that answers its message as escaped text has it
/// decoded once; any other reply goes as it came, since decoding would break escaped values.
QString respostaParaLeitura(const QString &pRetWS)
{
    return pRetWS.trimmed().startsWith(u"&lt;"_s) ? DecodificaEntidades(pRetWS) : pRetWS;
}

/// Whether the state kept daylight-saving time at that moment: its offset then is one hour
/// more than in the middle of that year, outside every season.
bool emHorarioDeVerao(int pUF, const QDateTime &pMomento)
{
    const QDateTime meioDoAno(QDate(pMomento.date().year(), 7, 1), QTime(12, 0));
    return RUDiDFeUtil::FusoHorarioDaUF(pUF, pMomento)
           != RUDiDFeUtil::FusoHorarioDaUF(pUF, meioDoAno);
}

} // namespace

// --- TNFeWebService ---------------------------------------------------------------------------

TNFeWebService::TNFeWebService(TRUDiNFe &AOwner)
    : TDFeWebService(AOwner)
    , FPConfiguracoesNFe(AOwner.Configuracoes())
    , FPNFeOwner(AOwner)
{
    TNFeWebService::Clear();
}

void TNFeWebService::Clear()
{
    TDFeWebService::Clear();
    FPStatus = TStatusRUDiNFe::stIdle;
}

void TNFeWebService::PrepararServico()
{
    TDFeWebService::PrepararServico();
    OldHeaderElement = HeaderElement;
    if (FPConfiguracoesNFe.Geral().VersaoDF == TpcnVersaoDF::ve400)
        HeaderElement.clear();
    FPNFeOwner.SetStatus(FPStatus);
}

void TNFeWebService::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    double versao = 0;
    FPNFeOwner.LerServicoDeParams(FPLayout, versao, URL, Servico, SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
}

void TNFeWebService::PrepararIntegrador()
{
    TDFeWebService::PrepararIntegrador();
    if (const auto integrador = FPNFeOwner.Integrador.lock())
        integrador->NomeComponente =
            pcnConversaoNFe::ModeloDFToPrefixo(FPConfiguracoesNFe.Geral().ModeloDF()).toUpper();
}

QString TNFeWebService::GerarVersaoDadosSoap()
{
    if (VersaoServico.isEmpty())
        VersaoServico = FPNFeOwner.LerVersaoDeParams(FPLayout);
    return u"<versaoDados>"_s + VersaoServico + u"</versaoDados>"_s;
}

void TNFeWebService::TransmitirEnvelope()
{
    const std::shared_ptr<TRUDiIntegrador> integrador = FPNFeOwner.Integrador.lock();
    // Model 55 always goes straight to the authority; only NFC-e passes through the integrator.
    if (!integrador || FPConfiguracoesNFe.Geral().ModeloDF() != TpcnModeloDF::moNFe) {
        TDFeWebService::TransmitirEnvelope();
        return;
    }
    FPNFeOwner.Integrador.reset();
    try {
        TDFeWebService::TransmitirEnvelope();
    } catch (...) {
        FPNFeOwner.Integrador = integrador;
        throw;
    }
    FPNFeOwner.Integrador = integrador;
}

void TNFeWebService::EncerrarServico()
{
    HeaderElement = OldHeaderElement;
    FPNFeOwner.SetStatus(TStatusRUDiNFe::stIdle);
}

void TNFeWebService::IniciarServico(TStatusRUDiNFe pStatus, TLayOut pLayout,
                                    const QString &pArqEnv, const QString &pArqResp)
{
    FPStatus = pStatus;
    FPLayout = pLayout;
    ArqEnv = pArqEnv;
    ArqResp = pArqResp;
}

TpcnModeloDF TNFeWebService::ModeloDFDaChave(const QString &AChave) const
{
    const QString chave = AChave.trimmed();
    bool ok = false;
    const TpcnModeloDF modelo = pcnConversaoNFe::StrToModeloDF(ok, chave.mid(20, 2));
    return chave.isEmpty() || !ok ? FPConfiguracoesNFe.Geral().ModeloDF() : modelo;
}

TpcnVersaoDF TNFeWebService::VersaoDoLote(TNotasFiscais &pNotas) const
{
    if (pNotas.Count() == 0)
        return FPConfiguracoesNFe.Geral().VersaoDF;
    bool ok = false;
    return pcnConversaoNFe::DblToVersaoDF(ok, pNotas.Items(0).NFe().infNFe.Versao);
}

void TNFeWebService::DefinirURLDoLote(TNotasFiscais &pNotas, TpcnVersaoDF pVersaoDF,
                                      TLayOut pAutorizacao, TLayOut pRecepcao)
{
    const TWebServicesConf &webServices = FPConfiguracoesNFe.WebServices;
    TpcnModeloDF modelo = FPConfiguracoesNFe.Geral().ModeloDF();
    int uf = webServices.UFCodigo;
    if (pNotas.Count() > 0) {
        const TNFe &nfe = pNotas.Items(0).NFe();
        modelo = modeloDaNota(nfe);
        uf = nfe.Ide.cUF;
        if (nfe.Ide.tpAmb != webServices.Ambiente)
            throw ERUDiNFeException(u"Ambiente do XML (tpAmb) é diferente do configurado no "
                                    "Componente (Configuracoes.WebServices.Ambiente)"_s);
    }
    VersaoServico.clear();
    URL.clear();
    FPLayout = TRUDiNFe::EhAutorizacao(pVersaoDF, modelo, uf) ? pAutorizacao : pRecepcao;
    QString textoUF = RUDiDFeUtil::CodigoUFParaUF(uf);
    if (FPConfiguracoesNFe.Geral().FormaEmissao == TpcnTipoEmissao::teSVCAN)
        textoUF = u"SVC-AN"_s;
    else if (FPConfiguracoesNFe.Geral().FormaEmissao == TpcnTipoEmissao::teSVCRS)
        textoUF = u"SVC-RS"_s;
    double versao = pcnConversaoNFe::VersaoDFToDbl(pVersaoDF);
    FPNFeOwner.LerServicoDeParams(pcnConversaoNFe::ModeloDFToPrefixo(modelo), textoUF,
                                  webServices.Ambiente,
                                  pcnConversaoNFe::LayOutToServico(FPLayout), versao, URL,
                                  Servico, SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
}

NotaFiscal *TNFeWebService::NotaDaChave(TNotasFiscais &pNotas, const QString &pChave)
{
    const QString chave = SoNumero(pChave);
    for (int i = 0; i < pNotas.Count(); ++i)
        if (pNotas.Items(i).NumID() == chave)
            return &pNotas.Items(i);
    return nullptr;
}

bool TNFeWebService::DigestConfere(const NotaFiscal &pNota,
                                   const TProtDFeCollectionItem &pProtocolo) const
{
    return !FPConfiguracoesNFe.Geral().ValidarDigest || pProtocolo.digVal.isEmpty()
           || pProtocolo.digVal == pNota.NFe().signature.DigestValue;
}

void TNFeWebService::AplicarProtocolo(NotaFiscal &pNota, const TProtDFeCollectionItem &pProtocolo)
{
    TProcNFe &proc = pNota.NFe().procNFe;
    proc.tpAmb = pProtocolo.tpAmb;
    proc.verAplic = pProtocolo.verAplic;
    proc.chNFe = pProtocolo.chDFe;
    proc.dhRecbto = pProtocolo.dhRecbto;
    proc.nProt = pProtocolo.nProt;
    proc.digVal = pProtocolo.digVal;
    proc.cStat = pProtocolo.cStat;
    proc.xMotivo = pProtocolo.xMotivo;
    proc.cMsg = pProtocolo.cMSg;
    proc.xMsg = pProtocolo.xMsg;
    proc.XML_prot = pProtocolo.XMLprotDFe;
    if (!TRUDiNFe::CstatProcessado(pProtocolo.cStat))
        return;

    TProcNFe autorizada;
    autorizada.XML_NFe = semDeclaracao(pNota.XMLAssinado());
    autorizada.XML_prot = pProtocolo.XMLprotDFe;
    autorizada.Versao = VersaoServico;
    CopiarOpcoesGerador(autorizada.Gerador.Opcoes);
    autorizada.GerarXML();
    pNota.SetXMLOriginal(autorizada.Gerador.ArquivoFormatoXML);

    const TArquivosConfNFe &arquivos = FPConfiguracoesNFe.Arquivos();
    if (!arquivos.Salvar || (arquivos.SalvarApenasNFeProcessadas && !pNota.Processada()))
        return;
    QString escrito;
    if (!pNota.NomeArq.isEmpty() && QFile::exists(pNota.NomeArq)) {
        FPNFeOwner.Gravar(pNota.NomeArq, pNota.XMLOriginal());
        escrito = pNota.NomeArq;
    }
    if (pNota.CalcularNomeArquivoCompleto() != escrito)
        pNota.GravarXML();
}

void TNFeWebService::DefinirIntegradorDoLote(const QString &pMetodo)
{
    if (const auto integrador = FPNFeOwner.Integrador.lock())
        integrador->SetNomeMetodo(pMetodo, FPConfiguracoesNFe.WebServices.Ambiente
                                               == TpcnTipoAmbiente::taHomologacao);
}

// --- TNFeStatusServico ------------------------------------------------------------------------

TNFeStatusServico::TNFeStatusServico(TRUDiNFe &AOwner)
    : TNFeWebService(AOwner)
{
    TNFeStatusServico::Clear();
}

void TNFeStatusServico::Clear()
{
    TNFeWebService::Clear();
    IniciarServico(TStatusRUDiNFe::stNFeStatusServico, TLayOut::LayNfeStatusServico, u"ped-sta"_s,
                   u"sta"_s);
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    xObs.clear();
    cStat = 0;
    TMed = 0;
    dhRecbto = {};
    dhRetorno = {};
    tpAmb = FPConfiguracoesNFe.WebServices.Ambiente;
    cUF = FPConfiguracoesNFe.WebServices.UFCodigo;
}

void TNFeStatusServico::DefinirServicoEAction()
{
    const TGeralConfNFe &geral = FPConfiguracoesNFe.Geral();
    if (geral.VersaoDF == TpcnVersaoDF::ve400) {
        if (Servico.isEmpty())
            Servico = PrefixoWsdl() + u"NFeStatusServico4"_s;
        if (SoapAction.isEmpty())
            SoapAction = Servico + u"/nfeStatusServicoNF"_s;
    } else if (FPConfiguracoesNFe.WebServices.UFCodigo == 29
               && geral.ModeloDF() == TpcnModeloDF::moNFe && geral.VersaoDF == TpcnVersaoDF::ve310
               && geral.FormaEmissao == TpcnTipoEmissao::teNormal) {
        Servico = PrefixoWsdl() + u"NfeStatusServico"_s;
        SoapAction = Servico + u"/NfeStatusServicoNF"_s;
    } else {
        Servico = PrefixoWsdl() + u"NfeStatusServico2"_s;
        SoapAction = Servico;
    }
}

void TNFeStatusServico::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    DefinirParametroIntegrador(u"versaoDados"_s,
                               pcnConversaoNFe::VersaoDFToStr(FPConfiguracoesNFe.Geral().VersaoDF));
    DefinirIntegradorDoLote(u"NfeStatusServico2Soap12"_s);
}

void TNFeStatusServico::DefinirDadosMsg()
{
    TConsStatServ consulta(VersaoServico, atributoNamespace, {}, true);
    consulta.tpAmb = FPConfiguracoesNFe.WebServices.Ambiente;
    consulta.cUF = FPConfiguracoesNFe.WebServices.UFCodigo;
    DadosMsg = consulta.GerarXML();
}

bool TNFeStatusServico::TratarResposta()
{
    RetWS = PrimeiroConteudo({u"nfeStatusServicoNF2Result", u"NfeStatusServicoNFResult",
                              u"nfeResultMsg"});
    ExigirResposta();
    TRetConsStatServ resposta({});
    resposta.XmlRetorno = respostaParaLeitura(RetWS);
    resposta.LerXml();
    versao = resposta.versao;
    tpAmb = resposta.tpAmb;
    verAplic = resposta.verAplic;
    cStat = resposta.cStat;
    xMotivo = resposta.xMotivo;
    cUF = resposta.cUF;

    // The shared authority of RS has answered in standard time while the state kept summer
    // time: its receipt time then runs an hour ahead.
    dhRecbto = resposta.dhRecbto;
    const QDateTime agora = Relogio::agora();
    const QDateTime agoraRelogio(agora.date(), agora.time());
    const QDateTime recebido(resposta.dhRecbto.date(), resposta.dhRecbto.time());
    if (resposta.dhRecbto.isValid()
        && URL.contains(FPConfiguracoesNFe.WebServices.HostSVRS, Qt::CaseInsensitive)
        && std::abs(recebido.secsTo(agoraRelogio)) / 60 > 50
        && !emHorarioDeVerao(resposta.cUF, recebido))
        dhRecbto = resposta.dhRecbto.addSecs(-3600);

    TMed = resposta.tMed;
    dhRetorno = resposta.dhRetorno;
    xObs = resposta.xObs;
    Msg = xMotivo + u"\r\n"_s + xObs;
    if (FPConfiguracoesNFe.WebServices.AjustaAguardaConsultaRet)
        FPConfiguracoesNFe.WebServices.AguardarConsultaRet = TMed * 1000;
    return cStat == 107;
}

QString TNFeStatusServico::TextoResumoResposta() const
{
    return linhas({u"Versão Layout: %1 "_s.arg(versao),
                   u"Ambiente: %1"_s.arg(pcnConversao::TipoAmbienteToStr(tpAmb)),
                   u"Versão Aplicativo: %1 "_s.arg(verAplic),
                   u"Status Código: %1"_s.arg(cStat), u"Status Descrição: %1"_s.arg(xMotivo),
                   u"UF: %1"_s.arg(RUDiDFeUtil::CodigoUFParaUF(cUF)),
                   u"Recebimento: %1"_s.arg(dataHora(dhRecbto)),
                   u"Tempo Médio: %1"_s.arg(TMed), u"Retorno: %1"_s.arg(dataHora(dhRetorno)),
                   u"Observação: %1"_s.arg(xObs)});
}

QString TNFeStatusServico::TextoErroServico(const std::exception &) const
{
    return u"WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente."_s;
}

// --- TNFeRecepcao -----------------------------------------------------------------------------

TNFeRecepcao::TNFeRecepcao(TRUDiNFe &AOwner, TNotasFiscais &ANotasFiscais)
    : TNFeWebService(AOwner)
    , FNotasFiscais(ANotasFiscais)
{
    TNFeRecepcao::Clear();
}

TNFeRecepcao::~TNFeRecepcao() = default;

void TNFeRecepcao::Clear()
{
    TNFeWebService::Clear();
    IniciarServico(TStatusRUDiNFe::stNFeRecepcao, TLayOut::LayNfeRecepcao, u"env-lot"_s,
                   u"rec"_s);
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    FRecibo.clear();
    Protocolo.clear();
    cStat = 0;
    TMed = 0;
    dhRecbto = {};
    TpAmb = FPConfiguracoesNFe.WebServices.Ambiente;
    cUF = FPConfiguracoesNFe.WebServices.UFCodigo;
    FNFeRetornoSincrono = std::make_unique<pcnConsSitNFe::TRetConsSitNFe>(VersaoServico);
    FNFeRetorno = std::make_unique<TretEnvDFe>();
}

void TNFeRecepcao::PrepararServico()
{
    const int quantidade = FNotasFiscais.Count();
    if (FPConfiguracoesNFe.Geral().ModeloDF() == TpcnModeloDF::moNFCe) {
        Sincrono = true;
        if (quantidade > 1)
            LevantarErro(u"ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. "
                         "Quantidade atual: "_s
                         + QString::number(quantidade));
    } else if (quantidade > 50) {
        LevantarErro(u"ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. "
                     "Quantidade atual: "_s
                     + QString::number(quantidade));
    }
    FVersaoDF = VersaoDoLote(FNotasFiscais);
    TNFeWebService::PrepararServico();
    HeaderElement = FVersaoDF < TpcnVersaoDF::ve400 ? OldHeaderElement : QString();
}

void TNFeRecepcao::DefinirURL()
{
    DefinirURLDoLote(FNotasFiscais, FVersaoDF, TLayOut::LayNfeAutorizacao,
                     TLayOut::LayNfeRecepcao);
    TpAmb = FPConfiguracoesNFe.WebServices.Ambiente;
}

void TNFeRecepcao::DefinirServicoEAction()
{
    const bool versao4 = FVersaoDF == TpcnVersaoDF::ve400;
    if (FPLayout != TLayOut::LayNfeAutorizacao) {
        Servico = PrefixoWsdl() + u"NfeRecepcao2"_s;
        SoapAction = Servico;
    } else if (!versao4) {
        Servico = PrefixoWsdl() + u"NfeAutorizacao"_s;
        SoapAction = Servico;
    } else {
        if (Servico.isEmpty())
            Servico = PrefixoWsdl() + u"NFeAutorizacao4"_s;
        if (SoapAction.isEmpty())
            SoapAction = Servico + u"/nfeAutorizacaoLote"_s;
    }
    if (Zipado) {
        SoapAction += versao4 ? u"ZIP"_s : u"LoteZip"_s;
        BodyElement = u"nfeDadosMsgZip"_s;
    } else {
        BodyElement = u"nfeDadosMsg"_s;
    }
}

void TNFeRecepcao::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    if (FPNFeOwner.Integrador.expired() || FNotasFiscais.Count() == 0)
        return;
    const TNFe &nfe = FNotasFiscais.Items(0).NFe();
    DefinirParametroIntegrador(u"versaoDados"_s, QString::number(nfe.infNFe.Versao, 'f', 2));
    DefinirParametroIntegrador(u"NumeroNFCe"_s, SoNumero(nfe.infNFe.ID));
    DefinirParametroIntegrador(u"DataHoraNFCeGerado"_s,
                               nfe.Ide.dEmi.toString(u"yyyyMMddHHmmss"_s));
    DefinirParametroIntegrador(u"ValorNFCe"_s,
                               QString::number(nfe.Total.ICMSTot.vNF.paraDouble(), 'f', 2));
    DefinirIntegradorDoLote(u"NfeAutorizacaoLote12"_s);
}

void TNFeRecepcao::DefinirDadosMsg()
{
    QString indSinc;
    if (FPLayout == TLayOut::LayNfeAutorizacao
        || FPConfiguracoesNFe.Geral().ModeloDF() == TpcnModeloDF::moNFCe
        || FVersaoDF >= TpcnVersaoDF::ve310)
        indSinc = u"<indSinc>"_s + (Sincrono ? u"1"_s : u"0"_s) + u"</indSinc>"_s;

    QString notas;
    for (int i = 0; i < FNotasFiscais.Count(); ++i) {
        const QString assinado = FNotasFiscais.Items(i).XMLAssinado();
        const qsizetype inicio = assinado.indexOf(u"<NFe"_s);
        const qsizetype fim = assinado.indexOf(u"</NFe>"_s);
        if (inicio >= 0 && fim > inicio)
            notas += u"<NFe"_s + assinado.mid(inicio + 4, fim - inicio - 4) + u"</NFe>"_s;
    }
    DadosMsg = u"<enviNFe "_s + atributoNamespace + u" versao=\""_s + VersaoServico
               + u"\"><idLote>"_s + FLote + u"</idLote>"_s + indSinc + notas + u"</enviNFe>"_s;
    if (Zipado)
        DadosMsg = RUDiDFeUtil::CodificarBase64(RUDiDFeUtil::CompactarGZip(
            (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s + DadosMsg).toUtf8()));
    if (DadosMsg.size() > 512000)
        LevantarErro(u"Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: "_s
                     + QString::number(DadosMsg.size() / 1024) + u" Kbytes"_s);
    FRecibo.clear();
}

bool TNFeRecepcao::leituraAssincrona() const
{
    return !Sincrono
           || (FPConfiguracoesNFe.Geral().ModeloDF() != TpcnModeloDF::moNFCe
               && FVersaoDF < TpcnVersaoDF::ve310);
}

bool TNFeRecepcao::TratarResposta()
{
    RetWS = PrimeiroConteudo({u"nfeAutorizacaoLoteResult", u"nfeAutorizacaoResult",
                              u"nfeAutorizacaoLoteZipResult", u"nfeResultMsg",
                              u"nfeResultMsgZip", u"nfeRecepcaoLote2Result"});
    ExigirResposta();
    if (!leituraAssincrona())
        return tratarRespostaSincrona();
    FNFeRetorno->XmlRetorno = respostaParaLeitura(RetWS);
    FNFeRetorno->LerXml();
    versao = FNFeRetorno->versao;
    TpAmb = FNFeRetorno->tpAmb;
    verAplic = FNFeRetorno->verAplic;
    cStat = FNFeRetorno->cStat;
    xMotivo = FNFeRetorno->xMotivo;
    cUF = FNFeRetorno->cUF;
    dhRecbto = FNFeRetorno->infRec.dhRecbto;
    TMed = FNFeRetorno->infRec.tMed;
    Msg = xMotivo;
    FRecibo = FNFeRetorno->infRec.nRec;
    return cStat == 103;
}

bool TNFeRecepcao::tratarRespostaSincrona()
{
    QString texto = respostaParaLeitura(RetWS);
    static const QRegularExpression envio(u"retEnviNFe"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression recibo(u"retConsReciNFe"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    if (texto.contains(envio))
        texto.replace(envio, u"retConsSitNFe"_s);
    else if (texto.contains(recibo))
        texto.replace(recibo, u"retConsSitNFe"_s);
    pcnConsSitNFe::TRetConsSitNFe &resposta = *FNFeRetornoSincrono;
    resposta.XmlRetorno = texto;
    resposta.LerXml();

    versao = resposta.versao;
    TpAmb = resposta.tpAmb;
    verAplic = resposta.verAplic;
    dhRecbto = resposta.dhRecbto;
    FRecibo = resposta.nRec;
    // A reply that carries a receipt is saved under it as the receipt query's would be.
    ArqResp = Recibo().isEmpty() ? u"pro-lot"_s : u"pro-rec"_s;
    cUF = resposta.cUF;
    const pcnProcDFe::TProcDFe &protocolo = resposta.protNFe;
    cStat = protocolo.cStat > 0 ? protocolo.cStat : resposta.cStat;
    xMotivo = protocolo.xMotivo.isEmpty() ? resposta.xMotivo : protocolo.xMotivo;
    Msg = xMotivo;
    if (resposta.cStat != 104 || !TRUDiNFe::CstatProcessado(protocolo.cStat))
        return false;
    Protocolo = protocolo.nProt;

    NotaFiscal *nota = NotaDaChave(FNotasFiscais, protocolo.chDFe);
    if (!nota)
        return true;
    TProtDFeCollectionItem item;
    item.tpAmb = resposta.tpAmb;
    item.verAplic = resposta.verAplic;
    item.chDFe = protocolo.chDFe;
    item.dhRecbto = protocolo.dhRecbto;
    item.nProt = protocolo.nProt;
    item.digVal = protocolo.digVal;
    item.cStat = protocolo.cStat;
    item.xMotivo = protocolo.xMotivo;
    item.cMSg = protocolo.cMsg;
    item.xMsg = protocolo.xMsg;
    item.XMLprotDFe = resposta.XMLprotNFe;
    if (!DigestConfere(*nota, item))
        throw ERUDiNFeException(u"DigestValue do documento "_s + nota->NumID()
                                + u" não confere."_s);
    AplicarProtocolo(*nota, item);
    return true;
}

QString TNFeRecepcao::TextoResumoResposta() const
{
    const QString ambiente = pcnConversao::TipoAmbienteToStr(TpAmb);
    const QString uf = RUDiDFeUtil::CodigoUFParaUF(cUF);
    if (!leituraAssincrona())
        return linhas({u"Versão Layout: %1 "_s.arg(versao), u"Ambiente: %1 "_s.arg(ambiente),
                       u"Versão Aplicativo: %1 "_s.arg(verAplic),
                       u"Status Código: %1 "_s.arg(FNFeRetornoSincrono->protNFe.cStat),
                       u"Status Descrição: %1 "_s.arg(FNFeRetornoSincrono->protNFe.xMotivo),
                       u"UF: %1 "_s.arg(uf), u"dhRecbto: %1 "_s.arg(dataHora(dhRecbto)),
                       u"chNFe: %1 "_s.arg(FNFeRetornoSincrono->chNfe)});
    return linhas({u"Versão Layout: %1 "_s.arg(versao), u"Ambiente: %1 "_s.arg(ambiente),
                   u"Versão Aplicativo: %1 "_s.arg(verAplic),
                   u"Status Código: %1 "_s.arg(cStat), u"Status Descrição: %1 "_s.arg(xMotivo),
                   u"UF: %1 "_s.arg(uf), u"Recibo: %1 "_s.arg(FNFeRetorno->infRec.nRec),
                   u"Recebimento: %1 "_s.arg(dataHora(FNFeRetorno->infRec.dhRecbto)),
                   u"Tempo Médio: %1 "_s.arg(FNFeRetorno->infRec.tMed)});
}

QString TNFeRecepcao::PrefixoArquivo() const
{
    return leituraAssincrona() || Recibo().isEmpty() ? Lote() : Recibo();
}

// --- the receipt queries ----------------------------------------------------------------------

TNFeConsultaReciboBase::TNFeConsultaReciboBase(TRUDiNFe &AOwner, TNotasFiscais &ANotasFiscais)
    : TNFeWebService(AOwner)
    , FNotasFiscais(ANotasFiscais)
    , FNFeRetorno(std::make_unique<TRetConsReciDFe>(u"NFe"_s))
{}

void TNFeConsultaReciboBase::ClearRespostas(TStatusRUDiNFe pStatus)
{
    IniciarServico(pStatus, TLayOut::LayNfeRetRecepcao, u"ped-rec"_s, u"pro-rec"_s);
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    xMsg.clear();
    cStat = 0;
    cMsg = 0;
    TpAmb = FPConfiguracoesNFe.WebServices.Ambiente;
    cUF = FPConfiguracoesNFe.WebServices.UFCodigo;
    FNFeRetorno = std::make_unique<TRetConsReciDFe>(u"NFe"_s);
}

void TNFeConsultaReciboBase::PrepararServico()
{
    FVersaoDF = VersaoDoLote(FNotasFiscais);
    TNFeWebService::PrepararServico();
    HeaderElement = FVersaoDF < TpcnVersaoDF::ve400 ? OldHeaderElement : QString();
}

void TNFeConsultaReciboBase::DefinirURL()
{
    DefinirURLDoLote(FNotasFiscais, FVersaoDF, TLayOut::LayNfeRetAutorizacao,
                     TLayOut::LayNfeRetRecepcao);
}

void TNFeConsultaReciboBase::DefinirServicoEAction()
{
    if (FPLayout != TLayOut::LayNfeRetAutorizacao) {
        Servico = PrefixoWsdl() + u"NfeRetRecepcao2"_s;
        SoapAction = Servico;
    } else if (FVersaoDF < TpcnVersaoDF::ve400) {
        Servico = PrefixoWsdl() + u"NfeRetAutorizacao"_s;
        SoapAction = Servico;
    } else {
        if (Servico.isEmpty())
            Servico = PrefixoWsdl() + u"NFeRetAutorizacao4"_s;
        if (SoapAction.isEmpty())
            SoapAction = Servico + u"/nfeRetAutorizacaoLote"_s;
    }
}

void TNFeConsultaReciboBase::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    DefinirParametroIntegrador(u"versaoDados"_s,
                               pcnConversaoNFe::VersaoDFToStr(FPConfiguracoesNFe.Geral().VersaoDF));
    DefinirIntegradorDoLote(u"NfeRetAutorizacaoLote12"_s);
}

void TNFeConsultaReciboBase::DefinirDadosMsg()
{
    TConsReciDFe consulta(VersaoServico, atributoNamespace, u"NFe"_s);
    consulta.tpAmb = TpAmb;
    consulta.nRec = ReciboConsultado();
    CopiarOpcoesGerador(consulta.Gerador.Opcoes);
    consulta.GerarXML();
    DadosMsg = consulta.Gerador.ArquivoFormatoXML;
}

void TNFeConsultaReciboBase::LerResposta()
{
    RetWS = PrimeiroConteudo({u"nfeRetAutorizacaoResult", u"nfeRetAutorizacaoLoteResult",
                              u"nfeResultMsg", u"nfeRetRecepcao2Result"});
    ExigirResposta();
    FNFeRetorno->Leitor.Arquivo = respostaParaLeitura(RetWS);
    FNFeRetorno->LerXML();
    versao = FNFeRetorno->versao;
    TpAmb = FNFeRetorno->tpAmb;
    verAplic = FNFeRetorno->verAplic;
    cStat = FNFeRetorno->cStat;
    cUF = FNFeRetorno->cUF;
    xMotivo = FNFeRetorno->xMotivo;
    cMsg = FNFeRetorno->cMsg;
    xMsg = FNFeRetorno->xMsg;
    Msg = xMotivo;
}

QString TNFeConsultaReciboBase::TextoResumo(int pLinhas) const
{
    const TRetConsReciDFe &r = *FNFeRetorno;
    const QStringList todas{u"Versão Layout: %1 "_s.arg(r.versao),
                            u"Ambiente: %1 "_s.arg(pcnConversao::TipoAmbienteToStr(r.tpAmb)),
                            u"Versão Aplicativo: %1 "_s.arg(r.verAplic),
                            u"Recibo: %1 "_s.arg(r.nRec),
                            u"Status Código: %1 "_s.arg(r.cStat),
                            u"Status Descrição: %1 "_s.arg(r.xMotivo),
                            u"UF: %1 "_s.arg(RUDiDFeUtil::CodigoUFParaUF(r.cUF)),
                            u"cMsg: %1 "_s.arg(r.cMsg),
                            u"xMsg: %1 "_s.arg(r.xMsg)};
    return linhas(todas.mid(0, pLinhas));
}

TNFeRetRecepcao::TNFeRetRecepcao(TRUDiNFe &AOwner, TNotasFiscais &ANotasFiscais)
    : TNFeConsultaReciboBase(AOwner, ANotasFiscais)
    , Pausa([](int pMilissegundos) { QThread::msleep(ulong(std::max(0, pMilissegundos))); })
{
    TNFeRetRecepcao::Clear();
}

void TNFeRetRecepcao::Clear()
{
    TNFeWebService::Clear();
    Protocolo.clear();
    ChaveNFe.clear();
    // The protocols of the previous query leave the notes they were stored into.
    for (const TProtDFeCollectionItem &protocolo : FNFeRetorno->ProtDFe) {
        NotaFiscal *nota = NotaDaChave(FNotasFiscais, protocolo.chDFe);
        if (!nota)
            continue;
        TProcNFe &proc = nota->NFe().procNFe;
        proc.verAplic.clear();
        proc.chNFe.clear();
        proc.nProt.clear();
        proc.digVal.clear();
        proc.xMotivo.clear();
        proc.xMsg.clear();
        proc.dhRecbto = {};
        proc.cStat = 0;
        proc.cMsg = 0;
    }
    ClearRespostas(TStatusRUDiNFe::stNFeRetRecepcao);
}

bool TNFeRetRecepcao::Executar()
{
    const TWebServicesConf &webServices = FPConfiguracoesNFe.WebServices;
    FPNFeOwner.SetStatus(TStatusRUDiNFe::stNFeRetRecepcao);
    try {
        Pausa(webServices.AguardarConsultaRet);
        const int intervalo = std::max(1000, webServices.IntervaloTentativas());
        int tentativa = 0;
        bool emProcessamento = TDFeWebService::Executar();
        while (emProcessamento && tentativa < webServices.Tentativas()) {
            ++tentativa;
            Pausa(intervalo);
            emProcessamento = TDFeWebService::Executar();
        }
    } catch (...) {
        FPNFeOwner.SetStatus(TStatusRUDiNFe::stIdle);
        throw;
    }
    FPNFeOwner.SetStatus(TStatusRUDiNFe::stIdle);
    return cStat == 104 ? AplicarProtocolos() : false;
}

bool TNFeRetRecepcao::AplicarProtocolos()
{
    const TProtDFeCollection &protocolos = FNFeRetorno->ProtDFe;
    if (protocolos.Count() > 0) {
        xMotivo = protocolos.Items(0).xMotivo;
        Msg = xMotivo;
    }
    // A note whose digest disagrees keeps nothing, but the notes after it still take theirs.
    QStringList divergentes;
    for (const TProtDFeCollectionItem &protocolo : protocolos) {
        NotaFiscal *nota = NotaDaChave(FNotasFiscais, protocolo.chDFe);
        if (!nota)
            continue;
        if (!DigestConfere(*nota, protocolo)) {
            divergentes.append(u"DigestValue do documento "_s + nota->NumID()
                               + u" não confere."_s);
            continue;
        }
        AplicarProtocolo(*nota, protocolo);
    }

    bool algumaConfirmada = false;
    QString naoConfirmadas;
    for (int i = 0; i < FNotasFiscais.Count(); ++i) {
        const NotaFiscal &nota = FNotasFiscais.Items(i);
        if (nota.Confirmada()) {
            algumaConfirmada = true;
            continue;
        }
        naoConfirmadas += QString::number(nota.NFe().Ide.nNF) + u"->"_s
                          + QString::number(nota.cStat()) + u'-' + nota.Msg() + u"\r\n"_s;
    }
    if (!naoConfirmadas.isEmpty())
        Msg = u"Nota(s) não confirmadas:\r\n"_s + naoConfirmadas;
    if (protocolos.Count() > 0) {
        ChaveNFe = protocolos.Items(0).chDFe;
        Protocolo = protocolos.Items(0).nProt;
        cStat = protocolos.Items(0).cStat;
    }
    if (!divergentes.isEmpty())
        throw ERUDiNFeException(divergentes.join(u"\r\n"_s));
    return algumaConfirmada;
}

bool TNFeRetRecepcao::TratarResposta()
{
    LerResposta();
    return cStat == 105;
}

void TNFeRetRecepcao::EncerrarServico()
{
    HeaderElement = OldHeaderElement;
}

QString TNFeRetRecepcao::TextoResumoResposta() const
{
    return TextoResumo(9);
}

QString TNFeRetRecepcao::PrefixoArquivo() const
{
    return Recibo();
}

TNFeRecibo::TNFeRecibo(TRUDiNFe &AOwner, TNotasFiscais &ANotasFiscais)
    : TNFeConsultaReciboBase(AOwner, ANotasFiscais)
{
    TNFeRecibo::Clear();
}

void TNFeRecibo::Clear()
{
    TNFeWebService::Clear();
    ClearRespostas(TStatusRUDiNFe::stNFeRecibo);
}

bool TNFeRecibo::TratarResposta()
{
    LerResposta();
    return cStat == 104;
}

QString TNFeRecibo::TextoResumoResposta() const
{
    return TextoResumo(7);
}

// --- TWebServices -----------------------------------------------------------------------------

TWebServices::TWebServices(TRUDiNFe &AOwner)
    : m_componente(AOwner)
    , m_statusServico(std::make_unique<TNFeStatusServico>(AOwner))
    , m_enviar(std::make_unique<TNFeRecepcao>(AOwner, AOwner.NotasFiscais()))
    , m_retorno(std::make_unique<TNFeRetRecepcao>(AOwner, AOwner.NotasFiscais()))
    , m_recibo(std::make_unique<TNFeRecibo>(AOwner, AOwner.NotasFiscais()))
{}

TWebServices::~TWebServices() = default;

bool TWebServices::Envia(const QString &ALote, bool ASincrono, bool AZipado)
{
    m_enviar->Clear();
    m_retorno->Clear();
    m_enviar->SetLote(ALote);
    m_enviar->Sincrono = ASincrono;
    m_enviar->Zipado = AZipado;
    if (!m_enviar->Executar())
        m_componente.GerarException(m_enviar->Msg);
    // The service forces the synchronous mode of NFC-e: a direct answer needs no receipt query.
    if (m_enviar->Sincrono && (m_enviar->Recibo().isEmpty() || m_enviar->cStat != 103))
        return true;
    m_retorno->SetRecibo(m_enviar->Recibo());
    if (!m_retorno->Executar())
        m_componente.GerarException(m_retorno->Msg);
    return true;
}

bool TWebServices::Envia(qint64 ALote, bool ASincrono, bool AZipado)
{
    return Envia(QString::number(ALote), ASincrono, AZipado);
}
