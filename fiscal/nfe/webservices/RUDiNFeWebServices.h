#pragma once
// The NF-e web services of the component: service status, batch sending and the receipt
// queries, each an object reused for every call of its kind.
#include "fiscal/nfe/model/pcnConversaoNFe.h"
#include "fiscal/nfe/services/pcnAdmCSCNFCe.h"
#include "fiscal/nfe/services/pcnConsCad.h"
#include "fiscal/nfe/services/pcnConsReciDFe.h"
#include "fiscal/nfe/services/pcnConsSitNFe.h"
#include "fiscal/nfe/services/pcnEnvEventoNFe.h"
#include "fiscal/nfe/services/pcnRetDistDFeInt.h"
#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"
#include "fiscal/nfe/services/pcnRetEnvNFe.h"
#include "fiscal/nfe/webservices/RUDiDFeWebService.h"
#include "fiscal/nfe/webservices/RUDiNFe.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class NotaFiscal;
class TNotasFiscais;
class TConfiguracoesNFe;

class TNFeWebService : public TDFeWebService
{
public:
    explicit TNFeWebService(TRUDiNFe &AOwner);

    TStatusRUDiNFe Status() const { return FPStatus; }
    TLayOut Layout() const { return FPLayout; }
    void Clear() override;

protected:
    TConfiguracoesNFe &FPConfiguracoesNFe; // not owned
    TRUDiNFe &FPNFeOwner;                  // not owned
    TStatusRUDiNFe FPStatus = TStatusRUDiNFe::stIdle;
    TLayOut FPLayout = TLayOut::LayNfeStatusServico;
    QString OldHeaderElement;

    void PrepararServico() override;
    void DefinirURL() override;
    void PrepararIntegrador() override;
    QString GerarVersaoDadosSoap() override;
    void TransmitirEnvelope() override;
    void EncerrarServico() override;
    TpcnModeloDF ModeloDFDaChave(const QString &AChave) const;
    /// What a service's clearing sets: its status, layout and the names of its saved files.
    void IniciarServico(TStatusRUDiNFe pStatus, TLayOut pLayout, const QString &pArqEnv,
                        const QString &pArqResp);

    /// The look-up of the batch services: model, state and layout from the first note.
    void DefinirURLDoLote(TNotasFiscais &pNotas, TpcnVersaoDF pVersaoDF, TLayOut pAutorizacao,
                          TLayOut pRecepcao);
    /// The version of the batch: the first note's, or the configured one for an empty batch.
    TpcnVersaoDF VersaoDoLote(TNotasFiscais &pNotas) const;
    /// Stores a protocol into its note and, for an authorised one, rebuilds and saves nfeProc.
    void AplicarProtocolo(NotaFiscal &pNota, const TProtDFeCollectionItem &pProtocolo);
    /// Saves the note again: its existing file rewritten, then under its computed name when
    /// that differs.
    void GravarNota(NotaFiscal &pNota);
    /// Whether the protocol's digest agrees with the note's (or is not checked).
    bool DigestConfere(const NotaFiscal &pNota, const TProtDFeCollectionItem &pProtocolo) const;
    /// The first note whose key is the protocol's; null when none is.
    static NotaFiscal *NotaDaChave(TNotasFiscais &pNotas, const QString &pChave);
    void DefinirIntegradorDoLote(const QString &pMetodo);
};

class TNFeStatusServico : public TNFeWebService
{
public:
    explicit TNFeStatusServico(TRUDiNFe &AOwner);

    QString versao;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int TMed = 0;
    QDateTime dhRetorno;
    QString xObs;

    void Clear() override;

protected:
    void DefinirServicoEAction() override;
    void PrepararIntegrador() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoResumoResposta() const override;
    QString TextoErroServico(const std::exception &E) const override;
};

class TNFeRecepcao : public TNFeWebService
{
public:
    TNFeRecepcao(TRUDiNFe &AOwner, TNotasFiscais &ANotasFiscais);
    ~TNFeRecepcao() override;

    QString Lote() const { return FLote.trimmed(); }
    void SetLote(const QString &AValue) { FLote = AValue; }
    bool Sincrono = false;
    bool Zipado = false;
    QString Recibo() const { return FRecibo.trimmed(); }
    QString versao;
    TpcnTipoAmbiente TpAmb = TpcnTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    int cUF = 0;
    QString xMotivo;
    QDateTime dhRecbto;
    int TMed = 0;
    QString Protocolo;

    void Clear() override;

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void PrepararIntegrador() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoResumoResposta() const override;
    QString PrefixoArquivo() const override;

private:
    bool leituraAssincrona() const;
    bool tratarRespostaSincrona();

