#pragma once
// Base of the electronic fiscal-document components: settings, signing, the table of
// web-service addresses and versions, the schema files, saving of XML files, and errors the host
// may absorb through its log event.
#include "fiscal/nfe/component/RUDiDFeConfiguracoes.h"
#include "fiscal/nfe/component/RUDiDFeSSL.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

/// Receives a log line; setting Tratado absorbs the error being logged.
using TRUDiGravarLog = std::function<void(const QString &ALogLine, bool &Tratado)>;
/// Replaces the transmission of a request.
using TRUDiDFeOnTransmit =
    std::function<void(const QString &Dados, const QString &URL, const QString &SoapAction,
                       const QString &MimeType, QString &Resposta, int &HTTPResultCode,
                       int &InternalErrorCode)>;
/// Consulted after a failed transmission: may ask for a retry or absorb the failure.
using TRUDiDFeOnTransmitError =
    std::function<void(int HttpError, int InternalError, const QString &URL,
                       const QString &DadosEnviados, const QString &SoapAction, bool &Retentar,
                       bool &Tratado)>;

/// One e-mail as the DF-e components hand it to the e-mail component.
struct TRUDiMailMensagem
{
    QString Para;
    QString Assunto;
    QString Corpo;            // as given, markup included
    QString CorpoAlternativo; // the body without markup tags
    QStringList CC;
    QStringList BCC;
    QStringList ReplyTo;
    QString NomeAnexoEmMemoria; // name of AnexoEmMemoria when it is set
    std::optional<QByteArray> AnexoEmMemoria;
    QStringList ArquivosAnexos;
};

/// The e-mail component: sends one message or raises with its own error.
class TRUDiMail
{
public:
    virtual ~TRUDiMail() = default;
    virtual void Enviar(const TRUDiMailMensagem &pMensagem) = 0;
};

class TRUDiIntegrador;

/// The services table: an INI text whose sections and keys are found ignoring case.
class TTabelaServicos
{
public:
    void Carregar(const QString &pTexto);
    bool SecaoExiste(const QString &pSecao) const;
    QString Valor(const QString &pSecao, const QString &pChave) const;
    /// Keys of the section in file order.
    QList<QPair<QString, QString>> Chaves(const QString &pSecao) const;

private:
    QHash<QString, QList<QPair<QString, QString>>> m_secoes; // by upper-case name
};

class TRUDiDFe
{
public:
    /// pConfiguracoes: the settings of the document kind (the NF-e component gives its own).
    explicit TRUDiDFe(std::unique_ptr<TConfiguracoes> pConfiguracoes);
    TRUDiDFe();
    virtual ~TRUDiDFe();
    TRUDiDFe(const TRUDiDFe &) = delete;
    TRUDiDFe &operator=(const TRUDiDFe &) = delete;

    TConfiguracoes &Configuracoes() const { return *m_configuracoes; }
    /// The signing object, with the certificate of the settings as they are now.
    TDFeSSL &SSL();

    TRUDiGravarLog OnGerarLog;
    std::function<void()> OnStatusChange;
    TRUDiDFeOnTransmit OnTransmit;
    TRUDiDFeOnTransmitError OnTransmitError;
    /// Not owned: empty again once the e-mail component is gone.
    std::weak_ptr<TRUDiMail> MAIL;
    /// Not owned: empty again once the integrator is gone.
    std::weak_ptr<TRUDiIntegrador> Integrador;
    /// The signing object's event, called before it signs.
    TDFeSSLAntesDeAssinar &OnAntesDeAssinar() { return m_ssl.OnAntesDeAssinar; }
    QString FPSeparadorVersaoSchema = QStringLiteral("_v");

