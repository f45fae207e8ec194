#include "core/data/Util.Conexao.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/log/Util.LogArquivo.h"
#include "core/util/Util.Criptografia.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "core/util/Util.WindowsRegistry.h"
#include "platform/CodePage1252.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"

#include <QFile>
#include <QSet>

#ifndef TK_SENHA_BD_PADRAO
#define TK_SENHA_BD_PADRAO "plumtaven"
#endif

using namespace Qt::StringLiterals;
using Util::Criptografia::TCriptografia;
using Util::Enum::TModuloSistema;

namespace {
const QString g_quebra = u"\r\n"_s;
const QString g_encerradaPorOutro =
    u"A transação foi encerrada por outra rotina antes do fim do trabalho: parte dele pode ter "
    "sido gravada. Refaça a operação e confira os dados."_s;

[[noreturn]] void relanca(const QString &pPrefixo, const std::exception &pErro)
{
    throw EBase(pPrefixo + g_quebra + mensagemDe(pErro));
}

TModuloSistema moduloAtual()
{
    return Util::GlobalVAR::ModuloSistemaAtual();
}

QString primeiraLinha(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EBase(u"Não foi possível ler o arquivo %1."_s.arg(pArquivo));
    // Written by Windows programs: code page 1252, not Latin-1.
    return CodePage1252::Decodifica(arquivo.readLine()).trimmed();
}

/// The scrambler's failure names the character it refused: for a password, that text must reach
/// neither a message nor the log.
QString senhaEmbaralhada(const QString &pSenha)
{
    try {
        return TCriptografia::get().encriptaString(pSenha, 32);
    } catch (const std::exception &) {
        throw EBase(u"A senha contém um caractere que não pode ser criptografado."_s);
    }
}

void iniciaEm(TFbConexao &pConexao)
{
    try {
        if (!pConexao.EmTransacao())
            pConexao.IniciaTransacao();
    } catch (const std::exception &e) {
        relanca(u"Não foi possível iniciar a transação. "_s, e);
    }
}

void confirmaEm(TFbConexao &pConexao)
{
    try {
        pConexao.ConfirmaTransacao();
    } catch (const std::exception &e) {
        relanca(u"Não foi possível confirmar a transação. "_s, e);
    }
}

void cancelaEm(TFbConexao &pConexao)
{
    try {
        pConexao.CancelaTransacao();
    } catch (const std::exception &e) {
        relanca(u"Não foi possível cancelar a transação. "_s, e);
    }
}
} // namespace

TConexao &TConexao::get()
{
    static TConexao instancia;
    return instancia;
}

TConexao::TConexao() = default;
TConexao::~TConexao() = default;

QString TConexao::UsuarioPadrao()
{
    return u"SYSDBA"_s;
}

QString TConexao::SenhaPadrao()
{
    return QStringLiteral(TK_SENHA_BD_PADRAO);
}

QString TConexao::ChaveRegistroPadrao()
{
    return u"Pelvora"_s;
}

bool TConexao::algumVazio() const
{
    return vCaminhoBD.isEmpty() || vUsuarioBD.isEmpty() || vSenhaBD.isEmpty();
}

QString TConexao::CaminhoBD()
{
    if (algumVazio())
        CarregaParametros();
    return vCaminhoBD;
}

