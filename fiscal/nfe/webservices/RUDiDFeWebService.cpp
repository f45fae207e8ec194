#include "fiscal/nfe/webservices/RUDiDFeWebService.h"

#include "core/data/ErroDao.h"
#include "core/ui/uMessageUtil.h"
#include "core/xml/pcnGerador.h"
#include "fiscal/integrator/RUDiIntegrador.h"
#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "fiscal/nfe/component/RUDiDFe.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "platform/Relogio.h"
#include "platform/net/THttpTransporte.h"

#include <QSslCertificate>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

// The Windows socket code of a time-out, which hosts' error events know.
constexpr int codigoTempoEsgotado = 10060;
constexpr int codigoFalhaTransmissao = 1;

bool certificadoConfigurado(const TCertificadosConf &pCertificados)
{
    return !pCertificados.NumeroSerie.isEmpty() || !pCertificados.DadosPFX.isEmpty()
           || !pCertificados.ArquivoPFX.isEmpty();
}

void defineParametro(QStringList &pParametros, const QString &pNome, const QString &pValor)
{
    const QString prefixo = pNome + u'=';
    pParametros.removeIf([&](const QString &linha) { return linha.startsWith(prefixo); });
    pParametros.append(prefixo + pValor);
}

} // namespace

TDFeWebService::TDFeWebService(TRUDiDFe &AOwner)
    : SoapVersion(u"soap12"_s)
    , SoapEnvelopeAtributtes(
          u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
          "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
          "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\""_s)
    , HeaderElement(u"nfeCabecMsg"_s)
    , BodyElement(u"nfeDadosMsg"_s)
    , FPConfiguracoes(AOwner.Configuracoes())
    , FPDFeOwner(AOwner)
{
    // Clear is virtual: the derived classes' own clearing runs at their construction.
    TDFeWebService::Clear();
}

TDFeWebService::~TDFeWebService() = default;

QString TDFeWebService::NomeClasse() const
{
    const char *nome = typeid(*this).name();
    int estado = 0;
    std::unique_ptr<char, void (*)(void *)> legivel(
        abi::__cxa_demangle(nome, nullptr, nullptr, &estado), std::free);
    return QString::fromLatin1(estado == 0 && legivel ? legivel.get() : nome);
}

void TDFeWebService::Clear()
{
    DadosMsg.clear();
    RetornoWS.clear();
    RetWS.clear();
    Msg.clear();
    if (const auto integrador = FPDFeOwner.Integrador.lock())
        integrador->Clear();
}

void TDFeWebService::RegistrarMensagem(const QString &AMsg, bool Exibir)
{
    if (AMsg.isEmpty())
        return;
    bool tratado = false;
    FPDFeOwner.FazerLog(AMsg, tratado);
    if (!tratado && Exibir && FPConfiguracoes.WebServices.Visualizar)
        TMessageUtil::Informacao(AMsg);
}

void TDFeWebService::LevantarErro(const QString &AMsg, const std::exception *E)
{
    FPDFeOwner.GerarException(AMsg, E);
}

void TDFeWebService::PrepararServico()
{
    Clear();
    DefinirURL();
    if (URL.isEmpty())
        LevantarErro(u"URL não definida para: "_s + NomeClasse());
    DefinirServicoEAction();
    if (Servico.isEmpty())
        LevantarErro(u"Servico não definido para: "_s + NomeClasse());
    if (SoapAction.isEmpty())
        LevantarErro(u"SoapAction não definido para: "_s + NomeClasse());
    if (SoapAction == u"*"_s)
        SoapAction.clear();
}

void TDFeWebService::DefinirServicoEAction()
{
    Servico.clear();
    SoapAction.clear();
    LevantarErro(u"DefinirServicoEAction não implementado para: "_s + NomeClasse());
}

void TDFeWebService::DefinirURL()
{
    LevantarErro(u"DefinirURL não implementado para: "_s + NomeClasse());
}

void TDFeWebService::DefinirDadosMsg()
{
    DadosMsg.clear();
    LevantarErro(u"DefinirDadosMsg não implementado para: "_s + NomeClasse());
}