    TNotasFiscais &FNotasFiscais; // not owned
    TpcnVersaoDF FVersaoDF = TpcnVersaoDF::ve400;
    QString FLote;
    QString FRecibo;
    std::unique_ptr<pcnConsSitNFe::TRetConsSitNFe> FNFeRetornoSincrono;
    std::unique_ptr<TretEnvDFe> FNFeRetorno;
};

/// The parts the two receipt queries share.
class TNFeConsultaReciboBase : public TNFeWebService
{
public:
    TNFeConsultaReciboBase(TRUDiNFe &AOwner, TNotasFiscais &ANotasFiscais);

    QString versao;
    TpcnTipoAmbiente TpAmb = TpcnTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    int cUF = 0;
    QString xMotivo;
    int cMsg = 0;
    QString xMsg;
    const TRetConsReciDFe &NFeRetorno() const { return *FNFeRetorno; }

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void PrepararIntegrador() override;
    void DefinirDadosMsg() override;
    /// Reads the reply into NFeRetorno and the fields.
    void LerResposta();
    void ClearRespostas(TStatusRUDiNFe pStatus);
    QString TextoResumo(int pLinhas) const;
    virtual QString ReciboConsultado() const = 0;

    TNotasFiscais &FNotasFiscais; // not owned
    TpcnVersaoDF FVersaoDF = TpcnVersaoDF::ve400;
    std::unique_ptr<TRetConsReciDFe> FNFeRetorno;
};

class TNFeRetRecepcao : public TNFeConsultaReciboBase
{
public:
    TNFeRetRecepcao(TRUDiNFe &AOwner, TNotasFiscais &ANotasFiscais);

    QString Recibo() const { return FRecibo.trimmed(); }
    void SetRecibo(const QString &AValue) { FRecibo = AValue; }
    QString Protocolo;
    QString ChaveNFe;
    /// The waits between queries; sleeps by default.
    std::function<void(int pMilissegundos)> Pausa;

    void Clear() override;
    /// Waits, queries while the batch is in process, then stores the protocols: true when at
    /// least one note of the list is authorised.
    bool Executar() override;
    /// Stores every protocol whose digest agrees; then raises naming the notes whose digest did
    /// not.
    bool AplicarProtocolos();

protected:
    bool TratarResposta() override;
    void EncerrarServico() override;
    QString TextoResumoResposta() const override;
    QString PrefixoArquivo() const override;
    QString ReciboConsultado() const override { return Recibo(); }

private:
    QString FRecibo;
};

class TNFeRecibo : public TNFeConsultaReciboBase
{
public:
    TNFeRecibo(TRUDiNFe &AOwner, TNotasFiscais &ANotasFiscais);

    QString Recibo;

    void Clear() override;

protected:
    bool TratarResposta() override;
    QString TextoResumoResposta() const override;
    QString ReciboConsultado() const override { return Recibo; }
};

/// Sends a message the caller wrote, as it stands, to the address and SOAP action given.
class TNFeEnvioWebService : public TNFeWebService
{
public:
    explicit TNFeEnvioWebService(TRUDiNFe &AOwner);

    QString XMLEnvio;
    QString URLEnvio;
    QString SoapActionEnvio;
    /// The versao attribute of the root element of the last message sent.
    const QString &Versao() const { return FVersao; }

    void Clear() override;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    QString GerarVersaoDadosSoap() override;
    bool TratarResposta() override;
    QString TextoErroServico(const std::exception &E) const override;

private:
    QString FVersao;
};

/// The situation of one NF-e by its access key: the authorisation, the cancellation and the
/// events registered; a note of the batch with that key takes its protocol and is saved again.
class TNFeConsulta : public TNFeWebService
{
public:
    TNFeConsulta(TRUDiNFe &AOwner, TNotasFiscais &ANotasFiscais);
    ~TNFeConsulta() override;

    const QString &NFeChave() const { return FNFeChave; }
    /// Keeps the digits; raises "Chave \"...\" inválida." for a key that is not one.
    void SetNFeChave(const QString &AValue);
    bool ExtrairEventos = false;
    QString Protocolo;
    QDateTime DhRecbto;
    QString XMotivo;
    QString versao;
    TpcnTipoAmbiente TpAmb = TpcnTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    int cUF = 0;
    QString RetNFeDFe;
    pcnProcDFe::TProcDFe &protNFe() { return *FprotNFe; }
    pcnConsSitNFe::TRetCancNFe &retCancNFe() { return *FretCancNFe; }
    TColecao<pcnConsSitNFe::TRetEventoNFeCollectionItem> &procEventoNFe()
    {
        return *FprocEventoNFe;
    }

