#include "fiscal/nfe/webservices/RUDiNFeWebServices.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "core/xml/pcnLeitor.h"
#include "fiscal/integrator/RUDiIntegrador.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/component/RUDiNFeConfiguracoes.h"
#include "fiscal/nfe/model/pcnProcNFe.h"
#include "fiscal/nfe/services/pcnConsSitNFe.h"
#include "fiscal/nfe/services/pcnConsStatServ.h"
#include "fiscal/nfe/services/pcnDistDFeInt.h"
#include "fiscal/nfe/services/pcnInutNFe.h"
#include "fiscal/nfe/services/pcnRetInutNFe.h"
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

QString semDeclaracaoRUDiNFeWebServices(const QString &pTexto)
{
    const QString texto = pTexto.trimmed();
    if (!texto.startsWith(u"<?xml"_s))
        return texto;
    return texto.mid(texto.indexOf(u"?>"_s) + 2);
}

QString dataHoraRUDiNFeWebServices(const QDateTime &pMomento)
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
    autorizada.XML_NFe = semDeclaracaoRUDiNFeWebServices(pNota.XMLAssinado());
    autorizada.XML_prot = pProtocolo.XMLprotDFe;
    autorizada.Versao = VersaoServico;
    CopiarOpcoesGerador(autorizada.Gerador.Opcoes);
    autorizada.GerarXML();
    pNota.SetXMLOriginal(autorizada.Gerador.ArquivoFormatoXML);

    const TArquivosConfNFe &arquivos = FPConfiguracoesNFe.Arquivos();
    if (!arquivos.Salvar || (arquivos.SalvarApenasNFeProcessadas && !pNota.Processada()))
        return;
    GravarNota(pNota);
}