void TConexao::CarregaParametros()
{
    vCaminhoBD.clear();
    vUsuarioBD.clear();
    vSenhaBD.clear();
    m_fonte = TFonteParametrosConexao::Nenhuma;
    m_pelvoraIni = false;
    auto &log = Util::LogArquivo::Log();
    try {
        const QString dir = PastaAplicacao::Caminho();
        log.Debug(this, u"CarregaParametros"_s);
        log.Debug(this, u"Caminho atual: "_s + dir);
        const TModuloSistema modulo = moduloAtual();
        if (modulo == TModuloSistema::BKP) {
            if (VerificaParametrosConexaoRegistroWindows(Util::Enum::DescricaoSistema(modulo))) {
                log.Debug(this, u"Carregando parâmetros de conexão via Registro do Windows"_s);
                vCaminhoBD = vCaminhoBDRegistroWindows;
                vUsuarioBD = vUsuarioBDRegistroWindows;
                vSenhaBD = vSenhaBDRegistroWindows;
                m_fonte = TFonteParametrosConexao::RegistroWindows;
            }
            return;
        }
        if (modulo == TModuloSistema::JKW) {
            if (QFile::exists(dir + u"PelvoraCheckout.ini"_s)) {
                log.Debug(this, u"Carregando parâmetros de conexão via PelvoraCheckout.ini"_s);
                carregaPelvoraCheckoutIni(dir + u"PelvoraCheckout.ini"_s);
            }
            return;
        }
        if (QFile::exists(dir + u"Caminho.ini"_s)) {
            log.Debug(this, u"Carregando parâmetros de conexão via Caminho.ini"_s);
            carregaCaminhoIni(dir + u"Caminho.ini"_s);
        } else if (QFile::exists(dir + u"Caminho.dir"_s)) {
            log.Debug(this, u"Carregando parâmetros de conexão via Caminho.dir"_s);
            vCaminhoBD = primeiraLinha(dir + u"Caminho.dir"_s);
            vUsuarioBD = UsuarioPadrao();
            vSenhaBD = SenhaPadrao();
            m_fonte = TFonteParametrosConexao::CaminhoDir;
        } else if (VerificaParametrosConexaoRegistroWindows(ChaveRegistroPadrao())) {
            log.Debug(this, u"Carregando parâmetros de conexão via Registro do Windows"_s);
            vCaminhoBD = vCaminhoBDRegistroWindows;
            vUsuarioBD = vUsuarioBDRegistroWindows;
            vSenhaBD = vSenhaBDRegistroWindows;
            m_fonte = TFonteParametrosConexao::RegistroWindows;
        }
        if (QFile::exists(dir + u"Pelvora.ini"_s)) {
            log.Debug(this, u"Carregando parâmetros de conexão via Pelvora.ini"_s);
            const TIniFile ini(dir + u"Pelvora.ini"_s);
            const QString usuario = ini.ReadString(u"Conexao"_s, u"Usuario"_s, QString());
            const QString senha = ini.ReadString(u"Conexao"_s, u"Senha"_s, QString());
            vUsuarioBD =
                usuario.isEmpty() ? UsuarioPadrao() : TCriptografia::get().decriptaString(usuario);
            vSenhaBD = senha.isEmpty() ? SenhaPadrao() : TCriptografia::get().decriptaString(senha);
            m_pelvoraIni = true;
        }
    } catch (const std::exception &e) {
        relanca(u"Não foi possível conectar ao banco de dados. "_s, e);
    }
}

void TConexao::carregaCaminhoIni(const QString &pArquivo)
{
    const TIniFile ini(pArquivo);
    for (const QString &secao : {u"DATABASE"_s, u"DATABASENF"_s, u"DATABASEESTOQUE"_s}) {
        vCaminhoBD = ini.ReadString(secao, u"Caminho"_s, QString());
        vUsuarioBD = ini.ReadString(secao, u"Usuario"_s, QString());
        vSenhaBD = ini.ReadString(secao, u"Senha"_s, QString());
        if (!vCaminhoBD.isEmpty() || !vUsuarioBD.isEmpty() || !vSenhaBD.isEmpty())
            break;
    }
    if (!vUsuarioBD.isEmpty())
        vUsuarioBD = TCriptografia::get().decriptaString(vUsuarioBD);
    if (!vSenhaBD.isEmpty())
        vSenhaBD = TCriptografia::get().decriptaString(vSenhaBD);
    m_fonte = TFonteParametrosConexao::CaminhoIni;
}

void TConexao::carregaPelvoraCheckoutIni(const QString &pArquivo)
{
    const TIniFile ini(pArquivo);
    vCaminhoBD = ini.ReadString(u"CONEXAO"_s, u"Caminho"_s, QString());
    const QString usuario = ini.ReadString(u"CONEXAO"_s, u"Usuario"_s, QString());
    const QString senha = ini.ReadString(u"CONEXAO"_s, u"Senha"_s, QString());
    vUsuarioBD = usuario.isEmpty() ? UsuarioPadrao() : usuario;
    vSenhaBD = senha.isEmpty()
                   ? SenhaPadrao()
                   : TCriptografia::get().DecriptaASCII(senha, quint16(senha.size() / 3));
    m_fonte = TFonteParametrosConexao::PelvoraCheckoutIni;
}

