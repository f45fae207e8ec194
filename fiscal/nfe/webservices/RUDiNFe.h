#pragma once
// The NF-e and NFC-e component: the batch of notes, its sending and the queries of its result,
// over the services table, the certificate and the settings of the DF-e base.
#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "fiscal/nfe/component/RUDiDFe.h"
#include "fiscal/nfe/component/RUDiNFeConfiguracoes.h"
#include "fiscal/nfe/model/pcnConversaoNFe.h"
#include "fiscal/nfe/services/pcnEnvEventoNFe.h"
#include "fiscal/nfe/services/pcnInutNFe.h"

#include <QString>

#include <memory>

class NotaFiscal;
class TNotasFiscais;
class TWebServices;
class TNFe;

class ERUDiNFeException : public ERUDiDFeException
{
public:
    using ERUDiDFeException::ERUDiDFeException;
};


/// The printing of notes (DANFE): an outside component the host links to the NF-e component.
class TRUDiDANFE
{
public:
    virtual ~TRUDiDANFE() = default;
    virtual TpcnTipoImpressao TipoDANFE() const = 0;
    /// Prints the note, or every note of the component when none is given.
    virtual void ImprimirDANFE(const NotaFiscal *pNota) = 0;
    /// Writes the PDF of the note (or of every note) and names it in ArquivoPDF.
    virtual void ImprimirDANFEPDF(const NotaFiscal *pNota) = 0;
    virtual QString ArquivoPDF() const = 0;
};

/// The correction letters the host prepares before sending them.
class TCartaCorrecao
{
public:
    pcnEnvEventoNFe::TEventoNFe CCe;
};

class TRUDiNFe : public TRUDiDFe
{
public:
    TRUDiNFe();
    ~TRUDiNFe() override;

    TConfiguracoesNFe &Configuracoes() const
    {
        return static_cast<TConfiguracoesNFe &>(TRUDiDFe::Configuracoes());
    }
    TNotasFiscais &NotasFiscais() { return *m_notasFiscais; }
    TCartaCorrecao &CartaCorrecao() { return *m_cartaCorrecao; }
    pcnEnvEventoNFe::TEventoNFe &EventoNFe() { return *m_eventoNFe; }
    pcnInutNFe::TinutNFe &InutNFe() { return *m_inutNFe; }
    TWebServices &WebServices() { return *m_webServices; }
    /// Not owned: empty again once the printing component is gone.
    std::weak_ptr<TRUDiDANFE> DANFE;

    TStatusRUDiNFe Status() const { return m_status; }
    void SetStatus(TStatusRUDiNFe stNewStatus);

    static bool CstatConfirmada(int AValue) { return AValue == 100 || AValue == 150; }
    static bool CstatProcessado(int AValue) { return AValue == 100 || AValue == 150; }
    static bool CstatCancelada(int AValue)
    {
        return AValue == 101 || AValue == 135 || AValue == 151 || AValue == 155;
    }
    static bool EhAutorizacao(TpcnVersaoDF AVersao, TpcnModeloDF AModelo, int AUFCodigo);
    /// The schema of a document or event text, by its content.
    static TSchemaNFe IdentificaSchema(const QString &AXML);

    using TRUDiDFe::LerServicoDeParams;
    using TRUDiDFe::LerVersaoDeParams;
    void LerServicoDeParams(TLayOut LayOutServico, double &Versao, QString &URL,
                            QString &Servico, QString &SoapAction);
    QString LerVersaoDeParams(TLayOut LayOutServico);
    QString GerarNomeArqSchema(TLayOut ALayOut, double VersaoServico);
    /// The schema file of an event's details; empty for version 0.
    QString GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, double VersaoServico);

    QString NomeSchemaDoServico(const QString &NomeServico) const override;
    QString GetNomeModeloDFe() const override;
    QString GetNameSpaceURI() const override;

    /// Signs, validates and sends the batch, then queries its receipt when needed; raises the
    /// failures through GerarException.
    bool Enviar(const QString &ALote, bool Imprimir = true, bool Sincrono = false,
                bool Zipado = false);
    bool Enviar(qint64 ALote, bool Imprimir = true, bool Sincrono = false, bool Zipado = false);
    /// Queries each note for its protocol, then sends its cancellation event.
    bool Cancelamento(const QString &AJustificativa, qint64 ALote = 0);
    /// Queries one key (the batch is emptied first) or every note of the batch.
    bool Consultar(const QString &AChave = {}, bool AExtrairEventos = false);
    bool EnviarCartaCorrecao(qint64 idLote);
    /// Completes the events from the batch's notes and sends them; raises the service's Msg
    /// when it fails.
    bool EnviarEvento(qint64 idLote);
    bool Inutilizar(const QString &ACNPJ, const QString &AJustificativa, int AAno, int ASerie,
                    int ANumInicial, int ANumFinal);
    bool AdministrarCSC(const QString &ARaizCNPJ, TpcnIndOperacao AIndOP, int AIdCSC,
                        const QString &ACodigoCSC);
    bool DistribuicaoDFe(int AcUFAutor, const QString &ACNPJCPF, const QString &AultNSU,
                         const QString &ANSU, const QString &AchNFe);
    bool DistribuicaoDFePorUltNSU(int AcUFAutor, const QString &ACNPJCPF, const QString &AultNSU);
    bool DistribuicaoDFePorNSU(int AcUFAutor, const QString &ACNPJCPF, const QString &ANSU);
    bool DistribuicaoDFePorChaveNFe(int AcUFAutor, const QString &ACNPJCPF, const QString &AchNFe);

    static TpcnVersaoQrCode AjustarVersaoQRCode(TpcnVersaoQrCode AVersaoQRCode,
                                                TpcnVersaoDF AVersaoXML);
    QString GetURLConsultaNFCe(int CUF, TpcnTipoAmbiente TipoAmbiente, double Versao);
    /// The NFC-e QR-code address of a signed note.
    QString GetURLQRCode(const TNFe &FNFe);
    /// The 36-digit key of a note issued in contingency.
    static QString GerarChaveContingencia(const TNFe &FNFe);

private:
    QString codigoSeguranca(const QString &pChave, const QString &pIdToken) const;

    std::unique_ptr<TNotasFiscais> m_notasFiscais;
    std::unique_ptr<TCartaCorrecao> m_cartaCorrecao;
    std::unique_ptr<pcnEnvEventoNFe::TEventoNFe> m_eventoNFe;
    std::unique_ptr<pcnInutNFe::TinutNFe> m_inutNFe;
    std::unique_ptr<TWebServices> m_webServices;
    TStatusRUDiNFe m_status = TStatusRUDiNFe::stIdle;
};