    void Clear() override;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void PrepararIntegrador() override;
    void DefinirDadosMsg() override;
    QString GerarUFCabecalho() const override;
    bool TratarResposta() override;
    QString TextoResumoResposta() const override;
    QString PrefixoArquivo() const override;
    /// Saves each procEventoNFe of the block as its own file.
    void GravarEventosDaConsulta(QString pBloco);

private:
    void atualizarNota(NotaFiscal &pNota, const pcnConsSitNFe::TRetConsSitNFe &pResposta,
                       const QString &pBlocoEventos);

    TNotasFiscais &FNotasFiscais; // not owned
    QString FNFeChave;
    std::unique_ptr<pcnProcDFe::TProcDFe> FprotNFe;
    std::unique_ptr<pcnConsSitNFe::TRetCancNFe> FretCancNFe;
    std::unique_ptr<TColecao<pcnConsSitNFe::TRetEventoNFeCollectionItem>> FprocEventoNFe;
};

/// The voiding of a range of numbers: the signed request, the answer, and the stored result
/// that joins them.
class TNFeInutilizacao : public TNFeWebService
{
public:
    explicit TNFeInutilizacao(TRUDiNFe &AOwner);

    QString CNPJ;
    int Modelo = 0;
    int Serie = 0;
    int Ano = 0;
    int NumeroInicial = 0;
    int NumeroFinal = 0;
    const QString &Justificativa() const { return FJustificativa; }
    /// Trimmed; raises when empty or shorter than 15 characters.
    void SetJustificativa(const QString &AValue);
    QString ID;
    QString Protocolo;
    QString NomeArquivo;
    const QString &XML_ProcInutNFe() const { return FXML_ProcInutNFe; }
    QString versao;
    TpcnTipoAmbiente TpAmb = TpcnTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;

    void Clear() override;
    QString CaminhoInutilizacao() const;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void PrepararIntegrador() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoResumoResposta() const override;
    QString PrefixoArquivo() const override;

private:
    QString prefixoModelo() const;

    QString FJustificativa;
    QString FXML_ProcInutNFe;
};

/// The registry data of a taxpayer of one state, by IE, CNPJ or CPF.
class TNFeConsultaCadastro : public TNFeWebService
{
public:
    explicit TNFeConsultaCadastro(TRUDiNFe &AOwner);
    ~TNFeConsultaCadastro() override;

    QString UF;
    const QString &IE() const { return FIE; }
    const QString &CNPJ() const { return FCNPJ; }
    const QString &CPF() const { return FCPF; }
    /// A non-empty value clears the other two identifiers.
    void SetIE(const QString &AValue);
    void SetCNPJ(const QString &AValue);
    void SetCPF(const QString &AValue);
    QString versao;
    QString verAplic;
    QString xMotivo;
    int cStat = 0;
    int cUF = 0;
    QDateTime DhCons;
    pcnConsCad::TRetConsCad &RetConsCad() { return *FRetConsCad; }

    void Clear() override;

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void PrepararIntegrador() override;
    void DefinirDadosMsg() override;
    QString GerarUFCabecalho() const override;
    bool TratarResposta() override;
    QString TextoResumoResposta() const override;
    void EncerrarServico() override;

private:
    bool corpoMatoGrosso() const;

    QString FIE;
    QString FCNPJ;
    QString FCPF;
    QString OldBodyElement;
    std::unique_ptr<pcnConsCad::TRetConsCad> FRetConsCad;
};

/// Sends the component's events: each one signed, the batch and every event's details checked
/// against their schemas, and each registered event saved with its answer (procEventoNFe).
class TNFeEnvEvento : public TNFeWebService
{
public:
    TNFeEnvEvento(TRUDiNFe &AOwner, pcnEnvEventoNFe::TEventoNFe &AEvento);
    ~TNFeEnvEvento() override;

    qint64 idLote = 0;
    int cStat = 0;
    QString xMotivo;
    TpcnTipoAmbiente TpAmb = TpcnTipoAmbiente::taHomologacao;
    pcnRetEnvEventoNFe::TRetEventoNFe &EventoRetorno() { return *FEventoRetorno; }

    void Clear() override;
    QString CaminhoEvento(const QString &ACNPJ, const QString &AIE) const;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void PrepararIntegrador() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoResumoResposta() const override;
    QString PrefixoArquivo() const override;

private:
    pcnEnvEventoNFe::TEventoNFe &FEvento; // not owned
    QString FCNPJ;
    QString FIE;
    QStringList FEventosAssinados; // each signed evento, in the order of the list
    std::unique_ptr<pcnRetEnvEventoNFe::TRetEventoNFe> FEventoRetorno;
};