std::unique_ptr<TFbConexao> TConexao::PreparaConexao(const QString &pCaminhoBD,
                                                     const QString &pUsuarioBD,
                                                     const QString &pSenhaBD) const
{
    TFbParametros p;
    p.Banco = pCaminhoBD;
    p.Usuario = pUsuarioBD;
    p.Senha = pSenhaBD;
    p.Dialeto = moduloAtual() == TModuloSistema::BKP ? 3 : 1;
    p.CharSet = u"WIN1252"_s;
    auto conexao = std::make_unique<TFbConexao>();
    conexao->DefineParametros(p);
    return conexao;
}

TFbConexao &TConexao::getConn()
{
    if (!vConexao) {
        CarregaParametros();
        vConexao = CreateConnection(vCaminhoBD, vUsuarioBD, vSenhaBD);
        if (!vConexao)
            throw EBase(u"Não foi possível conectar ao banco de dados. "_s + g_quebra
                        + u"Nenhuma configuração informa o caminho do banco de dados (Caminho.ini, "
                          "Caminho.dir, Pelvora.ini ou registro)."_s);
    } else if (!vConexao->Aberta()) {
        abre(*vConexao);
    }
    return *vConexao;
}

std::unique_ptr<TFbConexao> TConexao::CreateConnection()
{
    if (algumVazio())
        CarregaParametros();
    return CreateConnection(vCaminhoBD, vUsuarioBD, vSenhaBD);
}

std::unique_ptr<TFbConexao> TConexao::CreateConnection(const QString &pCaminhoBD,
                                                       const QString &pUsuarioBD,
                                                       const QString &pSenhaBD)
{
    if (pCaminhoBD.isEmpty())
        return nullptr;
    auto conexao = PreparaConexao(pCaminhoBD, pUsuarioBD.isEmpty() ? UsuarioPadrao() : pUsuarioBD,
                                  pSenhaBD.isEmpty() ? SenhaPadrao() : pSenhaBD);
    abre(*conexao);
    return conexao;
}

void TConexao::abre(TFbConexao &pConexao)
{
    try {
        pConexao.Abre(pConexao.Parametros());
    } catch (const std::exception &e) {
        const QString texto = u"Ocorreu um erro ao ao tentar comunicar com o banco de dados."_s
                              + g_quebra + u"Motivo: "_s + mensagemDe(e);
        Util::LogArquivo::Log().Erro(this, texto);
        throw EBase(texto);
    }
}

void TConexao::CloneConnection(TFbConexao &pConexaoBase, TFbConexao &pConexaoDest)
{
    pConexaoDest.Fecha();
    pConexaoDest.DefineParametros(pConexaoBase.Parametros());
    pConexaoDest.Abre(pConexaoDest.Parametros());
}

bool TConexao::TestaConexao()
{
    try {
        if (algumVazio())
            CarregaParametros();
        auto conexao = PreparaConexao(vCaminhoBD, vUsuarioBD, vSenhaBD);
        conexao->Abre(conexao->Parametros());
        return true;
    } catch (const std::exception &) {
        // The caller only asks whether the settings work; nothing is logged or shown.
        return false;
    }
}

bool TConexao::DefineParametrosConexaoTemp(const QString &pCaminhoBD, const QString &pUsuarioBD,
                                           const QString &pSenhaBD)
{
    if (!vConexao)
        vConexao = PreparaConexao(pCaminhoBD, pUsuarioBD, pSenhaBD);
    vConexao->Fecha();
    vCaminhoBD = pCaminhoBD;
    vUsuarioBD = pUsuarioBD;
    vSenhaBD = pSenhaBD;
    m_fonte = TFonteParametrosConexao::Temporaria;
    TFbParametros p = vConexao->Parametros();
    p.Banco = pCaminhoBD;
    p.Usuario = pUsuarioBD;
    p.Senha = pSenhaBD;
    vConexao->DefineParametros(p);
    try {
        vConexao->Abre(p);
    } catch (const std::exception &e) {
        Util::LogArquivo::Log().Erro(this,
                                     u"Ocorreu um erro ao tentar comunicar com o banco de dados."_s
                                         + g_quebra + u"Motivo: "_s + mensagemDe(e));
        throw EBase(u"Não foi possível estabelecer a conexão com o banco de dados."_s);
    }
    return true;
}