void TNFeWebService::GravarNota(NotaFiscal &pNota)
{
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
                   u"Versão Aplicativo: %1 "_s.arg(verAplic), u"Status Código: %1"_s.arg(cStat),
                   u"Status Descrição: %1"_s.arg(xMotivo),
                   u"UF: %1"_s.arg(RUDiDFeUtil::CodigoUFParaUF(cUF)),
                   u"Recebimento: %1"_s.arg(dataHoraRUDiNFeWebServices(dhRecbto)),
                   u"Tempo Médio: %1"_s.arg(TMed),
                   u"Retorno: %1"_s.arg(dataHoraRUDiNFeWebServices(dhRetorno)),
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
                       u"UF: %1 "_s.arg(uf),
                       u"dhRecbto: %1 "_s.arg(dataHoraRUDiNFeWebServices(dhRecbto)),
                       u"chNFe: %1 "_s.arg(FNFeRetornoSincrono->chNfe)});
    return linhas(
        {u"Versão Layout: %1 "_s.arg(versao), u"Ambiente: %1 "_s.arg(ambiente),
         u"Versão Aplicativo: %1 "_s.arg(verAplic), u"Status Código: %1 "_s.arg(cStat),
         u"Status Descrição: %1 "_s.arg(xMotivo), u"UF: %1 "_s.arg(uf),
         u"Recibo: %1 "_s.arg(FNFeRetorno->infRec.nRec),
         u"Recebimento: %1 "_s.arg(dataHoraRUDiNFeWebServices(FNFeRetorno->infRec.dhRecbto)),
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

// --- TNFeEnvioWebService ---------------------------------------------------------------------

TNFeEnvioWebService::TNFeEnvioWebService(TRUDiNFe &AOwner)
    : TNFeWebService(AOwner)
{
    TNFeEnvioWebService::Clear();
}

void TNFeEnvioWebService::Clear()
{
    TNFeWebService::Clear();
    // Nothing of a caller's message is saved under a name of its own.
    IniciarServico(TStatusRUDiNFe::stEnvioWebService, TLayOut::LayNfeStatusServico, {}, {});
    FVersao.clear();
}

void TNFeEnvioWebService::DefinirURL()
{
    URL = URLEnvio;
}

void TNFeEnvioWebService::DefinirServicoEAction()
{
    SoapAction = SoapActionEnvio;
    Servico = SoapAction;
}

void TNFeEnvioWebService::DefinirDadosMsg()
{
    // Only the root element's start tag: a versao of an inner element is not the message's.
    static const QRegularExpression raiz(u"<[A-Za-z_][^>]*>"_s);
    TLeitor leitor;
    leitor.Grupo = raiz.match(XMLEnvio).captured(0);
    FVersao = leitor.rAtributo(u"versao="_s);
    DadosMsg = XMLEnvio;
}

QString TNFeEnvioWebService::GerarVersaoDadosSoap()
{
    return u"<versaoDados>"_s + FVersao + u"</versaoDados>"_s;
}

bool TNFeEnvioWebService::TratarResposta()
{
    RetWS = PrimeiroConteudo({u"Body"});
    ExigirResposta();
    return true;
}

QString TNFeEnvioWebService::TextoErroServico(const std::exception &) const
{
    return u"WebService: "_s + Servico + u"\r\n- Inativo ou Inoperante tente novamente."_s;
}

// --- TWebServices -----------------------------------------------------------------------------

TWebServices::TWebServices(TRUDiNFe &AOwner)
    : m_componente(AOwner)
    , m_statusServico(std::make_unique<TNFeStatusServico>(AOwner))
    , m_enviar(std::make_unique<TNFeRecepcao>(AOwner, AOwner.NotasFiscais()))
    , m_retorno(std::make_unique<TNFeRetRecepcao>(AOwner, AOwner.NotasFiscais()))
    , m_recibo(std::make_unique<TNFeRecibo>(AOwner, AOwner.NotasFiscais()))
    , m_consulta(std::make_unique<TNFeConsulta>(AOwner, AOwner.NotasFiscais()))
    , m_inutilizacao(std::make_unique<TNFeInutilizacao>(AOwner))
    , m_consultaCadastro(std::make_unique<TNFeConsultaCadastro>(AOwner))
    , m_envEvento(std::make_unique<TNFeEnvEvento>(AOwner, AOwner.EventoNFe()))
    , m_administrarCSCNFCe(std::make_unique<TAdministrarCSCNFCe>(AOwner))
    , m_distribuicaoDFe(std::make_unique<TDistribuicaoDFe>(AOwner))
    , m_envioWebService(std::make_unique<TNFeEnvioWebService>(AOwner))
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

void TWebServices::Inutiliza(const QString &ACNPJ, const QString &AJustificativa, int Ano,
                             int Modelo, int Serie, int NumeroInicial, int NumeroFinal)
{
    const QString digitos = SoNumero(ACNPJ);
    if (!RUDiDFeUtil::CNPJouCPFValido(digitos))
        throw ERUDiNFeException(u"CNPJ: "_s + digitos + u", inválido."_s);
    TNFeInutilizacao &servico = *m_inutilizacao;
    servico.CNPJ = digitos;
    servico.Modelo = Modelo;
    servico.Serie = Serie;
    servico.Ano = Ano;
    servico.NumeroInicial = NumeroInicial;
    servico.NumeroFinal = NumeroFinal;
    servico.SetJustificativa(AJustificativa);
    if (!servico.Executar())
        m_componente.GerarException(servico.Msg);
}

// --- TNFeConsulta -----------------------------------------------------------------------------

TNFeConsulta::TNFeConsulta(TRUDiNFe &AOwner, TNotasFiscais &ANotasFiscais)
    : TNFeWebService(AOwner)
    , FNotasFiscais(ANotasFiscais)
{
    TNFeConsulta::Clear();
}

TNFeConsulta::~TNFeConsulta() = default;

void TNFeConsulta::Clear()
{
    TNFeWebService::Clear();
    IniciarServico(TStatusRUDiNFe::stNFeConsulta, TLayOut::LayNfeConsulta, u"ped-sit"_s, u"sit"_s);
    verAplic.clear();
    XMotivo.clear();
    Protocolo.clear();
    versao.clear();
    RetNFeDFe.clear();
    cStat = 0;
    DhRecbto = {};
    TpAmb = FPConfiguracoesNFe.WebServices.Ambiente;
    cUF = FPConfiguracoesNFe.WebServices.UFCodigo;
    FprotNFe = std::make_unique<pcnProcDFe::TProcDFe>(VersaoServico, atributoNamespace,
                                                      u"nfeProc"_s, u"NFe"_s);
    FretCancNFe = std::make_unique<pcnConsSitNFe::TRetCancNFe>();
    FprocEventoNFe = std::make_unique<TColecao<pcnConsSitNFe::TRetEventoNFeCollectionItem>>();
}

void TNFeConsulta::SetNFeChave(const QString &AValue)
{
    if (AValue == FNFeChave)
        return;
    const QString digitos = SoNumero(AValue);
    if (!RUDiDFeUtil::ValidaChaveAcessoDFe(digitos))
        throw ERUDiNFeException(u"Chave \""_s + AValue + u"\" inválida."_s);
    FNFeChave = digitos;
}

void TNFeConsulta::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    const TpcnModeloDF modelo = ModeloDFDaChave(FNFeChave);
    cUF = FNFeChave.left(2).toInt();
    double versao = pcnConversaoNFe::VersaoDFToDbl(FPConfiguracoesNFe.Geral().VersaoDF);
    TpAmb = FNotasFiscais.Count() == 0 ? FPConfiguracoesNFe.WebServices.Ambiente
                                       : FNotasFiscais.Items(0).NFe().Ide.tpAmb;
    QString uf = RUDiDFeUtil::CodigoUFParaUF(cUF);
    if (FPConfiguracoesNFe.Geral().FormaEmissao == TpcnTipoEmissao::teSVCAN)
        uf = u"SVC-AN"_s;
    else if (FPConfiguracoesNFe.Geral().FormaEmissao == TpcnTipoEmissao::teSVCRS)
        uf = u"SVC-RS"_s;
    FPNFeOwner.LerServicoDeParams(pcnConversaoNFe::ModeloDFToPrefixo(modelo), uf, TpAmb,
                                  pcnConversaoNFe::LayOutToServico(FPLayout), versao, URL, Servico,
                                  SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
}

void TNFeConsulta::DefinirServicoEAction()
{
    const TGeralConfNFe &geral = FPConfiguracoesNFe.Geral();
    if (geral.VersaoDF == TpcnVersaoDF::ve400) {
        if (Servico.isEmpty())
            Servico = PrefixoWsdl() + u"NFeConsultaProtocolo4"_s;
        if (SoapAction.isEmpty())
            SoapAction = Servico + u"/nfeConsultaNF"_s;
    } else if (cUF == 29 && geral.ModeloDF() == TpcnModeloDF::moNFe
               && geral.VersaoDF == TpcnVersaoDF::ve310
               && geral.FormaEmissao == TpcnTipoEmissao::teNormal) {
        Servico = PrefixoWsdl() + u"NfeConsulta"_s;
        SoapAction = Servico;
    } else {
        Servico = PrefixoWsdl() + u"NfeConsulta2"_s;
        SoapAction = Servico;
    }
}

void TNFeConsulta::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    DefinirParametroIntegrador(u"versaoDados"_s,
                               pcnConversaoNFe::VersaoDFToStr(FPConfiguracoesNFe.Geral().VersaoDF));
    DefinirIntegradorDoLote(u"NfeConsulta2Soap12"_s);
}

void TNFeConsulta::DefinirDadosMsg()
{
    pcnConsSitNFe::TConsSitNFe consulta;
    consulta.tpAmb = TpAmb;
    consulta.chNFe = FNFeChave;
    consulta.Versao = VersaoServico;
    DadosMsg = consulta.GerarXML();
}

QString TNFeConsulta::GerarUFCabecalho() const
{
    return u"<cUF>"_s + QString::number(cUF) + u"</cUF>"_s;
}

bool TNFeConsulta::TratarResposta()
{
    RetWS = PrimeiroConteudo({u"NfeConsultaNF2Result", u"NfeConsultaNFResult", u"nfeResultMsg"});
    ExigirResposta();
    const QString texto = respostaParaLeitura(RetWS);
    pcnConsSitNFe::TRetConsSitNFe resposta(VersaoServico);
    resposta.XmlRetorno = texto;
    resposta.LerXml();

    versao = resposta.versao;
    TpAmb = resposta.tpAmb;
    verAplic = resposta.verAplic;
    cStat = resposta.cStat;
    XMotivo = resposta.xMotivo;
    cUF = resposta.cUF;
    Msg = XMotivo;
    bool situacaoEncontrada = false;

    if (resposta.retCancNFe.cStat > 0) {
        pcnConsSitNFe::TRetCancNFe &canc = *FretCancNFe;
        canc = resposta.retCancNFe;
        canc.versao = resposta.versao;
        Protocolo = canc.nProt;
        DhRecbto = canc.dhRecbto;
        Msg = resposta.xMotivo;
        situacaoEncontrada = true;
    }

    const pcnProcDFe::TProcDFe &prot = resposta.protNFe;
    pcnProcDFe::TProcDFe &meuProt = *FprotNFe;
    meuProt.PathDFe = prot.PathDFe;
    meuProt.PathRetConsReciDFe = prot.PathRetConsReciDFe;
    meuProt.PathRetConsSitDFe = prot.PathRetConsSitDFe;
    meuProt.tpAmb = prot.tpAmb;
    meuProt.verAplic = prot.verAplic;
    meuProt.chDFe = prot.chDFe;
    meuProt.dhRecbto = prot.dhRecbto;
    meuProt.nProt = prot.nProt;
    meuProt.digVal = prot.digVal;
    meuProt.cStat = prot.cStat;
    meuProt.xMotivo = prot.xMotivo;
    meuProt.cMsg = prot.cMsg;
    meuProt.xMsg = prot.xMsg;

    if (resposta.procEventoNFe && resposta.procEventoNFe->Count() > 0) {
        FprocEventoNFe = std::make_unique<TColecao<pcnConsSitNFe::TRetEventoNFeCollectionItem>>();
        for (const pcnConsSitNFe::TRetEventoNFeCollectionItem &origem : *resposta.procEventoNFe) {
            FprocEventoNFe->New() = origem;
            for (const pcnRetEnvEventoNFe::TRetInfEventoCollectionItem &item :
                 origem.RetEventoNFe.retEvento) {
                const pcnEventoNFe::TRetInfEvento &ret = item.RetInfEvento;
                if (ret.tpEvento != TpcnTpEvento::teCancelamento
                    && ret.tpEvento != TpcnTpEvento::teCancSubst)
                    continue;
                Protocolo = ret.nProt;
                DhRecbto = ret.dhRegEvento;
                Msg = ret.xMotivo;
                situacaoEncontrada = true;
            }
        }
    }

    if (!situacaoEncontrada && !prot.nProt.isEmpty()) {
        Protocolo = prot.nProt;
        DhRecbto = prot.dhRecbto;
        Msg = prot.xMotivo;
    }

    const bool resultado = TRUDiNFe::CstatProcessado(cStat) || TRUDiNFe::CstatCancelada(cStat);
    if (!resultado)
        return false;

    const qsizetype inicioEventos = texto.indexOf(u"<procEventoNFe"_s);
    QString blocoEventos;
    if (inicioEventos >= 0) {
        const qsizetype fim = texto.indexOf(u"</retConsSitNFe"_s, inicioEventos);
        blocoEventos = texto.mid(inicioEventos, fim < 0 ? -1 : fim - inicioEventos);
    }

    if (FNotasFiscais.Count() > 0) {
        if (NotaFiscal *nota = NotaDaChave(FNotasFiscais, FNFeChave))
            atualizarNota(*nota, resposta, blocoEventos);
    } else if (ExtrairEventos && FPConfiguracoesNFe.Arquivos().SalvarEvento
               && !blocoEventos.isEmpty()) {
        GravarEventosDaConsulta(blocoEventos);
    }
    return true;
}

void TNFeConsulta::atualizarNota(NotaFiscal &pNota, const pcnConsSitNFe::TRetConsSitNFe &pResposta,
                                 const QString &pBlocoEventos)
{
    const TGeralConfNFe &geral = FPConfiguracoesNFe.Geral();
    const pcnProcDFe::TProcDFe &prot = pResposta.protNFe;
    const bool cancelada = TRUDiNFe::CstatCancelada(cStat);
    bool atualizar = !pResposta.XMLprotNFe.isEmpty() || RetWS.contains(u"<protNFe"_s);
    if (cancelada && !geral.AtualizarXMLCancelado)
        atualizar = false;
    if (!atualizar && TRUDiNFe::CstatProcessado(prot.cStat))
        atualizar = true;

    const QString digestNota = pNota.NFe().signature.DigestValue;
    if (geral.ValidarDigest && !prot.digVal.isEmpty() && !digestNota.isEmpty()
        && prot.digVal.compare(digestNota, Qt::CaseInsensitive) != 0)
        throw ERUDiNFeException(u"DigestValue do documento "_s + pNota.NumID()
                                + u" não confere."_s);

    TProcNFe &proc = pNota.NFe().procNFe;
    proc.cStat = cStat;
    if (atualizar) {
        if (cancelada && geral.AtualizarXMLCancelado) {
            proc.tpAmb = TpAmb;
            proc.verAplic = verAplic;
            proc.chNFe = prot.chDFe.isEmpty() ? FNFeChave : prot.chDFe;
            proc.dhRecbto = DhRecbto;
            proc.nProt = Protocolo;
            proc.digVal = prot.digVal;
            proc.cStat = cStat;
            proc.xMotivo = XMotivo;
            proc.Versao = versao;
            pNota.GerarXML();
        } else {
            proc.tpAmb = prot.tpAmb;
            proc.verAplic = prot.verAplic;
            proc.chNFe = prot.chDFe;
            proc.dhRecbto = prot.dhRecbto;
            proc.nProt = prot.nProt;
            proc.digVal = prot.digVal;
            proc.cStat = prot.cStat;
            proc.xMotivo = prot.xMotivo;
            proc.cMsg = prot.cMsg;
            proc.xMsg = prot.xMsg;
            proc.Versao = versao;
            QString documento = semDeclaracaoRUDiNFeWebServices(pNota.XMLOriginal());
            // a note loaded from its authorised form is wrapped once, not twice
            if (documento.startsWith(u"<nfeProc"_s))
                documento = RUDiDFeUtil::SepararDados(documento, u"NFe"_s, true);
            TProcNFe autorizada;
            autorizada.XML_NFe = documento;
            autorizada.XML_prot = QString(pResposta.XMLprotNFe).replace(u'\'', u'"');
            autorizada.Versao = versao.isEmpty() ? VersaoServico : versao;
            CopiarOpcoesGerador(autorizada.Gerador.Opcoes);
            autorizada.GerarXML();
            pNota.SetXMLOriginal(autorizada.Gerador.ArquivoFormatoXML);
        }
    }

    RetNFeDFe.clear();
    if (!pBlocoEventos.isEmpty()) {
        const QString atributo = u" versao=\""_s + versao + u"\">"_s;
        RetNFeDFe = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe"_s + atributo
                    + RUDiDFeUtil::SepararDados(pNota.XMLOriginal(), u"nfeProc"_s)
                    + u"</procNFe><procEventoNFe"_s + atributo + pBlocoEventos
                    + u"</procEventoNFe></NFeDFe>"_s;
    }

    const TArquivosConfNFe &arquivos = FPConfiguracoesNFe.Arquivos();
    if (!atualizar || !arquivos.Salvar)
        return;
    const TNFe &nfe = pNota.NFe();
    const QString pasta =
        arquivos.GetPathNFe(arquivos.EmissaoPathNFe ? nfe.Ide.dEmi : Relogio::agora(),
                            nfe.Emit.CNPJCPF, nfe.Emit.IE, nfe.Ide.modelo);
    if (!RetNFeDFe.isEmpty())
        FPNFeOwner.Gravar(FNFeChave + u"-NFeDFe.xml"_s, RetNFeDFe, pasta);
    GravarNota(pNota);
    if (ExtrairEventos)
        GravarEventosDaConsulta(pBlocoEventos);
}

void TNFeConsulta::GravarEventosDaConsulta(QString pBloco)
{
    static const QString fechamento = u"</procEventoNFe>"_s;
    const TArquivosConfNFe &arquivos = FPConfiguracoesNFe.Arquivos();
    while (!pBloco.isEmpty()) {
        const qsizetype inicio = pBloco.indexOf(u"<procEventoNFe"_s);
        const qsizetype fim = inicio < 0 ? -1 : pBloco.indexOf(fechamento, inicio);
        if (fim < 0)
            break;
        const QString elemento = pBloco.mid(inicio, fim + fechamento.size() - inicio);
        pBloco = pBloco.mid(fim + fechamento.size());

        const QString texto = u"<procEventoNFe versao=\""_s + versao + u"\" "_s + atributoNamespace
                              + u'>' + RUDiDFeUtil::SepararDados(elemento, u"procEventoNFe"_s)
                              + fechamento;
        // type, key and sequence of the event's Id, by their digits alone
        const qsizetype id = texto.indexOf(u"Id="_s);
        QString prefixo = id < 0 ? QString() : SoNumero(texto.mid(id + 6, 52));
        if (prefixo.isEmpty())
            prefixo = Relogio::agora().toString(u"yyyyMMddHHmmss"_s);
        const QString pasta =
            arquivos.GetPathEvento(RUDiDFeUtil::SepararDados(elemento, u"tpEvento"_s).toInt(),
                                   RUDiDFeUtil::SepararDados(elemento, u"CNPJ"_s));
        if (arquivos.SalvarEvento)
            FPNFeOwner.Gravar(prefixo + u"-procEventoNFe.xml"_s, texto, pasta);
    }
}

QString TNFeConsulta::TextoResumoResposta() const
{
    return linhas(
        {u"Versão Layout: %1 "_s.arg(versao), u"Identificador: %1 "_s.arg(FNFeChave),
         u"Ambiente: %1 "_s.arg(pcnConversao::TipoAmbienteToStr(TpAmb)),
         u"Versão Aplicativo: %1 "_s.arg(verAplic), u"Status Código: %1 "_s.arg(cStat),
         u"Status Descrição: %1 "_s.arg(XMotivo),
         u"UF: %1 "_s.arg(RUDiDFeUtil::CodigoUFParaUF(cUF)), u"Chave Acesso: %1 "_s.arg(FNFeChave),
         u"Recebimento: %1 "_s.arg(dataHoraRUDiNFeWebServices(DhRecbto)),
         u"Protocolo: %1 "_s.arg(Protocolo), u"Digest Value: %1 "_s.arg(FprotNFe->digVal)});
}

QString TNFeConsulta::PrefixoArquivo() const
{
    return FNFeChave.trimmed();
}

// --- TNFeInutilizacao -------------------------------------------------------------------------

TNFeInutilizacao::TNFeInutilizacao(TRUDiNFe &AOwner)
    : TNFeWebService(AOwner)
{
    TNFeInutilizacao::Clear();
}

void TNFeInutilizacao::Clear()
{
    TNFeWebService::Clear();
    IniciarServico(TStatusRUDiNFe::stNFeInutilizacao, TLayOut::LayNfeInutilizacao, u"ped-inu"_s,
                   u"inu"_s);
    verAplic.clear();
    xMotivo.clear();
    versao.clear();
    Protocolo.clear();
    FXML_ProcInutNFe.clear();
    cStat = 0;
    dhRecbto = {};
    TpAmb = FPConfiguracoesNFe.WebServices.Ambiente;
    cUF = FPConfiguracoesNFe.WebServices.UFCodigo;
}

void TNFeInutilizacao::SetJustificativa(const QString &AValue)
{
    const QString texto = AValue.trimmed();
    if (texto.isEmpty()) {
        LevantarErro(u"Informar uma Justificativa para Inutilização de numeração da Nota Fiscal "
                     "Eletronica"_s);
        return;
    }
    if (texto.size() < 15) {
        LevantarErro(u"A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica "
                     "deve ter no minimo 15 caracteres"_s);
        return;
    }
    FJustificativa = texto;
}

QString TNFeInutilizacao::prefixoModelo() const
{
    if (Modelo == 55)
        return u"NFe"_s;
    if (Modelo == 65)
        return u"NFCe"_s;
    return {};
}

void TNFeInutilizacao::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    const QString prefixo = prefixoModelo();
    if (prefixo.isEmpty())
        throw ERUDiNFeException(u"Modelo Inválido: "_s + QString::number(Modelo));
    const TWebServicesConf &webServices = FPConfiguracoesNFe.WebServices;
    double versao = pcnConversaoNFe::VersaoDFToDbl(FPConfiguracoesNFe.Geral().VersaoDF);
    FPNFeOwner.LerServicoDeParams(prefixo, webServices.UF, webServices.Ambiente,
                                  pcnConversaoNFe::LayOutToServico(FPLayout), versao, URL, Servico,
                                  SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
}

void TNFeInutilizacao::DefinirServicoEAction()
{
    const TGeralConfNFe &geral = FPConfiguracoesNFe.Geral();
    if (geral.VersaoDF == TpcnVersaoDF::ve400) {
        if (Servico.isEmpty())
            Servico = PrefixoWsdl() + u"NFeInutilizacao4"_s;
        if (SoapAction.isEmpty())
            SoapAction = Servico + u"/nfeInutilizacaoNF"_s;
    } else if (FPConfiguracoesNFe.WebServices.UFCodigo == 29 && Modelo == 55
               && geral.VersaoDF == TpcnVersaoDF::ve310
               && geral.FormaEmissao == TpcnTipoEmissao::teNormal) {
        if (Servico.isEmpty())
            Servico = PrefixoWsdl() + u"NfeInutilizacao"_s;
        SoapAction = Servico + u"/NfeInutilizacao"_s;
    } else {
        Servico = PrefixoWsdl() + u"NfeInutilizacao2"_s;
        SoapAction = Servico;
    }
}

void TNFeInutilizacao::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    DefinirParametroIntegrador(u"versaoDados"_s,
                               pcnConversaoNFe::VersaoDFToStr(FPConfiguracoesNFe.Geral().VersaoDF));
    DefinirIntegradorDoLote(u"NfeInutilizacao2Soap12"_s);
}