void TDFeWebService::PrepararIntegrador()
{
    const auto integrador = FPDFeOwner.Integrador.lock();
    if (!integrador)
        return;
    integrador->Clear();
    defineParametro(integrador->Parametros, u"versaoDados"_s, VersaoServico);
    defineParametro(integrador->Parametros, u"cUF"_s,
                    QString::number(FPConfiguracoes.WebServices.UFCodigo));
}

void TDFeWebService::MontarEnvelopeSoap()
{
    const QString &p = SoapVersion;
    QString envelope = u'<' + p + u":Envelope "_s + SoapEnvelopeAtributtes + u'>';
    if (!HeaderElement.isEmpty())
        envelope += u'<' + p + u":Header>"_s + u'<' + HeaderElement + u" xmlns=\""_s + Servico
                    + u"\">"_s + MontarCabecalhoMsg() + u"</"_s + HeaderElement + u'>' + u"</"_s
                    + p + u":Header>"_s;
    envelope += u'<' + p + u":Body>"_s + u'<' + BodyElement + u" xmlns=\""_s + Servico + u"\">"_s
                + DadosMsg + u"</"_s + BodyElement + u'>' + u"</"_s + p + u":Body>"_s + u"</"_s
                + p + u":Envelope>"_s;
    EnvelopeSoap = envelope;
}

void TDFeWebService::GravarEnvio()
{
    if (ArqEnv.isEmpty())
        return;
    gravarArquivos(ArqEnv, DadosMsg, EnvelopeSoap);
}

void TDFeWebService::gravarArquivos(const QString &pNome, const QString &pMensagem,
                                    const QString &pEnvelope)
{
    // Nothing received is no file: an empty one would not be XML.
    const QString prefixo = PrefixoArquivo();
    if (FPConfiguracoes.Geral().Salvar && !pMensagem.isEmpty())
        FPDFeOwner.Gravar(prefixo + u'-' + pNome + u".xml"_s, TextoParaGravar(pMensagem));
    if (FPConfiguracoes.WebServices.Salvar && !pEnvelope.isEmpty())
        FPDFeOwner.Gravar(prefixo + u'-' + pNome + u"-soap.xml"_s, TextoParaGravar(pEnvelope));
}

void TDFeWebService::GravarResposta()
{
    if (ArqResp.isEmpty())
        return;
    gravarArquivos(ArqResp, RetWS, RetornoWS);
}

void TDFeWebService::TransmitirEnvelope()
{
    RetWS.clear();
    RetornoWS.clear();
    const TCertificadosConf &certificados = FPConfiguracoes.Certificados;
    if (certificadoConfigurado(certificados) && certificados.VerificarValidade) {
        const QDateTime vencimento = FPDFeOwner.SSL().CertDataVenc();
        if (Relogio::agora() > vencimento)
            throw ERUDiDFeException(u"Data de Validade do Certificado já expirou: "_s
                                    + vencimento.toLocalTime().toString(u"dd/MM/yyyy"_s));
    }
    if ((MimeType.isEmpty() || MimeType.contains(u"xml"_s, Qt::CaseInsensitive))
        && !EnvelopeSoap.isEmpty() && !RUDiDFeUtil::XmlAssinado(EnvelopeSoap))
        EnvelopeSoap = ComDeclaracaoUTF8(EnvelopeSoap);

    bool retentar = false;
    do {
        retentar = false;
        bool tratado = false;
        RetWS.clear();
        RetornoWS.clear();
        int codigoHttp = 0;
        int codigoInterno = 0;
        try {
            if (FPDFeOwner.OnTransmit) {
                FPDFeOwner.OnTransmit(EnvelopeSoap, URL, SoapAction, MimeType, RetornoWS,
                                      codigoHttp, codigoInterno);
                if (codigoInterno != 0)
                    throw ERUDiDFeException(u"Erro ao Transmitir"_s);
            } else if (FPDFeOwner.Integrador.lock()) {
                transmitirPeloIntegrador();
            } else {
                transmitirPorHttp(codigoHttp, codigoInterno);
            }
        } catch (const std::exception &) {
            if (FPDFeOwner.OnTransmitError)
                FPDFeOwner.OnTransmitError(codigoHttp, codigoInterno, URL, EnvelopeSoap,
                                           SoapAction, retentar, tratado);
            if (codigoInterno == codigoTempoEsgotado)
                throw ERUDiDFeTimeOutException(u"Connection Time Out"_s);
            if (!retentar && !tratado)
                throw;
        }
    } while (retentar);
}

