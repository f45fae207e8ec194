#pragma once
// The NF-e and NFC-e component: the batch of notes, its sending and the queries of its result,
// over the services table, the certificate and the settings of the DF-e base.
#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "fiscal/nfe/component/RUDiDFe.h"
#include "fiscal/nfe/component/RUDiNFeConfiguracoes.h"
#include "fiscal/nfe/model/pcnConversaoNFe.h"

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

    QString NomeSchemaDoServico(const QString &NomeServico) const override;
    QString GetNomeModeloDFe() const override;
    QString GetNameSpaceURI() const override;

    /// Signs, validates and sends the batch, then queries its receipt when needed; raises the
    /// failures through GerarException.
    bool Enviar(const QString &ALote, bool Imprimir = true, bool Sincrono = false,
                bool Zipado = false);
    bool Enviar(qint64 ALote, bool Imprimir = true, bool Sincrono = false, bool Zipado = false);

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
    std::unique_ptr<TWebServices> m_webServices;
    TStatusRUDiNFe m_status = TStatusRUDiNFe::stIdle;
};