void TNFeInutilizacao::DefinirDadosMsg()
{
    const TWebServicesConf &webServices = FPConfiguracoesNFe.WebServices;
    pcnInutNFe::TinutNFe pedido;
    pedido.tpAmb = webServices.Ambiente;
    pedido.cUF = webServices.UFCodigo;
    pedido.ano = Ano;
    pedido.CNPJ = CNPJ;
    pedido.modelo = Modelo;
    pedido.serie = Serie;
    pedido.nNFIni = NumeroInicial;
    pedido.nNFFin = NumeroFinal;
    pedido.xJust = FJustificativa;
    pedido.Versao = VersaoServico;
    const QString texto = pedido.GerarXML();
    ID = pedido.ID;
    AssinarMensagem(texto, u"inutNFe"_s, u"infInut"_s,
                    u"Falha ao assinar Inutilização Nota Fiscal Eletrônica "_s);
}

bool TNFeInutilizacao::TratarResposta()
{
    RetWS = PrimeiroConteudo(
        {u"nfeInutilizacaoNF2Result", u"nfeInutilizacaoNFResult", u"nfeResultMsg"});
    ExigirResposta();
    const QString texto = semDeclaracaoRUDiNFeWebServices(respostaParaLeitura(RetWS));
    pcnRetInutNFe::TRetInutNFe resposta;
    resposta.XmlRetorno = texto;
    resposta.LerXml();
    versao = resposta.versao;
    TpAmb = resposta.tpAmb;
    verAplic = resposta.verAplic;
    cStat = resposta.cStat;
    xMotivo = resposta.xMotivo;
    cUF = resposta.cUF;
    dhRecbto = resposta.dhRecbto;
    Protocolo = resposta.nProt;
    Msg = xMotivo;

    if (cStat == 102 || cStat == 563) {
        FXML_ProcInutNFe = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutNFe versao=\""_s
                           + VersaoServico + u"\" "_s + atributoNamespace + u'>'
                           + semDeclaracaoRUDiNFeWebServices(DadosMsg) + texto
                           + u"</ProcInutNFe>"_s;
        const QString pasta = CaminhoInutilizacao();
        const QString nome = PrefixoArquivo() + u"-procInutNFe.xml"_s;
        NomeArquivo = pasta + nome;
        if (FPConfiguracoesNFe.Arquivos().Salvar)
            FPNFeOwner.Gravar(nome, FXML_ProcInutNFe, pasta);
    }
    return cStat == 102;
}