void TDFeWebService::transmitirPeloIntegrador()
{
    const auto integrador = FPDFeOwner.Integrador.lock();
    defineParametro(integrador->Parametros, u"dados"_s,
                    RUDiDFeUtil::CodificarBase64(EnvelopeSoap.toUtf8()));
    integrador->Enviar(true);
    const QStringList &respostas = integrador->Respostas();
    const qsizetype linhas = respostas.size();
    if (linhas >= 3 && linhas <= 5)
        throw ERUDiDFeException(respostas.at(2));
    // Two or six lines lack the line that would be read: as invalid as fewer.
    if (linhas < 7)
        throw ERUDiDFeException(u"Resposta do Integrador inválida"_s);
    const QString resposta = respostas.at(6);
    const std::optional<QByteArray> decodificada = RUDiDFeUtil::DecodificarBase64(resposta);
    RetornoWS = decodificada ? QString::fromUtf8(*decodificada) : resposta;
}

void TDFeWebService::transmitirPorHttp(int &pCodigoHttp, int &pCodigoInterno)
{
    const TWebServicesConf &webServices = FPConfiguracoes.WebServices;
    const TCertificadosConf &certificados = FPConfiguracoes.Certificados;
    TConfiguracaoHttp configuracao;
    configuracao.tempoLimiteMs = webServices.TimeOut;
    if (!webServices.ProxyHost.isEmpty())
        configuracao.proxy = TProxyHttp{webServices.ProxyHost, webServices.ProxyPort.toUShort(),
                                        webServices.ProxyUser, webServices.ProxyPass};
    if (certificadoConfigurado(certificados)) {
        const TCertificadoPkcs12 &certificado = FPDFeOwner.SSL().Certificado();
        configuracao.certificadoCliente = certificado.certificado;
        configuracao.chaveCliente = certificado.chave;
        configuracao.cadeiaCliente = certificado.cadeia;
    }
    if (!certificados.ArquivoAutoridades.isEmpty()) {
        configuracao.autoridadesExtras =
            QSslCertificate::fromPath(certificados.ArquivoAutoridades, QSsl::Pem);
        if (configuracao.autoridadesExtras.isEmpty())
            throw ERUDiDFeException(u"Nenhum certificado de autoridade em: "_s
                                    + certificados.ArquivoAutoridades);
    }

    TRequisicaoHttp requisicao;
    requisicao.metodo = "POST";
    requisicao.url = QUrl(URL);
    QString tipo = MimeType.isEmpty() ? u"application/soap+xml; charset=utf-8"_s : MimeType;
    if (!SoapAction.isEmpty())
        tipo += u"; action=\""_s + SoapAction + u'"';
    requisicao.cabecalhos.append({"Content-Type", tipo.toUtf8()});
    if (!AuthorizationHeader.isEmpty())
        requisicao.cabecalhos.append({"Authorization", AuthorizationHeader.toUtf8()});
    requisicao.corpo = EnvelopeSoap.toUtf8();

    TRespostaHttp resposta;
    try {
        resposta = THttpTransporte(configuracao).Executa(requisicao);
    } catch (const EHttpTempoEsgotado &) {
        pCodigoInterno = codigoTempoEsgotado;
        throw;
    } catch (const EHttp &) {
        pCodigoInterno = codigoFalhaTransmissao;
        throw;
    }
    pCodigoHttp = resposta.status;
    RetornoWS = QString::fromUtf8(resposta.corpo);
    if (ValidateReturnCode && (resposta.status < 200 || resposta.status >= 300)) {
        pCodigoInterno = codigoFalhaTransmissao;
        throw ERUDiDFeException(u"Erro HTTP %1 em %2"_s.arg(resposta.status).arg(URL));
    }
}

bool TDFeWebService::TratarResposta()
{
    LevantarErro(u"TratarResposta não implementado para: "_s + NomeClasse());
    return false;
}

void TDFeWebService::EncerrarServico() {}