bool TConexao::DefineParametrosPadrao()
{
    vConexao.reset();
    getConn();
    return true;
}

TFbConexao &TConexao::alvo(TFbConexao *pConexao)
{
    return pConexao ? *pConexao : getConn();
}

bool TConexao::iniciaTransacao(TFbConexao *pConexao)
{
    getConn();
    iniciaEm(alvo(pConexao));
    return true;
}

bool TConexao::confirmaTransacao(TFbConexao *pConexao)
{
    confirmaEm(alvo(pConexao));
    return true;
}

bool TConexao::cancelaTransacao(TFbConexao *pConexao)
{
    cancelaEm(alvo(pConexao));
    return true;
}

QDateTime TConexao::DataServidor()
{
    QDateTime resultado(QDate::currentDate(), QTime(0, 0));
    TQueryBdeDbExpress qry(getConn());
    qry.SQL(u"  SELECT CAST("_s + u"'NOW'"_s + u" AS DATE) AS "_s + u"DATA FROM RDB$DATABASE"_s);
    qry.Open();
    if (!qry.Eof())
        resultado = qry.FieldByName(u"DATA"_s).AsDateTime();
    return resultado;
}

QString TConexao::HoraServidor()
{
    QString resultado = QTime::currentTime().toString(u"HH:mm:ss"_s);
    TQueryBdeDbExpress qry(getConn());
    qry.SQL(u"  SELECT cast("_s + u"'now'"_s + u" as Timestamp) as "_s
            + u"Data FROM rdb$database"_s);
    qry.Open();
    if (!qry.Eof())
        resultado = qry.FieldByName(u"Data"_s).AsDateTime().toString(u"HH:mm:ss"_s);
    return resultado;
}

int TConexao::QuantidadeUsuariosConectados()
{
    // A connection of its own: a fresh monitoring snapshot without ending the shared
    // connection's transaction, which the caller may have open.
    const TFbParametros &p = getConn().Parametros();
    std::unique_ptr<TFbConexao> propria = CreateConnection(p.Banco, p.Usuario, p.Senha);
    TQueryBdeDbExpress qry(*propria);
    qry.SQL(u"SELECT MON$REMOTE_ADDRESS as IP, COUNT(*) FROM MON$ATTACHMENTS GROUP BY 1"_s);
    qry.Open();
    int linhas = 0;
    for (; !qry.Eof(); qry.Next())
        ++linhas;
    return linhas;
}

bool TConexao::VerificaParametrosConexaoRegistroWindows(const QString &pKeyName)
{
    auto &log = Util::LogArquivo::Log();
    log.Debug(this, u"Verificando parâmetros de conexão no Registro do Windows para a chave: "_s
                        + pKeyName);
    const QString chave = pKeyName.isEmpty() ? ChaveRegistroPadrao() : pKeyName;
    try {
        const TWindowsRegistryUtil &registro = TWindowsRegistryUtil::get();
        if (!registro.KeyExists(chave) || !registro.ValueExists(chave, u"CaminhoBD"_s))
            return false;
        vCaminhoBDRegistroWindows = registro.ReadString(chave, u"CaminhoBD"_s);
        vUsuarioBDRegistroWindows =
            registro.ValueExists(chave, u"UsuarioBD"_s)
                ? TCriptografia::get().decriptaString(registro.ReadString(chave, u"UsuarioBD"_s))
                : UsuarioPadrao();
        vSenhaBDRegistroWindows =
            registro.ValueExists(chave, u"SenhaBD"_s)
                ? TCriptografia::get().decriptaString(registro.ReadString(chave, u"SenhaBD"_s))
                : SenhaPadrao();
        return !vCaminhoBDRegistroWindows.isEmpty() && !vUsuarioBDRegistroWindows.isEmpty()
               && !vSenhaBDRegistroWindows.isEmpty();
    } catch (const std::exception &e) {
        log.Erro(
            this,
            u"Não foi possível verificar os parâmetros  de conexão no Registro do Windows para a chave: "_s
                + chave + u". Motivo: "_s + mensagemDe(e));
        return false;
    }
}