QString TNFeInutilizacao::CaminhoInutilizacao() const
{
    const TArquivosConfNFe &arquivos = FPConfiguracoesNFe.Arquivos();
    return arquivos.GetPathInu(arquivos.SepararPorCNPJ ? CNPJ : QString(), {}, prefixoModelo());
}

QString TNFeInutilizacao::TextoResumoResposta() const
{
    return linhas({u"Versão Layout: %1 "_s.arg(versao),
                   u"Ambiente: %1 "_s.arg(pcnConversao::TipoAmbienteToStr(TpAmb)),
                   u"Versão Aplicativo: %1 "_s.arg(verAplic), u"Status Código: %1 "_s.arg(cStat),
                   u"Status Descrição: %1 "_s.arg(xMotivo),
                   u"UF: %1 "_s.arg(RUDiDFeUtil::CodigoUFParaUF(cUF)),
                   u"Recebimento: %1 "_s.arg(dataHoraRUDiNFeWebServices(dhRecbto))});
}

QString TNFeInutilizacao::PrefixoArquivo() const
{
    return SoNumero(ID).trimmed();
}

// --- TNFeConsultaCadastro ---------------------------------------------------------------------

TNFeConsultaCadastro::TNFeConsultaCadastro(TRUDiNFe &AOwner)
    : TNFeWebService(AOwner)
    , OldBodyElement(BodyElement)
{
    TNFeConsultaCadastro::Clear();
}

TNFeConsultaCadastro::~TNFeConsultaCadastro() = default;

void TNFeConsultaCadastro::Clear()
{
    TNFeWebService::Clear();
    IniciarServico(TStatusRUDiNFe::stNFeCadastro, TLayOut::LayNfeCadastro, u"ped-cad"_s, u"cad"_s);
    verAplic.clear();
    xMotivo.clear();
    versao.clear();
    cStat = 0;
    DhCons = {};
    cUF = FPConfiguracoesNFe.WebServices.UFCodigo;
    FRetConsCad = std::make_unique<pcnConsCad::TRetConsCad>();
}

void TNFeConsultaCadastro::SetIE(const QString &AValue)
{
    FIE = AValue;
    if (!AValue.isEmpty()) {
        FCNPJ.clear();
        FCPF.clear();
    }
}

void TNFeConsultaCadastro::SetCNPJ(const QString &AValue)
{
    FCNPJ = AValue;
    if (!AValue.isEmpty()) {
        FIE.clear();
        FCPF.clear();
    }
}

void TNFeConsultaCadastro::SetCPF(const QString &AValue)
{
    FCPF = AValue;
    if (!AValue.isEmpty()) {
        FIE.clear();
        FCNPJ.clear();
    }
}

bool TNFeConsultaCadastro::corpoMatoGrosso() const
{
    return FPConfiguracoesNFe.Geral().VersaoDF == TpcnVersaoDF::ve400 && UF.toUpper() == u"MT"_s;
}

void TNFeConsultaCadastro::PrepararServico()
{
    TNFeWebService::PrepararServico();
    OldBodyElement = BodyElement;
    if (corpoMatoGrosso())
        BodyElement = u"consultaCadastro"_s;
}

void TNFeConsultaCadastro::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    if (UF.isEmpty())
        UF = FPConfiguracoesNFe.WebServices.UF;
    double versao = pcnConversaoNFe::VersaoDFToDbl(FPConfiguracoesNFe.Geral().VersaoDF);
    FPNFeOwner.LerServicoDeParams(
        FPNFeOwner.GetNomeModeloDFe(), UF, FPConfiguracoesNFe.WebServices.Ambiente,
        pcnConversaoNFe::LayOutToServico(FPLayout), versao, URL, Servico, SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
}