void TDFeWebService::ExigirResposta()
{
    if (!RetWS.isEmpty())
        return;
    QString texto = u"Erro ao obter resposta do webservice."_s;
    if (!RetornoWS.isEmpty())
        texto += u"\r\n"_s + RetornoWS;
    throw ERUDiDFeException(texto);
}

QString TDFeWebService::PrefixoWsdl() const
{
    return FPDFeOwner.GetNameSpaceURI() + u"/wsdl/"_s;
}

void TDFeWebService::AssinarMensagem(const QString &ConteudoXML, const QString &docElement,
                                     const QString &infElement, const QString &MsgErro,
                                     const QString &IdSignature)
{
    try {
        DadosMsg = FPDFeOwner.SSL().Assinar(ConteudoXML, docElement, infElement, IdSignature);
    } catch (const std::exception &e) {
        LevantarErro(MsgErro, &e);
    }
}

QString TDFeWebService::TextoResumoResposta() const
{
    return {};
}

QString TDFeWebService::TextoErroServico(const std::exception &) const
{
    return {};
}

QString TDFeWebService::MontarCabecalhoMsg()
{
    return GerarUFCabecalho() + GerarVersaoDadosSoap();
}

QString TDFeWebService::GerarVersaoDadosSoap()
{
    LevantarErro(u"GerarVersaoDadosSoap não implementado para: "_s + NomeClasse());
    return {};
}

QString TDFeWebService::GerarUFCabecalho() const
{
    return u"<cUF>"_s + QString::number(FPConfiguracoes.WebServices.UFCodigo) + u"</cUF>"_s;
}

QString TDFeWebService::TextoParaGravar(const QString &pTexto) const
{
    return pTexto;
}

QString TDFeWebService::PrefixoArquivo() const
{
    return Relogio::agora().toString(u"yyyyMMddHHmmss"_s);
}

void TDFeWebService::DefinirParametroIntegrador(const QString &pNome, const QString &pValor) const
{
    if (const auto integrador = FPDFeOwner.Integrador.lock())
        defineParametro(integrador->Parametros, pNome, pValor);
}

void TDFeWebService::CopiarOpcoesGerador(TGeradorOpcoes &Opcoes) const
{
    const TGeralConf &geral = FPConfiguracoes.Geral();
    Opcoes.FormatoAlerta = geral.FormatoAlerta;
    Opcoes.RetirarAcentos = geral.RetirarAcentos;
    Opcoes.RetirarEspacos = geral.RetirarEspacos;
    Opcoes.IdentarXML = geral.IdentarXML;
    Opcoes.QuebraLinha = FPConfiguracoes.WebServices.QuebradeLinha;
}

QString TDFeWebService::PrimeiroConteudo(std::initializer_list<const char16_t *> pElementos) const
{
    for (const char16_t *elemento : pElementos) {
        const QString conteudo =
            RUDiDFeUtil::SepararDados(RetornoWS, QString::fromUtf16(elemento));
        if (!conteudo.isEmpty())
            return conteudo;
    }
    return {};
}

void TDFeWebService::registrarEGravarResposta()
{
    RegistrarMensagem(TextoResumoResposta(), true);
    GravarResposta();
}

bool TDFeWebService::executarChamada()
{
    DefinirDadosMsg();
    if (FPDFeOwner.Integrador.lock())
        PrepararIntegrador();
    MontarEnvelopeSoap();
    GravarEnvio();

    try {
        bool resultado = false;
        try {
            TransmitirEnvelope();
            resultado = TratarResposta();
        } catch (...) {
            // The reply is logged and saved whether its reading succeeded or not.
            registrarEGravarResposta();
            throw;
        }
        registrarEGravarResposta();
        return resultado;
    } catch (const ERUDiDFeException &e) {
        bool tratado = false;
        FPDFeOwner.FazerLog(u"ERRO: "_s + e.Message(), tratado);
        if (!tratado)
            throw;
        return false;
    } catch (const std::exception &e) {
        LevantarErro(TextoErroServico(e), &e);
        return false;
    }
}

bool TDFeWebService::Executar()
{
    RegistrarMensagem(u"Inicio "_s + NomeClasse(), false);
    PrepararServico();
    try {
        const bool resultado = executarChamada();
        EncerrarServico();
        return resultado;
    } catch (...) {
        EncerrarServico();
        throw;
    }
}