/// Lists, issues or revokes the NFC-e security codes (CSC). The codes go back to the caller
/// only: the saved request and reply carry them masked.
class TAdministrarCSCNFCe : public TNFeWebService
{
public:
    explicit TAdministrarCSCNFCe(TRUDiNFe &AOwner);
    ~TAdministrarCSCNFCe() override;

    QString RaizCNPJ;
    TpcnIndOperacao indOP = TpcnIndOperacao::ioConsultaCSC;
    int idCsc = 0;
    QString codigoCsc;
    pcnAdmCSCNFCe::TRetAdmCSCNFCe &retAdmCSCNFCe() { return *FretAdmCSCNFCe; }

    void Clear() override;

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    void ExigirResposta() override;
    QString TextoResumoResposta() const override;
    QString TextoErroServico(const std::exception &E) const override;
    QString TextoParaGravar(const QString &pTexto) const override;

private:
    std::unique_ptr<pcnAdmCSCNFCe::TRetAdmCSCNFCe> FretAdmCSCNFCe;
};

/// The documents and events of the national distribution that name the party: after the last
/// NSU held, one NSU or one key; each named, filed and saved as the settings say.
class TDistribuicaoDFe : public TNFeWebService
{
public:
    explicit TDistribuicaoDFe(TRUDiNFe &AOwner);
    ~TDistribuicaoDFe() override;

    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString chNFe;
    const QString &NomeArq() const { return FNomeArq; }
    const QStringList &ListaArqs() const { return FListaArqs; }
    pcnRetDistDFeInt::TRetDistDFeInt &retDistDFeInt() { return *FretDistDFeInt; }

    void Clear() override;
    QString CaminhoDownload(const pcnRetDistDFeInt::TdocZipCollectionItem &AItem) const;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoResumoResposta() const override;
    QString TextoErroServico(const std::exception &E) const override;

private:
    QString FNomeArq;
    QStringList FListaArqs;
    std::unique_ptr<pcnRetDistDFeInt::TRetDistDFeInt> FretDistDFeInt;
};

class TWebServices
{
public:
    explicit TWebServices(TRUDiNFe &AOwner);
    ~TWebServices();
    TWebServices(const TWebServices &) = delete;
    TWebServices &operator=(const TWebServices &) = delete;

    TRUDiNFe &RUDiNFe() const { return m_componente; }
    TNFeStatusServico &StatusServico() { return *m_statusServico; }
    TNFeRecepcao &Enviar() { return *m_enviar; }
    TNFeRetRecepcao &Retorno() { return *m_retorno; }
    TNFeRecibo &Recibo() { return *m_recibo; }
    TNFeConsulta &Consulta() { return *m_consulta; }
    TNFeInutilizacao &Inutilizacao() { return *m_inutilizacao; }
    TNFeConsultaCadastro &ConsultaCadastro() { return *m_consultaCadastro; }
    TNFeEnvEvento &EnvEvento() { return *m_envEvento; }
    TAdministrarCSCNFCe &AdministrarCSCNFCe() { return *m_administrarCSCNFCe; }
    TDistribuicaoDFe &DistribuicaoDFe() { return *m_distribuicaoDFe; }
    TNFeEnvioWebService &EnvioWebService() { return *m_envioWebService; }

    /// Sends the batch and, when the answer is a receipt, queries it; failures are raised
    /// through the component.
    bool Envia(const QString &ALote, bool ASincrono = false, bool AZipado = false);
    bool Envia(qint64 ALote, bool ASincrono = false, bool AZipado = false);
    /// Voids the range; an invalid CNPJ or CPF raises before anything is sent.
    void Inutiliza(const QString &ACNPJ, const QString &AJustificativa, int Ano, int Modelo,
                   int Serie, int NumeroInicial, int NumeroFinal);

private:
    TRUDiNFe &m_componente; // not owned
    std::unique_ptr<TNFeStatusServico> m_statusServico;
    std::unique_ptr<TNFeRecepcao> m_enviar;
    std::unique_ptr<TNFeRetRecepcao> m_retorno;
    std::unique_ptr<TNFeRecibo> m_recibo;
    std::unique_ptr<TNFeConsulta> m_consulta;
    std::unique_ptr<TNFeInutilizacao> m_inutilizacao;
    std::unique_ptr<TNFeConsultaCadastro> m_consultaCadastro;
    std::unique_ptr<TNFeEnvEvento> m_envEvento;
    std::unique_ptr<TAdministrarCSCNFCe> m_administrarCSCNFCe;
    std::unique_ptr<TDistribuicaoDFe> m_distribuicaoDFe;
    std::unique_ptr<TNFeEnvioWebService> m_envioWebService;
};
