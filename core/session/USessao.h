#pragma once
// The process-wide session: logged branch and user, movement date, access levels per screen,
// current module and the workstation's identity. The login fills it; nearly everything reads it.
#include "core/session/UCadusua.h"
#include "core/session/UFiliais.h"
#include "core/session/UNivelAcesso.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// The session's module numbering (it differs from TModuloSistema). 20 stands for any code the
/// table does not know; 22 (ZOQ) is accepted but has no code to give back.
enum class TSistema : int {
    FAT,
    BAN,
    CXA,
    REC,
    PAG,
    LIV,
    LIT,
    MLT,
    TRV,
    COM,
    CTB,
    VD2,
    PST,
    ORS,
    ECF,
    SPD,
    STG,
    PED,
    SCC,
    ETG,
    Indefinido,
    DLQ,
    ZOQ,
    PLM,
    NFC,
    CTE,
    ERP,
    COC,
    WYB,
};

/// Process numbers the session carries.
class TProcessos
{
public:
    quint32 CTe = 0;
    quint32 MDFe = 0;
    quint32 ConciliacaoBancaria = 0;
    quint32 ConciliacaoCartoes = 0;
    quint32 LiquidacaoCartoes = 0;

    /// "name=value" texts.
    QStringList &Core() { return vCore; }
    const QStringList &Core() const { return vCore; }
    /// The value stored under pForm (name in any case) as a number; 0 when missing or not a
    /// number. Never raises.
    quint32 getCoreProcess(const QString &pForm) const;

private:
    QStringList vCore;
};

/// Where the session takes its branches from. The branch business object lives above this
/// library and registers itself here at start-up.
struct TFonteFiliais
{
    std::function<std::optional<TFiliais>(const QString &pCodEmpresa)> RetornaFilial;
    std::function<TColFiliais()> RetornaListaFiliais;
};

class TSessao
{
public:
    /// The one session of the program, created on first use and never released.
    static TSessao &getInstancia();
    static TSessao &get() { return getInstancia(); }
    /// For the branch business object, once at start-up.
    static void DefineFonteFiliais(TFonteFiliais pFonte);

    /// Tests make sessions of their own; the program uses getInstancia().
    TSessao() = default;

    // The Define operations wrap a failure in their fixed text, CR and the inner message.
    /// A code no branch has leaves the session without branch.
    void DefineFilialLogada(const QString &pCodEmpresa);
    void DefineColecaoFilial();
    void DefineNomeEmpresa(const QString &pNome) { vEmpresa = pNome; }
    void DefineDataMovimento(const QDate &pDataMov);
    /// A login name no user has leaves the session without user. A failed read leaves the user,
    /// the branch and the company name as they were when the user was last defined.
    void DefineUsuarioLogado(const QString &pUsuario);
    void DefineSistema(const QString &pSigla);
    void DefineVersaoSoftware(const QString &pVersao) { vVersaoSoftware = pVersao; }
    void DefineCodClienteKOV(const QString &pCodClienteKOV);
    /// pNivel: the ACESSOS text (see NivelDoTexto). The screen's entry moves to the end of the
    /// list and keeps the spelling it was first recorded with.
    void DefineNivelAcesso(const QString &pNivel, const QString &pNomeForm);
    /// tnTotal for ADMIN when pPermiteAdmin; otherwise the recorded level (tnNenhum without an
    /// entry). Raises when no user or no access list is defined.
    TTpNivelAcesso NivelDeAcesso(const QString &pForm, bool pPermiteAdmin);
    void limpaAcessos() { vNiveisAcesso.reset(); }
    bool VerificaFilialLogada() const { return vFilialLogada.has_value(); }
    /// The operating-system user of the process.
    static QString UsuarioLogadoWindows();

    /// A copy, valid whatever the session does next. Raises "Filial Logada não definida." when
    /// no branch is logged.
    TFiliais Filial() const;
    const std::optional<TColFiliais> &ColFilial() const { return vColFilial; }
    const QString &Empresa() const { return vEmpresa; }
    /// Today (no time of day) when no date was set; that date is then kept.
    QDate DataMov();
    /// A copy, so records handed out stay valid after another login. Raises "Usuário logado não
    /// definido." when no user is logged.
    TCadusua Usuario() const;
    /// Raises "Níveis de acesso do usuário não definidos." when there is no list.
    const TColNivelAcesso &NiveisAcesso() const;
    /// The server's clock, one query per call; raises "Falha ao buscar data/hora do servidor.".
    QDateTime DataServidor() const;
    TSistema ESistema() const { return vSistema; }
    QString Sistema() const;
    QString NomeSistema() const;
    const QString &VersaoSoftware() const { return vVersaoSoftware; }
    QString NomeComputador();
    /// 30 letters and digits drawn once per run.
    QString HashMaquina();
    /// 8 upper-case hexadecimal digits identifying the workstation; read once.
    QString SerialHD();
    /// "SERIALTERMINALPOS" of section "fDavConf" in "PreVenda.ini"; read at every call.
    QString SerialTerminalPOS() const;
    const QString &CodClienteKOV() const { return vCodClienteKOV; }
    void CodClienteKOV(const QString &pCodigo) { vCodClienteKOV = pCodigo; }
    /// The year of the stored date (1899 before any date is set or read).
    int AnoBase() const;
    TProcessos &Processos() { return vProcessos; }
    /// Empresa/code-name of the branch; "" when no branch is logged. Never raises.
    QString TextoMenu() const;

private:
    std::optional<TFiliais> vFilialLogada;
    std::optional<TColFiliais> vColFilial;
    QString vEmpresa;
    QDate vDataMov; // invalid: not set
    std::optional<TCadusua> vUsuarioLogado;
    std::optional<TFiliais> vFilialDoUsuario; // logged with vUsuarioLogado
    QString vEmpresaDoUsuario;
    std::optional<TColNivelAcesso> vNiveisAcesso;
    TSistema vSistema = TSistema::FAT;
    QString vVersaoSoftware;
    QString vNomeComputador;
    QString vHashMaquina;
    QString vSerialHD;
    QString vCodClienteKOV;
    TProcessos vProcessos;
};