void TNFeConsultaCadastro::DefinirServicoEAction()
{
    if (FPConfiguracoesNFe.Geral().VersaoDF == TpcnVersaoDF::ve400) {
        if (Servico.isEmpty())
            Servico = PrefixoWsdl() + u"CadConsultaCadastro4"_s;
        if (SoapAction.isEmpty())
            SoapAction = Servico + u"/consultaCadastro"_s;
    } else {
        Servico = PrefixoWsdl() + u"CadConsultaCadastro2"_s;
        SoapAction = Servico;
    }
}

void TNFeConsultaCadastro::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    DefinirParametroIntegrador(u"versaoDados"_s,
                               pcnConversaoNFe::VersaoDFToStr(FPConfiguracoesNFe.Geral().VersaoDF));
    DefinirIntegradorDoLote(u"CadConsultaCadastro2Soap12"_s);
}

void TNFeConsultaCadastro::DefinirDadosMsg()
{
    pcnConsCad::TConsCad consulta;
    consulta.UF = UF;
    consulta.IE = FIE;
    consulta.CNPJ = FCNPJ;
    consulta.CPF = FCPF;
    consulta.Versao = VersaoServico;
    DadosMsg = consulta.GerarXML();
    if (corpoMatoGrosso())
        DadosMsg = u"<nfeDadosMsg>"_s + DadosMsg + u"</nfeDadosMsg>"_s;
}

QString TNFeConsultaCadastro::GerarUFCabecalho() const
{
    return u"<cUF>"_s + QString::number(RUDiDFeUtil::UFParaCodigoUF(UF)) + u"</cUF>"_s;
}

bool TNFeConsultaCadastro::TratarResposta()
{
    RetWS = PrimeiroConteudo({u"consultaCadastroResult", u"consultaCadastro2Result",
                              u"nfeResultMsg", u"consultaCadastro4Result"});
    ExigirResposta();
    pcnConsCad::TRetConsCad &resposta = *FRetConsCad;
    resposta.XmlRetorno = respostaParaLeitura(RetWS);
    resposta.LerXML();
    versao = resposta.versao;
    verAplic = resposta.verAplic;
    cStat = resposta.cStat;
    xMotivo = resposta.xMotivo;
    DhCons = resposta.dhCons;
    cUF = resposta.cUF;
    Msg = xMotivo;
    return cStat == 111 || cStat == 112;
}

QString TNFeConsultaCadastro::TextoResumoResposta() const
{
    const pcnConsCad::TRetConsCad &r = *FRetConsCad;
    return linhas({u"Versão Layout: %1 "_s.arg(r.versao),
                   u"Versão Aplicativo: %1 "_s.arg(r.verAplic),
                   u"Status Código: %1 "_s.arg(r.cStat), u"Status Descrição: %1 "_s.arg(r.xMotivo),
                   u"UF: %1 "_s.arg(RUDiDFeUtil::CodigoUFParaUF(r.cUF)),
                   u"Consulta: %1 "_s.arg(dataHoraRUDiNFeWebServices(r.dhCons))});
}

void TNFeConsultaCadastro::EncerrarServico()
{
    TNFeWebService::EncerrarServico();
    BodyElement = OldBodyElement;
}

// --- TNFeEnvEvento ----------------------------------------------------------------------------

namespace {

/// The schema of an event's details by its type; schErro for a type outside the table.
TSchemaNFe schemaDoEvento(TpcnTpEvento pTipo)
{
    switch (pTipo) {
    case TpcnTpEvento::teCCe:
        return TSchemaNFe::schEnvCCe;
    case TpcnTpEvento::teCancelamento:
        return TSchemaNFe::schcancNFe;
    case TpcnTpEvento::teManifDestConfirmacao:
        return TSchemaNFe::schManifDestConfirmacao;
    case TpcnTpEvento::teManifDestCiencia:
        return TSchemaNFe::schManifDestCiencia;
    case TpcnTpEvento::teManifDestDesconhecimento:
        return TSchemaNFe::schManifDestDesconhecimento;
    case TpcnTpEvento::teManifDestOperNaoRealizada:
        return TSchemaNFe::schManifDestOperNaoRealizada;
    case TpcnTpEvento::teEPECNFe:
        return TSchemaNFe::schEnvEPEC;
    case TpcnTpEvento::tePedProrrog1:
        return TSchemaNFe::schPedProrrog1;
    case TpcnTpEvento::tePedProrrog2:
        return TSchemaNFe::schPedProrrog2;
    case TpcnTpEvento::teCanPedProrrog1:
        return TSchemaNFe::schCanPedProrrog1;
    case TpcnTpEvento::teCanPedProrrog2:
        return TSchemaNFe::schCanPedProrrog2;
    case TpcnTpEvento::teCancSubst:
        return TSchemaNFe::schCancSubst;
    case TpcnTpEvento::teComprEntregaNFe:
        return TSchemaNFe::schCompEntrega;
    case TpcnTpEvento::teCancComprEntregaNFe:
        return TSchemaNFe::schCancCompEntrega;
    case TpcnTpEvento::teAtorInteressadoNFe:
        return TSchemaNFe::schAtorInteressadoNFe;
    case TpcnTpEvento::teInsucessoEntregaNFe:
        return TSchemaNFe::schInsucessoEntregaNFe;
    case TpcnTpEvento::teCancInsucessoEntregaNFe:
        return TSchemaNFe::schCancInsucessoEntregaNFe;
    case TpcnTpEvento::teConcFinanceira:
        return TSchemaNFe::schConcFinanceira;
    case TpcnTpEvento::teCancConcFinanceira:
        return TSchemaNFe::schCancConcFinanceira;
    default:
        return TSchemaNFe::schErro;
    }
}

bool eventoDaUF(TpcnTpEvento pTipo)
{
    switch (pTipo) {
    case TpcnTpEvento::teCCe:
    case TpcnTpEvento::teCancelamento:
    case TpcnTpEvento::tePedProrrog1:
    case TpcnTpEvento::tePedProrrog2:
    case TpcnTpEvento::teCanPedProrrog1:
    case TpcnTpEvento::teCanPedProrrog2:
    case TpcnTpEvento::teCancSubst:
        return true;
    default:
        return false;
    }
}

const QString fimEvento = u"</evento>"_s;

/// The evento elements of a batch text, each whole, in order.
QStringList eventosDoLote(const QString &pLote)
{
    QStringList eventos;
    qsizetype inicio = pLote.indexOf(u"<evento "_s);
    while (inicio >= 0) {
        const qsizetype fim = pLote.indexOf(fimEvento, inicio);
        if (fim < 0)
            break;
        eventos.append(pLote.mid(inicio, fim + fimEvento.size() - inicio));
        inicio = pLote.indexOf(u"<evento "_s, fim);
    }
    return eventos;
}

} // namespace

TNFeEnvEvento::TNFeEnvEvento(TRUDiNFe &AOwner, pcnEnvEventoNFe::TEventoNFe &AEvento)
    : TNFeWebService(AOwner)
    , FEvento(AEvento)
{
    TNFeEnvEvento::Clear();
}

TNFeEnvEvento::~TNFeEnvEvento() = default;

void TNFeEnvEvento::Clear()
{
    TNFeWebService::Clear();
    IniciarServico(TStatusRUDiNFe::stNFeEvento, TLayOut::LayNFeEvento, u"ped-eve"_s, u"eve"_s);
    cStat = 0;
    xMotivo.clear();
    FCNPJ.clear();
    TpAmb = FPConfiguracoesNFe.WebServices.Ambiente;
    FEventoRetorno = std::make_unique<pcnRetEnvEventoNFe::TRetEventoNFe>();
}

