#pragma once
// Settings of the NF-e component: model and layout version, the NFC-e security code (CSC) and
// QR-code version, two switches of the NF-e writer, and the folders of NF-e, voiding and event
// files.
#include "fiscal/nfe/component/RUDiDFeConfiguracoes.h"

#include <QDateTime>
#include <QString>

class TGeralConfNFe : public TGeralConf
{
public:
    TpcnModeloDF ModeloDF() const { return m_modeloDF; }
    void SetModeloDF(TpcnModeloDF pModelo);
    int ModeloDFCodigo() const { return m_modeloDFCodigo; }
    TpcnVersaoDF VersaoDF = TpcnVersaoDF::ve400;
    bool AtualizarXMLCancelado = false;
    const QString &IdCSC() const { return m_idCSC; }
    /// Stored as an integer written with 6 digits ("12" is "000012", "abc" is "000000").
    void SetIdCSC(const QString &pIdCSC);
    const QString &CSC() const { return m_csc; }
    void SetCSC(const QString &pCSC); // stored trimmed
    TpcnVersaoQrCode VersaoQRCode = TpcnVersaoQrCode::veqr200;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;
    bool ValidarDigest = true;
    /// The fixed two-digit text of the NFC-e security code built when no CSC is configured.
    QString TextoFixoCSCSubstituto = QStringLiteral("00");
    TpcnTipoEmissao FormaEmissao = TpcnTipoEmissao::teNormal;

    void Assign(const TGeralConfNFe &pDe);

private:
    TpcnModeloDF m_modeloDF = TpcnModeloDF::moNFe;
    int m_modeloDFCodigo = 55;
    QString m_idCSC;
    QString m_csc;
};

class TArquivosConfNFe : public TArquivosConf
{
public:
    using TArquivosConf::TArquivosConf;

    bool EmissaoPathNFe = false;
    bool SalvarEvento = false;
    bool SalvarApenasNFeProcessadas = false;
    bool NormatizarMunicipios = false;
    QString PathNFe;
    QString PathInu;
    QString PathEvento;
    QString PathArquivoMunicipios;
    QString PathDownload;
    /// The documents fetched by the distribution go into a sub-folder by the issuer's name.
    bool SepararPorNome = false;

    /// Modelo 55 "NFe", 65 "NFCe", 0 the owning component's model ("NFe" without one).
    QString GetPathNFe(const QDateTime &Data = {}, const QString &CNPJ = {},
                       const QString &IE = {}, int Modelo = 0) const;
    QString GetPathInu(const QString &CNPJ = {}, const QString &IE = {},
                       const QString &AModelo = {}) const;
    /// pCodigoEvento is the event type's six-digit code ("110110"); the folder is created.
    QString GetPathEvento(int pCodigoEvento, const QString &CNPJ = {}, const QString &IE = {},
                          const QDateTime &Data = {}) const;
    /// The folder of the documents fetched by the distribution: the folder rule over
    /// PathDownload with the literal "Down", then, with SepararPorNome, the issuer's name made a
    /// plain folder name. Never outside the folder the rule starts from.
    QString GetPathDownload(const QString &xNome, const QString &CNPJ = {}, const QString &IE = {},
                            const QDateTime &Data = {}) const;
    /// The same for events, followed by the event's six-digit code when AdicionarLiteral is on.
    QString GetPathDownloadEvento(int pCodigoEvento, const QString &xNome, const QString &CNPJ = {},
                                  const QString &IE = {}, const QDateTime &Data = {}) const;

    void Assign(const TArquivosConfNFe &pDe);
};

class TConfiguracoesNFe : public TConfiguracoes
{
public:
    TConfiguracoesNFe();

    TGeralConfNFe &Geral() const { return static_cast<TGeralConfNFe &>(TConfiguracoes::Geral()); }
    TArquivosConfNFe &Arquivos() const
    {
        return static_cast<TArquivosConfNFe &>(TConfiguracoes::Arquivos());
    }

    void Assign(const TConfiguracoesNFe &pDe);
};
