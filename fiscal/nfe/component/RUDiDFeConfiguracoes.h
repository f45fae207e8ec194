#pragma once
// The settings every fiscal-document component shares: general, web services, certificate,
// files and technical responsible. The secrets (certificate password, CSC) live in memory only:
// nothing here logs or saves them.
#include "fiscal/nfe/component/pcnConversao.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>

class TConfiguracoes;
class TRUDiDFe;

class TGeralConf
{
public:
    virtual ~TGeralConf() = default;
    bool Salvar = true;
    bool ExibirErroSchema = true;
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
};

enum class TTimeZoneModoDeteccao { tzSistema, tzPCN, tzManual };

class TWebServicesConf
{
public:
    TpcnTipoAmbiente Ambiente = TpcnTipoAmbiente::taHomologacao;
    QString UF = QStringLiteral("SP");
    int UFCodigo = 35;
    int TimeOut = 5000;
    QString ProxyHost;
    QString ProxyPort;
    QString ProxyUser;
    QString ProxyPass;
    bool Salvar = false;
    QString QuebradeLinha = QStringLiteral("|");
    TTimeZoneModoDeteccao TimeZoneModo = TTimeZoneModoDeteccao::tzSistema;
    QString TimeZone; // "-03:00", with tzManual
    QString ResourceName = QStringLiteral("RUDiServicos"); // the built-in services table
    QString Params; // the services table's text once read
    bool Visualizar = false;            // show the web services' messages to the user
    int AguardarConsultaRet = 0;        // ms before the first receipt query
    bool AjustaAguardaConsultaRet = false; // take that wait from the status service's tMed
    /// Repeated receipt queries; a value below 1 becomes 5.
    int Tentativas() const { return m_tentativas; }
    void SetTentativas(int pValor) { m_tentativas = pValor <= 0 ? 5 : pValor; }
    /// Milliseconds between receipt queries; never below 1000.
    int IntervaloTentativas() const { return m_intervaloTentativas; }
    void SetIntervaloTentativas(int pValor) { m_intervaloTentativas = std::max(1000, pValor); }
    /// The host-name text that marks a service address of the shared authority of RS (SVRS).
    QString HostSVRS = QStringLiteral("svrs.rs.gov.br");

private:
    int m_tentativas = 5;
    int m_intervaloTentativas = 1000;
};

class TCertificadosConf
{
public:
    QString ArquivoPFX;
    QByteArray DadosPFX;
    QString Senha;
    QString NumeroSerie;
    bool VerificarValidade = true;
    /// PEM file of authorities trusted for the servers besides the system's (empty: none).
    QString ArquivoAutoridades;
};

// The file settings' values, apart from their owner, so that Assign copies them whole.
struct TArquivosConfValores
{
    QString PathSalvar; // empty: the folder "Docs" of the application folder
    QString PathSchemas;
    QString IniServicos; // empty: the built-in table
    bool Salvar = true;
    bool AdicionarLiteral = false;
    bool SepararPorCNPJ = false;
    bool SepararPorIE = false;
    bool SepararPorModelo = false;
    bool SepararPorAno = false;
    bool SepararPorMes = false;
    bool SepararPorDia = false;
};

class TArquivosConf : public TArquivosConfValores
{
public:
    explicit TArquivosConf(TConfiguracoes &pDono) : m_dono(pDono) {}
    virtual ~TArquivosConf() = default;
    TArquivosConf(const TArquivosConf &) = delete;
    TArquivosConf &operator=(const TArquivosConf &) = delete;

    /// The folder rule: APath, or PathSalvar when empty, then sub-folders by CNPJ, IE, model,
    /// year, month (yyyymm), day and literal as the options say; ends with "/".
    QString GetPath(const QString &APath, const QString &ALiteral, const QString &CNPJ = {},
                    const QString &IE = {}, const QDateTime &Data = {},
                    const QString &ModeloDescr = {}) const;

protected:
    TConfiguracoes &m_dono;
};

class TRespTecConf
{
public:
    int IdCSRT = 0;
    QString CSRT;
};

class TConfiguracoes
{
public:
    TConfiguracoes();
    virtual ~TConfiguracoes();

    TGeralConf &Geral() const { return *m_geral; }
    TArquivosConf &Arquivos() const { return *m_arquivos; }
    TWebServicesConf WebServices;
    TCertificadosConf Certificados;
    TRespTecConf RespTec;
    QString SessaoIni = QStringLiteral("DFe");

    /// The component that owns these settings; null for settings on their own.
    const TRUDiDFe *Dono = nullptr;

protected:
    TConfiguracoes(std::unique_ptr<TGeralConf> pGeral,
                   std::function<std::unique_ptr<TArquivosConf>(TConfiguracoes &)> pArquivos);

private:
    std::unique_ptr<TGeralConf> m_geral;
    std::unique_ptr<TArquivosConf> m_arquivos;
};
