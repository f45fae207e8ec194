#pragma once
// The fiscal integrator: an outside program that takes commands as XML files in an input folder
// and answers with XML files in an output folder. A command is written under its name and a
// session number, and the answer carrying that number is waited for, read and handed back.
#include "core/xml/pcnGerador.h"
#include "core/xml/pcnLeitor.h"
#include "platform/EBase.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class EIntegradorException : public EBase
{
public:
    using EBase::EBase;
};

class EComandoIntegradorException : public EBase
{
public:
    using EBase::EBase;
};

/// The time of the waits: the workstation's clock and a real pause, or a test's own.
struct TRelogioIntegrador
{
    std::function<QDateTime()> agora;
    std::function<void(int pMilissegundos)> pausa;
    static TRelogioIntegrador Sistema();
};

/// The access key of the validator in a command (the peer needs it in the file) hidden for log
/// lines and backups.
QString MascaraChaveValidador(const QString &pTexto);

class TIntegradorResposta
{
public:
    int Identificador = 0;
    QString Codigo;
    QString Valor;

    void Clear();
    /// Fields not found keep their values.
    void LerResposta(const QString &XML);
};

class TRUDiIntegrador;

class TComandoIntegrador
{
public:
    explicit TComandoIntegrador(TRUDiIntegrador &AOwner);

    const QString &PastaInput() const { return m_pastaInput; }
    /// Trimmed, with a trailing folder separator unless empty.
    void SetPastaInput(const QString &pPasta);
    const QString &PastaOutput() const { return m_pastaOutput; }
    void SetPastaOutput(const QString &pPasta);
    QString PastaBackup; // empty: no copies
    int Timeout = 30;
    bool ErroTimeout() const { return m_erroTimeout; }
    const QString &Erro() const { return m_erro; }
    const QString &Resposta() const { return m_resposta; }
    const TIntegradorResposta &IntegradorResposta() const { return m_integradorResposta; }
    TRelogioIntegrador Relogio = TRelogioIntegrador::Sistema();

    void Clear();
    /// Writes the command, waits for its answer (at least 25 s, rewriting an untaken command
    /// every 5 s) and returns its result. Raises EComandoIntegradorException.
    QString EnviaComando(int numeroSessao, const QString &Nome, const QString &Comando,
                         int TimeOutComando);

private:
    QString criarArquivoComando(const QString &pBase, const QString &pComando);
    QString aguardaArqResposta(int pSessao);
    QString extrairRetorno(const QString &pResposta);
    void gravarBackup(const QString &pArquivo, const QString &pTexto) const;
    [[noreturn]] void gerarErroComando(const QString &pMensagem);

    TRUDiIntegrador &m_owner;
    TLeitor m_leitor;
    QString m_pastaInput;
    QString m_pastaOutput;
    QString m_erro;
    bool m_erroTimeout = false;
    QString m_resposta;
    TIntegradorResposta m_integradorResposta;
};

class TRUDiIntegrador
{
public:
    TRUDiIntegrador();
    ~TRUDiIntegrador();

    QString ArqLOG; // empty: no log file
    /// Called with each log line; setting the flag keeps the line out of the log file.
    std::function<void(const QString &ALogLine, bool &Tratado)> OnGravarLog;
    /// May replace the drawn session number (a value below 1 is ignored).
    std::function<void(int &NumeroSessao)> OnGetNumeroSessao;
    QString NomeComponente;
    QString NomeMetodo;
    /// Name=Value lines of the generic command.
    QStringList Parametros;

    TComandoIntegrador &ComandoIntegrador() { return *m_comando; }
    const QStringList &Respostas() const { return m_respostas; }
    int NumeroSessao() const { return m_numeroSessao; }
    const QString &ErroResposta() const { return m_comando->Erro(); }
    const QString &UltimaResposta() const { return m_comando->Resposta(); }

    void Clear();
    void SetNomeMetodo(const QString &pNomeMetodo, bool Homologacao);
    /// Sends the generic command; the result split at "|" goes to Respostas.
    QString Enviar(bool AdicionarNumeroSessao);
    QString ConsultarNumeroSessaoIntegrador(int ANumeroSessao);
    int GerarNumeroSessao();
    /// Key of the validator hidden.
    void DoLog(const QString &AString);

private:
    QString gerarXmlComando();

    std::unique_ptr<TComandoIntegrador> m_comando;
    QStringList m_respostas;
    int m_numeroSessao = 0;
};

/// The envelope of a command: Integrador, Identificador, Componente and Metodo with its
/// parameters, written field by field.
class TMetodo
{
public:
    explicit TMetodo(TGerador &pGerador)
        : m_gerador(pGerador)
    {}
    bool AdicionarParametros = true;
    void GerarMetodo(int Valor, const QString &Componente, const QString &Metodo);
    void FinalizarMetodo();

private:
    TGerador &m_gerador;
};

class TParametro
{
public:
    explicit TParametro(TGerador &pGerador)
        : m_gerador(pGerador)
    {}
    void GerarParametro(const QString &Nome, const QVariant &Valor, TpcnTipoCampo Tipo,
                        bool ParseTextoXML = true);

private:
    TGerador &m_gerador;
};

class TConstrutor
{
public:
    explicit TConstrutor(TGerador &pGerador)
        : m_gerador(pGerador)
    {}
    void GerarConstructor(const QString &Nome, const QString &Valor);

private:
    TGerador &m_gerador;
};
