#include "database/upgrade/UUtilsAtualizaBD.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/log/Util.LogArquivo.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"

using namespace Qt::StringLiterals;

namespace {
const QString g_scriptBase = u"ATUALIZANDO BANCO 9.03A"_s;

QString nomeSavepoint(int pNivel)
{
    return u"TK_ATUALIZABD_%1"_s.arg(pNivel);
}

[[noreturn]] void relancaTransacao(const QString &pAcao, const std::exception &e)
{
    throw EBase(pAcao + u"\r"_s + mensagemDe(e));
}
} // namespace

QStringList camposDaLista(const QString &pCampos)
{
    QStringList campos;
    for (const QString &campo : pCampos.split(u',')) {
        if (!campo.trimmed().isEmpty())
            campos << identificadorSql(campo);
    }
    return campos;
}

QString literalSql(const QString &pValor)
{
    QString texto = pValor;
    return u"'"_s + texto.replace(u"'"_s, u"''"_s) + u"'"_s;
}

TUtilsAtualizaBD::TUtilsAtualizaBD(TFbConexao &PConexao, TCallBack pCallBack,
                                   TCallBackErro pCallBackErro, bool pSysIntegracao)
    : vCallback(std::move(pCallBack))
    , vCallBackErro(std::move(pCallBackErro))
    , vSysIntegracao(pSysIntegracao)
    , vConexao(PConexao)
{}

TUtilsAtualizaBD::~TUtilsAtualizaBD() = default;

void TUtilsAtualizaBD::InformaProgresso(const QString &pMensagem, int pPainel)
{
    if (vCallback)
        vCallback(pMensagem, pPainel);
}

void TUtilsAtualizaBD::IniciaTransacao(int)
{
    m_transacaoDesfeita = 0;
    try {
        if (!vConexao.EmTransacao()) {
            vConexao.IniciaTransacao();
            m_transacaoPropria = vConexao.NumeroTransacao();
            return;
        }
        const quint64 numero = vConexao.NumeroTransacao();
        if (numero == m_transacaoPropria)
            return; // joins the transaction this object began
        // Someone else's transaction: every begin nests as a save point, so that no end of ours
        // ever commits or rolls back the owner's work.
        if (numero != m_transacaoDosNiveis) {
            m_transacaoDosNiveis = numero;
            m_niveisSalvos = 0;
        }
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SAVEPOINT "_s + nomeSavepoint(m_niveisSalvos + 1));
        qry.ExecSql();
        ++m_niveisSalvos;
    } catch (const std::exception &e) {
        relancaTransacao(u"Não foi possível iniciar a transação. "_s, e);
    }
}

void TUtilsAtualizaBD::ConfirmaTransacao(int)
{
    encerraTransacao(true);
}

void TUtilsAtualizaBD::CancelaTransacao(int)
{
    encerraTransacao(false);
}

bool TUtilsAtualizaBD::encerraTransacao(bool pConfirma)
{
    if (!vConexao.EmTransacao())
        return false;
    const quint64 numero = vConexao.NumeroTransacao();
    try {
        if (numero == m_transacaoDosNiveis && m_niveisSalvos > 0) {
            // A nested level ends into the owner's transaction, which stays open.
            TQueryBdeDbExpress qry(vConexao);
            if (!pConfirma) {
                qry.SQL(u"ROLLBACK TO SAVEPOINT "_s + nomeSavepoint(m_niveisSalvos));
                qry.ExecSql();
                m_transacaoDesfeita = numero;
            }
            qry.SQL(u"RELEASE SAVEPOINT "_s + nomeSavepoint(m_niveisSalvos));
            qry.ExecSql();
            --m_niveisSalvos;
            return true;
        }
        if (numero != m_transacaoPropria)
            return false; // not ours: its owner ends it
        m_transacaoPropria = 0;
        if (pConfirma)
            vConexao.ConfirmaTransacao();
        else
            vConexao.CancelaTransacao();
        return true;
    } catch (const std::exception &e) {
        relancaTransacao(pConfirma ? u"Não foi possível confirmar a transação. "_s
                                   : u"Não foi possível cancelar a transação. "_s,
                         e);
    }
}