bool TConexao::AtualizaOuInsereParametrosConexaoRegistroWindows(const QString &pKeyName,
                                                                const QString &pCaminhoBD,
                                                                const QString &pUsuarioBD,
                                                                const QString &pSenhaBD)
{
    auto &log = Util::LogArquivo::Log();
    log.Debug(
        this,
        u"Atualizando ou Inserindo parâmetros de conexão no Registro do Windows para a chave: "_s
            + pKeyName);
    const QString chave = pKeyName.isEmpty() ? ChaveRegistroPadrao() : pKeyName;
    try {
        // Both scrambled before anything is written, so that a refused one changes nothing.
        const QString usuario =
            pUsuarioBD.isEmpty() ? QString() : TCriptografia::get().encriptaString(pUsuarioBD, 32);
        const QString senha = pSenhaBD.isEmpty() ? QString() : senhaEmbaralhada(pSenhaBD);
        const TWindowsRegistryUtil &registro = TWindowsRegistryUtil::get();
        if (!registro.KeyExists(chave) && !registro.CreateKey(chave))
            return false;
        registro.WriteString(chave, u"CaminhoBD"_s, pCaminhoBD);
        if (!usuario.isEmpty())
            registro.WriteString(chave, u"UsuarioBD"_s, usuario);
        if (!senha.isEmpty())
            registro.WriteString(chave, u"SenhaBD"_s, senha);
        vCaminhoBDRegistroWindows = pCaminhoBD;
        vUsuarioBDRegistroWindows = pUsuarioBD;
        vSenhaBDRegistroWindows = pSenhaBD;
        return true;
    } catch (const std::exception &e) {
        log.Erro(
            this,
            u"Não foi possível atualizar ou inserir os parâmetros  de conexão no Registro do Windows para a chave: "_s
                + chave + u"."_s + g_quebra + mensagemDe(e));
        return false;
    }
}

// --- TEscopoTransacao ---------------------------------------------------------------------------

TEscopoTransacao::TEscopoTransacao(TFbConexao &pConexao)
    : m_conexao(pConexao)
{
    if (!m_conexao.EmTransacao()) {
        iniciaEm(m_conexao);
        m_numero = m_conexao.NumeroTransacao();
    }
}

TEscopoTransacao::~TEscopoTransacao()
{
    if (m_numero == 0 || m_encerrada)
        return;
    if (!aberta()) {
        registraEncerradaPorOutro();
        return;
    }
    try {
        m_conexao.CancelaTransacao();
    } catch (const std::exception &e) {
        // A destructor must not throw; the failure that brought us here is already on its way.
        Util::LogArquivo::Log().ErroExcecao(this, e);
    }
}

bool TEscopoTransacao::aberta() const
{
    return m_numero != 0 && m_conexao.EmTransacao() && m_conexao.NumeroTransacao() == m_numero;
}

void TEscopoTransacao::registraEncerradaPorOutro()
{
    // Part of the work may already be saved and part ran outside any transaction: the log is the
    // only trace left for support when no exception reports it.
    Util::LogArquivo::Log().Erro(this, g_encerradaPorOutro);
}

void TEscopoTransacao::Confirma()
{
    if (m_numero == 0 || m_encerrada)
        return;
    if (!aberta()) {
        m_encerrada = true;
        throw EBase(g_encerradaPorOutro);
    }
    confirmaEm(m_conexao);
    m_encerrada = true;
}

void TEscopoTransacao::Cancela()
{
    if (m_numero == 0 || m_encerrada)
        return;
    if (!aberta()) {
        m_encerrada = true;
        registraEncerradaPorOutro();
        return;
    }
    cancelaEm(m_conexao);
    m_encerrada = true;
}
