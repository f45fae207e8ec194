#pragma once
// One call to a tax-authority web service: the request wrapped in a SOAP 1.2 envelope, sent with
// the configured client certificate to a server whose certificate is always verified, the
// answer read, and both saved and logged as the settings say.
#include <QString>

#include <exception>
#include <initializer_list>

class TConfiguracoes;
class TGeradorOpcoes;
class TRUDiDFe;

class TDFeWebService
{
public:
    explicit TDFeWebService(TRUDiDFe &AOwner);
    virtual ~TDFeWebService();
    TDFeWebService(const TDFeWebService &) = delete;
    TDFeWebService &operator=(const TDFeWebService &) = delete;

    QString SoapVersion;
    QString SoapEnvelopeAtributtes;
    QString HeaderElement;
    QString BodyElement;
    QString CabMsg;
    QString DadosMsg;
    QString EnvelopeSoap;
    QString RetornoWS;
    QString RetWS;
    QString Msg;
    QString URL;
    QString VersaoServico;
    QString ArqEnv;
    QString ArqResp;
    QString Servico;
    QString SoapAction;
    QString MimeType;
    QString AuthorizationHeader;
    bool ValidateReturnCode = true;

    virtual void Clear();
    /// Runs one call: the result of TratarResposta, or false when the owner's log event absorbed
    /// a failure.
    virtual bool Executar();

protected:
    TConfiguracoes &FPConfiguracoes; // not owned
    TRUDiDFe &FPDFeOwner;            // not owned

    /// The name of the concrete service class, for the messages of missing steps.
    QString NomeClasse() const;

    virtual void RegistrarMensagem(const QString &AMsg, bool Exibir);
    virtual void LevantarErro(const QString &AMsg, const std::exception *E = nullptr);
    virtual void PrepararServico();
    virtual void DefinirServicoEAction();
    virtual void DefinirURL();
    virtual void DefinirDadosMsg();
    virtual void PrepararIntegrador();
    virtual void MontarEnvelopeSoap();
    virtual void GravarEnvio();
    virtual void TransmitirEnvelope();
    virtual bool TratarResposta();
    virtual void GravarResposta();
    virtual void EncerrarServico();
    virtual void ExigirResposta();
    virtual QString PrefixoWsdl() const;
    virtual void AssinarMensagem(const QString &ConteudoXML, const QString &docElement,
                                 const QString &infElement, const QString &MsgErro,
                                 const QString &IdSignature = {});
    virtual QString TextoResumoResposta() const;
    virtual QString TextoErroServico(const std::exception &E) const;
    virtual QString MontarCabecalhoMsg();
    virtual QString GerarVersaoDadosSoap();
    virtual QString GerarUFCabecalho() const;
    virtual QString PrefixoArquivo() const;
    /// The text as the request and reply files receive it (as it stands by default).
    virtual QString TextoParaGravar(const QString &pTexto) const;

    /// Sets a parameter of the attached integrator (nothing without one).
    void DefinirParametroIntegrador(const QString &pNome, const QString &pValor) const;
    /// The general writing options of the settings, for a message writer.
    void CopiarOpcoesGerador(TGeradorOpcoes &Opcoes) const;
    /// The content of the first of the elements found in RetornoWS with a non-empty content.
    QString PrimeiroConteudo(std::initializer_list<const char16_t *> pElementos) const;

private:
    void transmitirPeloIntegrador();
    void transmitirPorHttp(int &pCodigoHttp, int &pCodigoInterno);
    void registrarEGravarResposta();
    void gravarArquivos(const QString &pNome, const QString &pMensagem, const QString &pEnvelope);
    bool executarChamada();
};
