#pragma once
// The NF-e web services of the component: service status, batch sending and the receipt
// queries, each an object reused for every call of its kind.
#include "fiscal/nfe/model/pcnConversaoNFe.h"
#include "fiscal/nfe/services/pcnConsReciDFe.h"
#include "fiscal/nfe/services/pcnRetEnvNFe.h"
#include "fiscal/nfe/webservices/RUDiDFeWebService.h"
#include "fiscal/nfe/webservices/RUDiNFe.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class NotaFiscal;
class TNotasFiscais;
class TConfiguracoesNFe;
namespace pcnConsSitNFe {
class TRetConsSitNFe;
}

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

    /// Sends the batch and, when the answer is a receipt, queries it; failures are raised
    /// through the component.
    bool Envia(const QString &ALote, bool ASincrono = false, bool AZipado = false);
    bool Envia(qint64 ALote, bool ASincrono = false, bool AZipado = false);

private:
    TRUDiNFe &m_componente; // not owned
    std::unique_ptr<TNFeStatusServico> m_statusServico;
    std::unique_ptr<TNFeRecepcao> m_enviar;
    std::unique_ptr<TNFeRetRecepcao> m_retorno;
    std::unique_ptr<TNFeRecibo> m_recibo;
};
