#pragma once
// The one database connection the whole program shares, its settings and its transaction.
#include "platform/db/FbConexao.h"

#include <QDateTime>
#include <QString>

#include <memory>

/// Where the settings in use came from (for the start-up report; "Pelvora.ini" may override
/// user and password of any of them). The registry is the INI-format registry of the platform.
enum class TFonteParametrosConexao {
    Nenhuma,
    CaminhoIni,
    CaminhoDir,
    RegistroWindows,
    PelvoraCheckoutIni,
    Temporaria
};

class TConexao
{
public:
    /// The program's one instance, created on first use with no connection and no settings.
    static TConexao &get();
    static TConexao &getInstance() { return get(); }

    /// Tests make instances of their own; the program uses get().
    TConexao();
    ~TConexao();
    TConexao(const TConexao &) = delete;
    TConexao &operator=(const TConexao &) = delete;

    /// The shared connection, opened on first use (settings loaded again then). Raises
    /// "Não foi possível conectar ao banco de dados. " + CR LF + the reason when no source gives a
    /// database path, so callers never get a connection that is not there.
    TFbConexao &getConn();
    /// A new open connection the caller owns; none when no database path is known.
    std::unique_ptr<TFbConexao> CreateConnection();
    std::unique_ptr<TFbConexao>
    CreateConnection(const QString &pCaminhoBD, const QString &pUsuarioBD, const QString &pSenhaBD);
    /// Points pConexaoDest at the same database with the same settings and opens it.
    void CloneConnection(TFbConexao &pConexaoBase, TFbConexao &pConexaoDest);
    bool TestaConexao();
    bool DefineParametrosConexaoTemp(const QString &pCaminhoBD, const QString &pUsuarioBD,
                                     const QString &pSenhaBD);
    bool DefineParametrosPadrao();
    bool VerificaParametrosConexaoRegistroWindows(const QString &pKeyName);
    bool AtualizaOuInsereParametrosConexaoRegistroWindows(const QString &pKeyName,
                                                          const QString &pCaminhoBD,
                                                          const QString &pUsuarioBD,
                                                          const QString &pSenhaBD);

    /// One transaction per connection, no nesting: starting inside an open one changes nothing,
    /// and the first confirm or cancel ends it. True, or raises.
    bool iniciaTransacao(TFbConexao *pConexao = nullptr);
    bool confirmaTransacao(TFbConexao *pConexao = nullptr);
    bool cancelaTransacao(TFbConexao *pConexao = nullptr);

    QDateTime DataServidor();
    /// "HH:NN:SS".
    QString HoraServidor();
    /// Distinct remote addresses attached; counted on a connection of its own, so a caller's
    /// open transaction goes on.
    int QuantidadeUsuariosConectados();

    QString CaminhoBD();
    const QString &CaminhoBDRegistroWindows() const { return vCaminhoBDRegistroWindows; }
    const QString &UsuarioBDRegistroWindows() const { return vUsuarioBDRegistroWindows; }
    const QString &SenhaBDRegistroWindows() const { return vSenhaBDRegistroWindows; }
    /// User in use (never the password: that is neither shown nor logged).
    const QString &UsuarioBD() const { return vUsuarioBD; }
    /// For the configuration dialog; never to be logged or shown.
    const QString &SenhaBD() const { return vSenhaBD; }
    TFonteParametrosConexao FonteParametros() const { return m_fonte; }
    /// Whether "Pelvora.ini" overrode user and password.
    bool UsouPelvoraIni() const { return m_pelvoraIni; }

    static QString UsuarioPadrao();
    /// A setting of the build (TK_SENHA_BD_PADRAO), never shown.
    static QString SenhaPadrao();
    static QString ChaveRegistroPadrao();

private:
    void CarregaParametros();
    void carregaCaminhoIni(const QString &pArquivo);
    void carregaPelvoraCheckoutIni(const QString &pArquivo);
    std::unique_ptr<TFbConexao> PreparaConexao(const QString &pCaminhoBD, const QString &pUsuarioBD,
                                               const QString &pSenhaBD) const;
    bool algumVazio() const;
    void abre(TFbConexao &pConexao);
    TFbConexao &alvo(TFbConexao *pConexao);

    std::unique_ptr<TFbConexao> vConexao;
    QString vCaminhoBD;
    QString vUsuarioBD;
    QString vSenhaBD;
    QString vCaminhoBDRegistroWindows;
    QString vUsuarioBDRegistroWindows;
    QString vSenhaBDRegistroWindows;
    TFonteParametrosConexao m_fonte = TFonteParametrosConexao::Nenhuma;
    bool m_pelvoraIni = false;
};

/// Transaction of a routine that may run inside its caller's: begins one only when none is open,
/// and confirms or cancels only the one it began (told by its number, so that one a callee began
/// after ending ours is left alone). Inside a caller's transaction it leaves the ending to the
/// caller; the destructor cancels an own transaction not confirmed.
class TEscopoTransacao
{
public:
    explicit TEscopoTransacao(TFbConexao &pConexao);
    ~TEscopoTransacao();
    TEscopoTransacao(const TEscopoTransacao &) = delete;
    TEscopoTransacao &operator=(const TEscopoTransacao &) = delete;

    /// Raises when a callee already ended the transaction begun here: what followed ran outside
    /// it, so the work cannot be confirmed as one.
    void Confirma();
    /// Logs, without raising, a transaction a callee already ended.
    void Cancela();
    bool Propria() const { return m_numero != 0; }

private:
    /// Our own transaction is still the open one.
    bool aberta() const;
    void registraEncerradaPorOutro();

    TFbConexao &m_conexao;
    quint64 m_numero = 0; ///< of the transaction begun here; 0 inside a caller's
    bool m_encerrada = false; ///< Confirma or Cancela already ran
};
