#pragma once
// The daily version report's thread: one call of the version-history service with values copied
// in before it starts, so it touches no database and no screen. At most one report per run.

#include <QDateTime>
#include <QString>
#include <QThread>

class TFbConexao;

/// The report settings of PARALOGIN.
struct TConfiguracaoVersaoCliente
{
    QString WsKovVersaoCliente; // address of the service description
    bool UtilizaProxy = false;
    QString Proxy;
    int PortaProxy = 0;
    bool AutenticacaoProxy = false;
    QString UsuarioProxy;
    QString SenhaProxy; // scrambled, as stored; descrambled only for the call

    /// The first row of PARALOGIN; defaults without one.
    static TConfiguracaoVersaoCliente Le(TFbConexao &pConexao);
};

class TTransmiteVersaoCliente : public QThread
{
    Q_OBJECT
public:
    static TTransmiteVersaoCliente &Instancia();

    /// Prepares the single thread from PARALOGIN of the connection and starts it, unless it has
    /// already run in this program run. True when it was started.
    static bool Executar(TFbConexao &pSQLConnection, const QString &pCodCLiente,
                         const QString &pVersao, const QString &pModulo);

    /// The call itself, on the calling thread; errors are swallowed. True when the service was
    /// reached and answered.
    bool Transmite() const;

    const TConfiguracaoVersaoCliente &Configuracao() const { return vConfiguracao; }
    const QString &CodCliente() const { return vCodCliente; }
    const QString &Modulo() const { return vModulo; }
    const QString &Versao() const { return vVersao; }
    const QString &Maquina() const { return vMaquina; }
    const QDateTime &Momento() const { return vMomento; }

    /// A fresh run of the program: the thread may start again (tests).
    static void NovaExecucao();

    TTransmiteVersaoCliente() = default;
    ~TTransmiteVersaoCliente() override;

protected:
    void run() override;

private:
    void Prepara(TFbConexao &pConexao, const QString &pCodCliente, const QString &pVersao,
                 const QString &pModulo);

    TConfiguracaoVersaoCliente vConfiguracao;
    QString vCodCliente;
    QString vModulo;
    QString vVersao;
    QString vMaquina;
    QDateTime vMomento;
    bool vIniciada = false;
};