    /// Writes the text as UTF-8 with the UTF-8 declaration, whole or not at all (temporary file
    /// and rename). Folder: the name's own, else aPath, else the save folder. False when a
    /// failure was absorbed by the log event; raises ERUDiDFeException otherwise.
    bool Gravar(const QString &NomeArquivo, const QString &ConteudoXML, const QString &aPath = {});
    /// Sends through MAIL; raises ERUDiDFeException without one. Sending errors propagate.
    void EnviarEmail(const QString &sPara, const QString &sAssunto,
                     const QStringList *sMensagem = nullptr, const QStringList *sCC = nullptr,
                     const QStringList *Anexos = nullptr,
                     const std::optional<QByteArray> &StreamNFe = std::nullopt,
                     const QString &NomeArq = {}, const QStringList *sReplyTo = nullptr,
                     const QStringList *sBCC = nullptr);
    void FazerLog(const QString &Msg, bool &Tratado);
    /// Logs "ERRO: " + text; raises ERUDiDFeException unless the log event absorbed it.
    void GerarException(const QString &Msg, const std::exception *E = nullptr);

    virtual void CarregarParametrosServicos(bool ApenasSeNaoCarregado = true);
    virtual QString NomeSchemaDoServico(const QString &NomeServico) const;
    virtual QString VersaoDoNomeSchema(const QString &NomeArquivo) const;
    virtual QString VersaoSchemaComoTexto(double Versao) const;
    virtual double VersaoSchemaComoNumero(const QString &Texto) const;
    /// Full path of the schema file; with no file of that version, the highest version not
    /// above it (Versao becomes that version, 0 when none). Raises when the folder has none.
    virtual QString LocalizarSchema(const QString &NomeSchema, double &Versao);
    virtual QString GetNomeModeloDFe() const;
    virtual QString GetNameSpaceURI() const;
    virtual double LerVersaoDeParams(const QString &ModeloDFe, const QString &UF,
                                     TpcnTipoAmbiente TipoAmbiente, const QString &NomeServico,
                                     double VersaoBase);
    virtual QString LerURLDeParams(const QString &ModeloDFe, const QString &UF,
                                   TpcnTipoAmbiente TipoAmbiente, const QString &NomeServico,
                                   double VersaoBase);

    void LerServicoChaveDeParams(const QString &NomeSessao, const QString &NomeServico,
                                 double &Versao, QString &URL);
    void LerDeParams(const QString &NomeSessao, const QString &NomeServico, double &Versao,
                     QString &Servico);
    void LerServicoDeParams(const QString &ModeloDFe, const QString &UF,
                            TpcnTipoAmbiente TipoAmbiente, const QString &NomeServico,
                            double &Versao, QString &URL);
    void LerServicoDeParams(const QString &ModeloDFe, const QString &UF,
                            TpcnTipoAmbiente TipoAmbiente, const QString &NomeServico,
                            double &Versao, QString &URL, QString &Servico, QString &SoapAction);

    const QStringList &ListaDeSchemas() const { return m_listaDeSchemas; }

private:
    std::pair<double, QString> lerVersaoEURL(const QString &ModeloDFe, const QString &UF,
                                             TpcnTipoAmbiente TipoAmbiente,
                                             const QString &NomeServico, double VersaoBase);
    void lerSecao(const QString &pSecao, const QString &pNomeServico, double pVersao,
                  double &pVersaoLida, QString &pURL, QString &pServico, QString &pSoapAction);

    std::unique_ptr<TConfiguracoes> m_configuracoes;
    TDFeSSL m_ssl;
    QStringList m_listaDeSchemas;
    QString m_pathSchemas;
    TTabelaServicos m_iniParams;
    bool m_iniParamsCarregado = false;
};

/// The current moment: local time with the automatic time-zone setting; otherwise the same
/// instant at the offset the settings give (the manual offset, or that of the configured state).
QDateTime AgoraNoFusoConfigurado(const TRUDiDFe &Componente);

/// The text with the UTF-8 XML declaration in front: a text declaring UTF-8 in its first 50
/// characters stays as it is; any other declaration is replaced.
QString ComDeclaracaoUTF8(const QString &pXml);
