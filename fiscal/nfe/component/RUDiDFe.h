#pragma once
// Base of the electronic fiscal-document components: settings, signing, the table of
// web-service addresses and versions, the schema files, saving of XML files, and errors the host
// may absorb through its log event.
#include "fiscal/nfe/component/RUDiDFeConfiguracoes.h"
#include "fiscal/nfe/component/RUDiDFeSSL.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

/// Receives a log line; setting Tratado absorbs the error being logged.
using TRUDiGravarLog = std::function<void(const QString &ALogLine, bool &Tratado)>;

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
    QString FPSeparadorVersaoSchema = QStringLiteral("_v");

    /// Writes the text as UTF-8 with the UTF-8 declaration, whole or not at all (temporary file
    /// and rename). Folder: the name's own, else aPath, else the save folder. False when a
    /// failure was absorbed by the log event; raises ERUDiDFeException otherwise.
    bool Gravar(const QString &NomeArquivo, const QString &ConteudoXML, const QString &aPath = {});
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

/// The text with the UTF-8 XML declaration in front: a text declaring UTF-8 in its first 50
/// characters stays as it is; any other declaration is replaced.
QString ComDeclaracaoUTF8(const QString &pXml);