quint64 TUtilsAtualizaBD::TransacaoAberta() const
{
    return vConexao.EmTransacao() ? vConexao.NumeroTransacao() : 0;
}

void TUtilsAtualizaBD::EncerraTransacaoDesde(quint64 pAlheia, bool pConfirma)
{
    while (vConexao.EmTransacao() && encerraTransacao(pConfirma)) {
    }
    if (TransacaoAberta() == 0 || TransacaoAberta() == pAlheia)
        return;
    try {
        if (pConfirma)
            vConexao.ConfirmaTransacao();
        else
            vConexao.CancelaTransacao();
    } catch (const std::exception &e) {
        relancaTransacao(pConfirma ? u"Não foi possível confirmar a transação. "_s
                                   : u"Não foi possível cancelar a transação. "_s,
                         e);
    }
}

bool TUtilsAtualizaBD::RegistraErro(const QString &pContexto, const QString &pErro)
{
    try {
        // Rolls back the level of ours the failure happened in; with none left, the open
        // transaction, unless this failure already undid a level of ours inside it (a second
        // record of the same error must not reach the owner's work).
        if (!encerraTransacao(false) && vConexao.EmTransacao()
            && vConexao.NumeroTransacao() != m_transacaoDesfeita)
            vConexao.CancelaTransacao();
    } catch (const std::exception &e) {
        // The error being recorded is what the caller raises next; a failed rollback goes to the
        // log so that it is not lost.
        Util::LogArquivo::Log().ErroExcecao(this, e);
    }
    vPossuiErro = true;
    if (vCallBackErro)
        vCallBackErro(pContexto, pErro);
    return true;
}

bool TUtilsAtualizaBD::PossuiErro()
{
    CancelaTransacao(1);
    return vPossuiErro;
}

void TUtilsAtualizaBD::LimpaErro()
{
    CancelaTransacao(1);
    vPossuiErro = false;
}

bool TUtilsAtualizaBD::FScriptPendente(const QString &pScript)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM SCRIPTS WHERE SCRIPT = :PSCRIPT"_s);
    qry.ParamByName(u"PSCRIPT"_s).AsString(pScript);
    qry.Open();
    return qry.IsEmpty();
}

bool TUtilsAtualizaBD::FScriptBaseExecutado()
{
    return !FScriptPendente(g_scriptBase);
}

void TUtilsAtualizaBD::PGravaScript(const QString &pScript, bool pGrava)
{
    InformaProgresso(QString(), 0);
    InformaProgresso(QString(), 1);
    if (!pGrava)
        return;
    try {
        IniciaTransacao(1);
        UpdateSQL = std::make_unique<TQueryBdeDbExpress>(vConexao);
        UpdateSQL->SQL(u"INSERT INTO SCRIPTS VALUES (:SCRIPT) "_s);
        UpdateSQL->ParamByName(u"SCRIPT"_s).AsString(pScript);
        UpdateSQL->ExecSql();
        ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        RegistraErro(u"Grava Script. REGISTRO:"_s + pScript, mensagemDe(e));
        throw;
    }
}

void TUtilsAtualizaBD::executaNaTransacao(const QString &pSql, const TCondicao &pValores)
{
    IniciaTransacao(1);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(pSql);
    pValores.Aplica(qry);
    qry.ExecSql();
    ConfirmaTransacao(1);
}

void TUtilsAtualizaBD::ExecutaSQL(const QString &pSQL, const QString &pContexto, bool,
                                  const TCondicao &pValores)
{
    try {
        executaNaTransacao(pSQL, pValores);
    } catch (const std::exception &e) {
        RegistraErro(pContexto, u"Exceção: "_s + mensagemDe(e));
        throw;
    }
}