void TNFeEnvEvento::DefinirURL()
{
    if (FEvento.Evento.Count() == 0)
        throw ERUDiNFeException(u"ERRO: Nenhum Evento adicionado ao Lote"_s);
    const pcnEventoNFe::TInfEvento &primeiro = FEvento.Evento.Items(0).InfEvento;
    const TGeralConfNFe &geral = FPConfiguracoesNFe.Geral();
    FPLayout = TLayOut::LayNFeEvento;
    double versao = pcnConversaoNFe::VersaoDFToDbl(geral.VersaoDF);
    FCNPJ = primeiro.CNPJ;
    TpAmb = primeiro.tpAmb;
    const TpcnModeloDF modelo = ModeloDFDaChave(primeiro.chNFe);
    FIE = primeiro.detEvento.IE;
    const QString ufDaChave = RUDiDFeUtil::CodigoUFParaUF(SoNumero(primeiro.chNFe).left(2).toInt());
    QString uf = ufDaChave;
    if (geral.FormaEmissao == TpcnTipoEmissao::teSVCAN)
        uf = u"SVC-AN"_s;
    else if (geral.FormaEmissao == TpcnTipoEmissao::teSVCRS)
        uf = u"SVC-RS"_s;

    const TpcnTpEvento tipo = primeiro.tpEvento;
    if (tipo == TpcnTpEvento::teEPECNFe && FPConfiguracoesNFe.WebServices.UFCodigo == 35
        && geral.ModeloDF() == TpcnModeloDF::moNFCe) {
        FPLayout = TLayOut::LayNFCeEPEC;
    } else {
        if (!eventoDaUF(tipo)) {
            FPLayout = TLayOut::LayNFeEventoAN;
            uf = u"AN"_s;
        }
        if (tipo == TpcnTpEvento::teInsucessoEntregaNFe
            || tipo == TpcnTpEvento::teCancInsucessoEntregaNFe) {
            FPLayout = TLayOut::LayNFeEvento;
            uf = u"SVRS"_s;
        } else if (tipo == TpcnTpEvento::teConcFinanceira
                   || tipo == TpcnTpEvento::teCancConcFinanceira) {
            FPLayout = TLayOut::LayNFeEvento;
            uf = modelo == TpcnModeloDF::moNFe ? u"SVRS"_s : ufDaChave;
        }
    }
    URL.clear();
    FPNFeOwner.LerServicoDeParams(pcnConversaoNFe::ModeloDFToPrefixo(modelo), uf, TpAmb,
                                  pcnConversaoNFe::LayOutToServico(FPLayout), versao, URL, Servico,
                                  SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
}

void TNFeEnvEvento::DefinirServicoEAction()
{
    if (FPConfiguracoesNFe.Geral().VersaoDF == TpcnVersaoDF::ve400) {
        if (Servico.isEmpty())
            Servico = PrefixoWsdl() + u"NFeRecepcaoEvento4"_s;
        if (SoapAction.isEmpty())
            SoapAction = Servico + u"/nfeRecepcaoEvento"_s;
    } else {
        Servico = PrefixoWsdl() + u"RecepcaoEvento"_s;
        SoapAction = Servico;
    }
}

void TNFeEnvEvento::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    if (FPNFeOwner.Integrador.expired())
        return;
    TNotasFiscais &notas = FPNFeOwner.NotasFiscais();
    if (FEvento.Evento.Count() > 0
        && FEvento.Evento.Items(0).InfEvento.tpEvento == TpcnTpEvento::teCancelamento
        && notas.Count() > 0) {
        const TNFe &nfe = notas.Items(0).NFe();
        DefinirParametroIntegrador(u"versaoDados"_s, QString::number(nfe.infNFe.Versao, 'f', 2));
        DefinirParametroIntegrador(u"NumeroNFCe"_s, SoNumero(nfe.infNFe.ID));
        DefinirParametroIntegrador(u"DataHoraNFCeGerado"_s,
                                   nfe.Ide.dEmi.toString(u"yyyyMMddHHmmss"_s));
        DefinirParametroIntegrador(u"ValorNFCe"_s,
                                   QString::number(nfe.Total.ICMSTot.vNF.paraDouble(), 'f', 2));
    }
    DefinirIntegradorDoLote(u"RecepcaoEvento"_s);
}

void TNFeEnvEvento::DefinirDadosMsg()
{
    pcnEnvEventoNFe::TEventoNFe lote;
    lote.idLote = idLote;
    TSchemaNFe schema = TSchemaNFe::schErro;
    // each event's details are checked against the schema of its own type
    QList<TSchemaNFe> schemas;
    for (const pcnEnvEventoNFe::TInfEventoCollectionItem &origem : FEvento.Evento) {
        const pcnEventoNFe::TInfEvento &de = origem.InfEvento;
        pcnEventoNFe::TInfEvento &para = lote.Evento.New().InfEvento;
        para.tpAmb = TpAmb;
        para.CNPJ = de.CNPJ;
        para.setCOrgao(de.cOrgao());
        para.chNFe = de.chNFe;
        para.dhEvento = de.dhEvento;
        para.tpEvento = de.tpEvento;
        para.nSeqEvento = de.nSeqEvento;
        para.versaoEvento = de.versaoEvento;
        if (const TSchemaNFe doTipo = schemaDoEvento(de.tpEvento); doTipo != TSchemaNFe::schErro) {
            schema = doTipo;
            para.detEvento = de.detEvento;
        }
        schemas.append(schema);
    }
    lote.Versao = VersaoServico;
    TRUDiXmlWriterOptions &opcoes = lote.Opcoes();
    const TGeralConf &geral = FPConfiguracoesNFe.Geral();
    opcoes.FormatoAlerta = geral.FormatoAlerta;
    opcoes.RetirarAcentos = geral.RetirarAcentos;
    opcoes.RetirarEspacos = geral.RetirarEspacos;
    opcoes.QuebraLinha = FPConfiguracoesNFe.WebServices.QuebradeLinha;
    lote.GerarXml();

    const QString &envio = lote.XmlEnvio;
    const qsizetype inicio = envio.indexOf(u"<evento "_s);
    const QString cabecalho = inicio < 0 ? envio : envio.left(inicio);
    const QStringList semAssinatura = eventosDoLote(envio);
    QStringList assinados;
    for (QString evento : semAssinatura) {
        // signed as it will be read inside the batch: in the NF-e namespace
        const qsizetype fimDaTag = evento.indexOf(u'>');
        if (!evento.left(fimDaTag).contains(u"xmlns"_s))
            evento.insert(7, u' ' + atributoNamespace);
        AssinarMensagem(evento, u"evento"_s, u"infEvento"_s,
                        u"Falha ao assinar o Envio de Evento "_s);
        assinados.append(semDeclaracaoRUDiNFeWebServices(DadosMsg));
    }
    DadosMsg = cabecalho + assinados.join(QString()) + u"</envEvento>"_s;
    if (DadosMsg.startsWith(u"<?xml"_s))
        DadosMsg = semDeclaracaoRUDiNFeWebServices(DadosMsg);

    const double versao = VersaoServico.toDouble();
    QString mensagem;
    bool valido = false;
    if (schema != TSchemaNFe::schErro)
        valido =
            TDFeSSL::Validar(DadosMsg, FPNFeOwner.GerarNomeArqSchema(FPLayout, versao), mensagem);
    if (!valido) {
        if (schema == TSchemaNFe::schErro && mensagem.isEmpty())
            mensagem = u"Schema do Evento não foi definido"_s;
        throw ERUDiNFeException(u"Falha na validação da Mensagem do Evento: "_s + mensagem);
    }
    for (qsizetype i = 0; i < semAssinatura.size(); ++i) {
        const QString detalhe =
            u"<detEvento versao=\""_s + VersaoServico + u"\" "_s + atributoNamespace + u'>'
            + RUDiDFeUtil::SepararDados(semAssinatura[i], u"detEvento"_s) + u"</detEvento>"_s;
        if (!TDFeSSL::Validar(detalhe,
                              FPNFeOwner.GerarNomeArqSchemaEvento(schemas.value(i, schema), versao),
                              mensagem))
            throw ERUDiNFeException(u"Falha na validação dos dados do Evento: "_s + mensagem);
    }

    FEventosAssinados = assinados;
    for (int i = 0; i < FEvento.Evento.Count() && i < lote.Evento.Count(); ++i)
        FEvento.Evento.Items(i).InfEvento.id = lote.Evento.Items(i).InfEvento.id;
}

bool TNFeEnvEvento::TratarResposta()
{
    FEvento.idLote = idLote;
    RetWS = PrimeiroConteudo(
        {u"nfeRecepcaoEventoResult", u"nfeRecepcaoEventoNFResult", u"nfeResultMsg"});
    ExigirResposta();
    pcnRetEnvEventoNFe::TRetEventoNFe &resposta = *FEventoRetorno;
    resposta.XmlRetorno = respostaParaLeitura(RetWS);
    resposta.LerXml();
    cStat = resposta.cStat;
    xMotivo = resposta.xMotivo;
    TpAmb = resposta.tpAmb;
    Msg = xMotivo;
    if (cStat != 128)
        return false;

    const QString versaoEvento = FPNFeOwner.LerVersaoDeParams(TLayOut::LayNFeEvento);
    const QString atributoVersao = u" versao=\""_s + versaoEvento + u'"';
    const TArquivosConfNFe &arquivos = FPConfiguracoesNFe.Arquivos();
    QList<bool> usados(resposta.retEvento.Count(), false);
    for (int i = 0; i < FEvento.Evento.Count(); ++i) {
        pcnEnvEventoNFe::TInfEventoCollectionItem &evento = FEvento.Evento.Items(i);
        const pcnEventoNFe::TInfEvento &inf = evento.InfEvento;
        // the answer of this event: same key, and the same type and sequence when the answer
        // says them, so that two events of one note each find their own
        int j = -1;
        for (int k = 0; k < resposta.retEvento.Count() && j < 0; ++k) {
            const pcnEventoNFe::TRetInfEvento &r = resposta.retEvento.Items(k).RetInfEvento;
            if (usados[k] || r.chNFe != inf.chNFe)
                continue;
            if (r.nSeqEvento > 0 && (r.nSeqEvento != inf.nSeqEvento || r.tpEvento != inf.tpEvento))
                continue;
            j = k;
        }
        for (int k = 0; k < resposta.retEvento.Count() && j < 0; ++k)
            if (!usados[k] && resposta.retEvento.Items(k).RetInfEvento.chNFe == inf.chNFe)
                j = k;
        if (j < 0)
            continue;
        usados[j] = true;
        pcnEventoNFe::TRetInfEvento &ret = resposta.retEvento.Items(j).RetInfEvento;
        pcnEventoNFe::TRetInfEvento &destino = evento.RetInfEvento;
        destino.tpAmb = ret.tpAmb;
        destino.nProt = ret.nProt;
        destino.dhRegEvento = ret.dhRegEvento;
        destino.cStat = ret.cStat;
        destino.xMotivo = ret.xMotivo;
        if (ret.cStat != 135 && ret.cStat != 136 && ret.cStat != 155)
            continue;

        const QString assinado = FEventosAssinados.value(i);
        const QString texto = u"<procEventoNFe"_s + atributoVersao + u' ' + atributoNamespace
                              + u"><evento"_s + atributoVersao + u'>'
                              + RUDiDFeUtil::SepararDados(assinado, u"infEvento"_s, true)
                              + u"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"_s
                              + RUDiDFeUtil::SepararDados(assinado, u"Signature"_s)
                              + u"</Signature></evento>"_s + u"<retEvento"_s + atributoVersao + u'>'
                              + QString::fromUtf8(ret.XML) + u"</retEvento></procEventoNFe>"_s;
        // saved at once: a registered event is never left only in memory
        if (arquivos.SalvarEvento) {
            const QString pasta = CaminhoEvento(inf.CNPJ, inf.detEvento.IE);
            const QString nome = SoNumero(inf.id) + u"-procEventoNFe.xml"_s;
            FPNFeOwner.Gravar(nome, texto, pasta);
            ret.NomeArquivo = pasta + nome;
            destino.NomeArquivo = ret.NomeArquivo;
        }
        const QByteArray xml = ComDeclaracaoUTF8(texto).toUtf8();
        ret.XML = xml;
        destino.XML = xml;
    }
    return true;
}

QString TNFeEnvEvento::CaminhoEvento(const QString &ACNPJ, const QString &AIE) const
{
    const TpcnTpEvento tipo = FEvento.Evento.Count() > 0
                                  ? FEvento.Evento.Items(0).InfEvento.tpEvento
                                  : TpcnTpEvento::teNaoMapeado;
    return FPConfiguracoesNFe.Arquivos().GetPathEvento(pcnEventoNFe::TpEventoToStr(tipo).toInt(),
                                                       ACNPJ, AIE);
}

QString TNFeEnvEvento::TextoResumoResposta() const
{
    const pcnRetEnvEventoNFe::TRetEventoNFe &r = *FEventoRetorno;
    QString texto =
        linhas({u"Versão Layout: %1 "_s.arg(r.versao),
                u"Ambiente: %1 "_s.arg(pcnConversao::TipoAmbienteToStr(r.tpAmb)),
                u"Versão Aplicativo: %1 "_s.arg(r.verAplic), u"Status Código: %1 "_s.arg(r.cStat),
                u"Status Descrição: %1 "_s.arg(r.xMotivo)});
    if (r.retEvento.Count() > 0)
        texto += linhas({u"Recebimento: %1 "_s.arg(
            dataHoraRUDiNFeWebServices(r.retEvento.Items(0).RetInfEvento.dhRegEvento))});
    return texto;
}

QString TNFeEnvEvento::PrefixoArquivo() const
{
    return QString::number(idLote);
}

// --- TAdministrarCSCNFCe ----------------------------------------------------------------------

namespace {

/// The text with every CSC code masked, in plain or escaped markup.
QString semCodigosCSC(const QString &pTexto)
{
    static const QRegularExpression codigo(
        u"((?:<|&lt;)(?:[\\w.-]+:)?codigoCsc(?:\\s[^>]*?)?(?:>|&gt;)).*?"
        "((?:<|&lt;)/(?:[\\w.-]+:)?codigoCsc)"_s,
        QRegularExpression::DotMatchesEverythingOption);
    QString texto = pTexto;
    return texto.replace(codigo, u"\\1********\\2"_s);
}

} // namespace

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TRUDiNFe &AOwner)
    : TNFeWebService(AOwner)
{
    TAdministrarCSCNFCe::Clear();
}

TAdministrarCSCNFCe::~TAdministrarCSCNFCe() = default;

void TAdministrarCSCNFCe::Clear()
{
    TNFeWebService::Clear();
    IniciarServico(TStatusRUDiNFe::stAdmCSCNFCe, TLayOut::LayAdministrarCSCNFCe, u"ped-csc"_s,
                   u"csc"_s);
    FretAdmCSCNFCe = std::make_unique<pcnAdmCSCNFCe::TRetAdmCSCNFCe>();
}

void TAdministrarCSCNFCe::PrepararServico()
{
    TNFeWebService::PrepararServico();
    HeaderElement = u"nfeCabecMsg"_s;
}

void TAdministrarCSCNFCe::DefinirServicoEAction()
{
    Servico = PrefixoWsdl() + u"CscNFCe"_s;
    SoapAction = Servico + u"/admCscNFCe"_s;
}

void TAdministrarCSCNFCe::DefinirDadosMsg()
{
    pcnAdmCSCNFCe::TAdmCSCNFCe pedido;
    pedido.tpAmb = FPConfiguracoesNFe.WebServices.Ambiente;
    pedido.raizCNPJ = RaizCNPJ;
    pedido.indOP = indOP;
    pedido.idCsc = idCsc;
    pedido.codigoCsc = codigoCsc;
    pedido.Versao = VersaoServico;
    DadosMsg = pedido.GerarXML();
}

bool TAdministrarCSCNFCe::TratarResposta()
{
    RetWS = PrimeiroConteudo({u"admCscNFCeResult"});
    ExigirResposta();
    pcnAdmCSCNFCe::TRetAdmCSCNFCe &resposta = *FretAdmCSCNFCe;
    resposta.XmlRetorno = respostaParaLeitura(RetWS);
    resposta.LerXml();
    Msg = resposta.xMotivo;
    return resposta.cStat >= 150 && resposta.cStat <= 153;
}

void TAdministrarCSCNFCe::ExigirResposta()
{
    if (!RetWS.isEmpty())
        return;
    QString texto = u"Erro ao obter resposta do webservice."_s;
    if (!RetornoWS.isEmpty())
        texto += u"\r\n"_s + semCodigosCSC(RetornoWS);
    throw ERUDiDFeException(texto);
}

QString TAdministrarCSCNFCe::TextoResumoResposta() const
{
    const pcnAdmCSCNFCe::TRetAdmCSCNFCe &r = *FretAdmCSCNFCe;
    return linhas({u"Versão Layout: %1 "_s.arg(r.versao),
                   u"Ambiente: %1 "_s.arg(pcnConversao::TipoAmbienteToStr(r.tpAmb)),
                   u"Status Código: %1 "_s.arg(r.cStat),
                   u"Status Descrição: %1 "_s.arg(r.xMotivo)});
}