void TUtilsAtualizaBD::InstalaObjeto(const QString &pNome, const QString &pContexto)
{
    ExecutaSQL(TProceduresBanco::TextoPara(*this, pNome), pContexto, false);
}

bool TUtilsAtualizaBD::InstalaObjeto(const QString &pNome, const QString &pContexto,
                                     const QString &pRotina, const QString &pTexto)
{
    try {
        InstalaObjeto(pNome, pContexto);
        return true;
    } catch (const std::exception &e) {
        RegistraErro(pRotina, pTexto + mensagemDe(e));
        return false;
    }
}

void TUtilsAtualizaBD::AtualizaPKardex_Preencimento()
{
    InstalaObjeto(u"PKARDEX_PREENCHIMENTO"_s,
                  u"Erro ao atualizar a procedure PKARDEX_PREENCHIMENTO"_s,
                  u"AtualizaPKardex_Preencimento"_s,
                  u"Erro ao atualizar a procedure PKardex_Preencimento: "_s);
}

QString TUtilsAtualizaBD::ObtemValor(const QString &pTabela, const QString &pCampo,
                                     const TCondicao &pCondicao)
{
    const QString campo = identificadorSql(pCampo);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL() << u" SELECT "_s + campo + u" from "_s + identificadorSql(pTabela);
    if (!pCondicao.Vazia())
        qry.SQL() << u" WHERE "_s + pCondicao.Fragmento();
    pCondicao.Aplica(qry);
    qry.Open();
    if (qry.IsEmpty())
        return QString();
    return qry.FieldByName(campo).AsString();
}

QVariant TUtilsAtualizaBD::IIf(bool pCondicao, const QVariant &pVerdadeiro, const QVariant &pFalso)
{
    return pCondicao ? pVerdadeiro : pFalso;
}

QString TUtilsAtualizaBD::PreencheZerosEsquerda(const QString &pTexto, int pTamanho)
{
    QString texto = pTexto.trimmed();
    if (texto.size() > pTamanho)
        texto = AlinhaDireita(texto, pTamanho);
    return texto.rightJustified(pTamanho, u'0');
}

QString TUtilsAtualizaBD::SubstituiTexto(const QString &pTexto, const QString &pProcura,
                                         const QString &pNovo, bool pManterLargura)
{
    if (pProcura.isEmpty())
        return pTexto;
    if (pNovo.contains(pProcura))
        throw EBase(u"O texto novo não pode conter o texto procurado."_s);
    const qsizetype a = pProcura.size();
    const qsizetype b = pNovo.size();
    QString resultado = pTexto;
    // Each match rebuilds from the unchanged text, so this pass leaves only the last one replaced.
    for (qsizetype inicio = pTexto.indexOf(pProcura); inicio >= 0;
         inicio = pTexto.indexOf(pProcura, inicio + 1)) {
        qsizetype resto = inicio + a;
        QString novo = pNovo;
        if (pManterLargura) {
            if (b > a)
                resto = inicio + b;
            else
                novo += Espacos(int(a - b));
        }
        resultado = pTexto.left(inicio) + novo + pTexto.mid(resto);
    }
    if (pProcura != pNovo && resultado.contains(pProcura))
        return SubstituiTexto(resultado, pProcura, pNovo, false);
    return resultado;
}

bool TUtilsAtualizaBD::ContemTexto(const QString &pProcura, const QString &pTexto)
{
    return !pProcura.isEmpty() && pTexto.contains(pProcura);
}

QString TUtilsAtualizaBD::Espacos(int pQuantidade)
{
    return pQuantidade > 0 ? QString(pQuantidade, u' ') : QString();
}

QString TUtilsAtualizaBD::CompletaDireita(const QString &pTexto, int pTamanho)
{
    return pTexto.left(std::max(pTamanho, 0)).trimmed().leftJustified(pTamanho, u' ');
}

QString TUtilsAtualizaBD::AlinhaDireita(const QString &pTexto, int pTamanho)
{
    return pTexto.right(std::max(pTamanho, 0)).rightJustified(pTamanho, u' ');
}