QString TAdministrarCSCNFCe::TextoErroServico(const std::exception &) const
{
    return u"WebService Administrar CSC da NFC-e:\r\n- Inativo ou Inoperante tente novamente."_s;
}

QString TAdministrarCSCNFCe::TextoParaGravar(const QString &pTexto) const
{
    return semCodigosCSC(pTexto);
}

// --- TDistribuicaoDFe -------------------------------------------------------------------------

TDistribuicaoDFe::TDistribuicaoDFe(TRUDiNFe &AOwner)
    : TNFeWebService(AOwner)
{
    TDistribuicaoDFe::Clear();
}

TDistribuicaoDFe::~TDistribuicaoDFe() = default;

void TDistribuicaoDFe::Clear()
{
    TNFeWebService::Clear();
    IniciarServico(TStatusRUDiNFe::stDistDFeInt, TLayOut::LayDistDFeInt, u"con-dist-dfe"_s,
                   u"dist-dfe"_s);
    BodyElement = u"nfeDistDFeInteresse"_s;
    HeaderElement.clear();
    FretDistDFeInt = std::make_unique<pcnRetDistDFeInt::TRetDistDFeInt>(u"NFe"_s);
    FListaArqs.clear();
    FNomeArq.clear();
}

void TDistribuicaoDFe::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    double versao = pcnConversaoNFe::VersaoDFToDbl(FPConfiguracoesNFe.Geral().VersaoDF);
    FPNFeOwner.LerServicoDeParams(pcnConversaoNFe::ModeloDFToPrefixo(ModeloDFDaChave(chNFe)),
                                  u"AN"_s, FPConfiguracoesNFe.WebServices.Ambiente,
                                  pcnConversaoNFe::LayOutToServico(FPLayout), versao, URL, Servico,
                                  SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
}

void TDistribuicaoDFe::DefinirServicoEAction()
{
    Servico = PrefixoWsdl() + u"NFeDistribuicaoDFe"_s;
    SoapAction = Servico + u"/nfeDistDFeInteresse"_s;
}

void TDistribuicaoDFe::DefinirDadosMsg()
{
    pcnDistDFeInt::TDistDFeInt pedido(VersaoServico, atributoNamespace, u"nfeDadosMsg"_s,
                                      u"consChNFe"_s, u"chNFe"_s, true);
    pedido.tpAmb = FPConfiguracoesNFe.WebServices.Ambiente;
    pedido.cUFAutor = cUFAutor;
    pedido.CNPJCPF = CNPJCPF;
    pedido.ultNSU = ultNSU.trimmed();
    pedido.NSU = NSU.trimmed();
    pedido.Chave = chNFe.trimmed();
    CopiarOpcoesGerador(pedido.Gerador.Opcoes);
    pedido.GerarXML();
    DadosMsg = pedido.Gerador.ArquivoFormatoXML;
}

bool TDistribuicaoDFe::TratarResposta()
{
    using pcnRetDistDFeInt::TSchemaDFe;
    RetWS = PrimeiroConteudo({u"nfeDistDFeInteresseResult", u"nfeResultMsg"});
    ExigirResposta();
    pcnRetDistDFeInt::TRetDistDFeInt &resposta = *FretDistDFeInt;
    resposta.Leitor.Arquivo = respostaParaLeitura(RetWS);
    resposta.LerXml();

    const TArquivosConfNFe &arquivos = FPConfiguracoesNFe.Arquivos();
    for (pcnRetDistDFeInt::TdocZipCollectionItem &item : resposta.docZip) {
        FNomeArq.clear();
        if (item.XML.isEmpty())
            continue;
        // names from the reply by their digits alone: nothing of it becomes a path
        QString numero;
        QString sufixo;
        switch (item.schema) {
        case TSchemaDFe::schresNFe:
            numero = SoNumero(item.resDFe.chDFe);
            sufixo = u"-resNFe.xml"_s;
            break;
        case TSchemaDFe::schresEvento:
            if (!SoNumero(item.resEvento.chDFe).isEmpty())
                numero = SoNumero(
                    pcnEventoNFe::TpEventoToStr(item.resEvento.tpEvento) + item.resEvento.chDFe
                    + QString::number(item.resEvento.nSeqEvento).rightJustified(2, u'0'));
            sufixo = u"-resEventoNFe.xml"_s;
            break;
        case TSchemaDFe::schprocNFe:
            numero = SoNumero(item.resDFe.chDFe);
            sufixo = u"-nfe.xml"_s;
            break;
        case TSchemaDFe::schprocEventoNFe:
            numero = SoNumero(item.procEvento.Id);
            sufixo = u"-procEventoNFe.xml"_s;
            break;
        default:
            break;
        }
        if (!numero.isEmpty())
            FNomeArq = numero + sufixo;
        const QString pasta = CaminhoDownload(item);
        if (!FNomeArq.isEmpty())
            FListaArqs.append(pasta + FNomeArq);
        item.NomeArq = pasta + FNomeArq;
        if (!arquivos.Salvar || FNomeArq.isEmpty())
            continue;
        const bool evento =
            item.schema == TSchemaDFe::schresEvento || item.schema == TSchemaDFe::schprocEventoNFe;
        if (!evento || arquivos.SalvarEvento)
            FPNFeOwner.Gravar(FNomeArq, item.XML, pasta);
    }
    Msg = resposta.xMotivo;
    return resposta.cStat == 137 || resposta.cStat == 138;
}

QString
TDistribuicaoDFe::CaminhoDownload(const pcnRetDistDFeInt::TdocZipCollectionItem &AItem) const
{
    using pcnRetDistDFeInt::TSchemaDFe;
    const TArquivosConfNFe &arquivos = FPConfiguracoesNFe.Arquivos();
    QDateTime data = Relogio::agora();
    if (arquivos.EmissaoPathNFe) {
        data = AItem.resDFe.dhEmi;
        if (!data.isValid())
            data = AItem.resEvento.dhEvento;
        if (!data.isValid())
            data = AItem.procEvento.dhEvento;
    }
    const auto codigo = [](TpcnTpEvento pTipo) {
        return pcnEventoNFe::TpEventoToStr(pTipo).toInt();
    };
    switch (AItem.schema) {
    case TSchemaDFe::schresNFe:
    case TSchemaDFe::schprocNFe:
        return arquivos.GetPathDownload(AItem.resDFe.xNome, AItem.resDFe.CNPJCPF, AItem.resDFe.IE,
                                        data);
    case TSchemaDFe::schresEvento:
        return arquivos.GetPathDownloadEvento(codigo(AItem.resEvento.tpEvento), AItem.resDFe.xNome,
                                              AItem.resEvento.CNPJCPF, AItem.resDFe.IE, data);
    case TSchemaDFe::schprocEventoNFe:
        return arquivos.GetPathDownloadEvento(codigo(AItem.procEvento.tpEvento), AItem.resDFe.xNome,
                                              AItem.procEvento.CNPJ, AItem.resDFe.IE, data);
    default:
        return {};
    }
}

QString TDistribuicaoDFe::TextoResumoResposta() const
{
    const pcnRetDistDFeInt::TRetDistDFeInt &r = *FretDistDFeInt;
    return linhas({u"Versão Layout: %1 "_s.arg(r.versao),
                   u"Ambiente: %1 "_s.arg(pcnConversao::TipoAmbienteToStr(r.tpAmb)),
                   u"Versão Aplicativo: %1 "_s.arg(r.verAplic),
                   u"Status Código: %1 "_s.arg(r.cStat), u"Status Descrição: %1 "_s.arg(r.xMotivo),
                   u"Resposta: %1 "_s.arg(dataHoraRUDiNFeWebServices(r.dhResp)),
                   u"Último NSU: %1 "_s.arg(r.ultNSU), u"Máximo NSU: %1 "_s.arg(r.maxNSU)});
}

QString TDistribuicaoDFe::TextoErroServico(const std::exception &) const
{
    return u"WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente."_s;
}
