#include "database/upgrade/UNovoBanco.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/log/Util.LogArquivo.h"
#include "database/dicionario/uMetaDataReader.h"
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "database/upgrade/historic/UAtualizaBaseDados.h"
#include "platform/EBase.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <set>

#ifndef TK_SENHA_ADMIN_PADRAO
#define TK_SENHA_ADMIN_PADRAO "ADMIN"
#endif

using namespace Qt::StringLiterals;

namespace {
// The domains the dictionary names, besides CHARn and VARCHARn.
const std::pair<const char16_t *, const char16_t *> g_dominiosFixos[] = {
    {u"INTEIRO", u"INTEGER"},
    {u"NUMERICO", u"DOUBLE PRECISION"},
    {u"DATA", u"DATE"}, // a date with its time of day in dialect 1
    {u"BLOB50", u"BLOB SUB_TYPE 1 SEGMENT SIZE 50"},
    {u"BLOB80", u"BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
    {u"BLOBBINARIO", u"BLOB SUB_TYPE 0 SEGMENT SIZE 80"},
    {u"GRADE", u"VARCHAR(4) DEFAULT '0000'"},
    {u"VALORNUMERICO", u"NUMERIC(15,3)"},
};

const char16_t *const g_dominiosTexto[] = {
    u"VARCHAR1",    u"VARCHAR2",   u"VARCHAR3",   u"VARCHAR4",   u"VARCHAR5",   u"VARCHAR6",
    u"VARCHAR7",    u"VARCHAR8",   u"VARCHAR9",   u"VARCHAR10",  u"VARCHAR11",  u"VARCHAR12",
    u"VARCHAR13",   u"VARCHAR14",  u"VARCHAR15",  u"VARCHAR16",  u"VARCHAR18",  u"VARCHAR20",
    u"VARCHAR24",   u"VARCHAR25",  u"VARCHAR30",  u"VARCHAR32",  u"VARCHAR40",  u"VARCHAR44",
    u"VARCHAR50",   u"VARCHAR60",  u"VARCHAR70",  u"VARCHAR80",  u"VARCHAR100", u"VARCHAR128",
    u"VARCHAR160",  u"VARCHAR200", u"VARCHAR250", u"VARCHAR256", u"VARCHAR300", u"VARCHAR500",
    u"VARCHAR1600", u"CHAR1",      u"CHAR2",      u"CHAR3",      u"CHAR4",      u"CHAR5",
    u"CHAR6",       u"CHAR7",      u"CHAR8",      u"CHAR9",      u"CHAR10",     u"CHAR12",
    u"CHAR14",      u"CHAR15",     u"CHAR20",     u"CHAR30",
};

/// CHAR(n) or VARCHAR(n) for a name CHARn or VARCHARn; empty for any other name.
QString definicaoTexto(const QString &pNome)
{
    static const QRegularExpression padrao(u"^(VAR)?CHAR(\\d{1,5})$"_s);
    const QRegularExpressionMatch encontrado = padrao.match(pNome);
    if (!encontrado.hasMatch())
        return {};
    return encontrado.captured(1) + u"CHAR("_s + encontrado.captured(2) + u")"_s;
}

/// The Dominio of every dictionary column.
std::set<QString> dominiosDoDicionario(const QString &pArquivo)
{
    std::set<QString> nomes;
    const IXMLTabelasType tabelas = uMetaDataReader::LoadDicionarioDeDados(pArquivo).Tabelas();
    for (int t = 0; t < tabelas.Count(); ++t) {
        const IXMLCamposType campos = tabelas.Tabela(t).Campos();
        for (int c = 0; c < campos.Count(); ++c)
            nomes.insert(campos.Campo(c).Dominio().trimmed().toUpper());
    }
    return nomes;
}

void executaEmUmaTransacao(TFbConexao &pConexao, const QStringList &pComandos)
{
    pConexao.IniciaTransacao();
    try {
        TQueryBdeDbExpress qry(pConexao);
        for (const QString &sql : pComandos) {
            qry.SQL(sql);
            qry.ExecSql();
        }
        pConexao.ConfirmaTransacao();
    } catch (...) {
        pConexao.CancelaTransacao();
        throw;
    }
}
void criaEstrutura(TFbConexao &conexao, const TOpcoesNovoBanco &pOpcoes,
                   const TCallBack &pProgresso, const TCallBackErro &erro)
{
    const auto progresso = [&](const QString &pTexto) {
        if (pProgresso)
            pProgresso(pTexto, 0);
    };
    TAtualizacaoBaseDados estrutura(conexao, pProgresso, erro, false);
    QString dicionario = pOpcoes.Dicionario;
    if (dicionario.isEmpty())
        dicionario = estrutura.PExtraiMetadataXML();
    const auto removeTemporario = qScopeGuard([&] {
        if (pOpcoes.Dicionario.isEmpty())
            QFile::remove(dicionario);
    });
    estrutura.DefineDicionario(dicionario);

    progresso(u"Criando os domínios"_s);
    QStringList comandos;
    for (const auto &[nome, tipo] : TNovoBanco::Dominios(dicionario))
        comandos << u"CREATE DOMAIN "_s + nome + u" AS "_s + tipo;
    // Called by triggers of the upgrade steps; the base schema of the product line has it.
    comandos << u"CREATE EXCEPTION ENAO_ACHOU_CODPROD 'Produto não encontrado.'"_s;
    executaEmUmaTransacao(conexao, comandos);

    progresso(u"Criando as tabelas"_s);
    estrutura.PValidaEstruturaMetadata();

    progresso(u"Gravando os dados iniciais"_s);
    TQueryBdeDbExpress qry(conexao);
    conexao.IniciaTransacao();
    qry.SQL(u"INSERT INTO CADUSUA (USUARIO, SENHA) VALUES ('ADMIN', :SENHA)"_s);
    const QString senha =
        pOpcoes.SenhaAdmin.isEmpty() ? TNovoBanco::SenhaAdminPadrao() : pOpcoes.SenhaAdmin;
    qry.ParamByName(u"SENHA"_s).AsString(funcoes::CodificaSenha(senha, 8));
    qry.ExecSql();
    qry.SQL(u"INSERT INTO SCRIPTS (SCRIPT) VALUES (:SCRIPT)"_s);
    qry.ParamByName(u"SCRIPT"_s).AsString(TNovoBanco::ScriptBase());
    qry.ExecSql();
    conexao.ConfirmaTransacao();

    // The upgrade writes the procedures and triggers, as on a database an older program made.
    AtualizaBaseDados(conexao, false, pProgresso, erro);
    TAtualizacaoBaseDados atualizacao(conexao, pProgresso, erro, false);
    atualizacao.DefineDicionario(dicionario);
    atualizacao.ExecutaAtualizacao();
}

/// Where the database is made: a file that never passes for one under the configured name.
QString caminhoProvisorio(const QString &pBanco)
{
    return pBanco + u".criando"_s;
}

void apagaProvisorio(TFbConexao &pConexao, const QString &pCaminho)
{
    try {
        if (pConexao.Aberta()) {
            if (pConexao.EmTransacao())
                pConexao.CancelaTransacao();
            pConexao.ApagaBanco();
        }
    } catch (const std::exception &e) {
        // The failure that brought us here is what the caller must see; this one is logged.
        Util::LogArquivo::Log().ErroExcecao(nullptr, e);
    }
    pConexao.Fecha();
    if (!BancoNoServidor(pCaminho))
        QFile::remove(pCaminho);
}
} // namespace

QString TNovoBanco::SenhaAdminPadrao()
{
    const QString ambiente = qEnvironmentVariable("TARNOVELISK_SENHA_ADMIN");
    return ambiente.isEmpty() ? QStringLiteral(TK_SENHA_ADMIN_PADRAO) : ambiente;
}

QString TNovoBanco::ScriptBase()
{
    return u"ATUALIZANDO BANCO 9.03A"_s;
}

QList<std::pair<QString, QString>> TNovoBanco::Dominios(const QString &pDicionario)
{
    QList<std::pair<QString, QString>> dominios;
    std::set<QString> vistos;
    for (const auto &[nome, tipo] : g_dominiosFixos) {
        dominios.append({QString::fromUtf16(nome), QString::fromUtf16(tipo)});
        vistos.insert(QString::fromUtf16(nome));
    }
    for (const char16_t *nome : g_dominiosTexto) {
        const QString texto = QString::fromUtf16(nome);
        dominios.append({texto, definicaoTexto(texto)});
        vistos.insert(texto);
    }
    // The dictionary grows: a text width it names later is made the same way.
    if (!pDicionario.isEmpty()) {
        for (const QString &nome : dominiosDoDicionario(pDicionario)) {
            const QString definicao = definicaoTexto(nome);
            if (!vistos.count(nome) && !definicao.isEmpty()) {
                dominios.append({nome, definicao});
                vistos.insert(nome);
            }
        }
    }
    return dominios;
}

QStringList TNovoBanco::Cria(const TFbParametros &pParametros, const TOpcoesNovoBanco &pOpcoes,
                             const TCallBack &pProgresso)
{
    const auto progresso = [&](const QString &pTexto) {
        if (pProgresso)
            pProgresso(pTexto, 0);
    };
    QStringList erros;
    const TCallBackErro erro = [&erros](const QString &pFuncao, const QString &pErro) {
        erros << pFuncao + u": "_s + pErro;
    };

    TFbParametros parametros = pParametros;
    parametros.Dialeto = 1;
    parametros.CharSet = u"WIN1252"_s;
    // On a server the file lies on the server's machine and cannot be renamed from here: the
    // database is made under its own name and dropped when the making fails.
    const bool noServidor = BancoNoServidor(pParametros.Banco);
    if (!noServidor) {
        parametros.Banco = caminhoProvisorio(pParametros.Banco);
        // Left by a start that was killed midway: never a whole database.
        QFile::remove(parametros.Banco);
    }
    TFbConexao conexao;
    progresso(u"Criando o banco de dados"_s);
    // Forced writes off while it is made (a power cut loses only this file, made again at the
    // next start); on, when asked, before it takes its name.
    conexao.CriaBanco(parametros, pOpcoes.TamanhoPagina, false);
    try {
        criaEstrutura(conexao, pOpcoes, pProgresso, erro);
        if (!erros.isEmpty()) {
            apagaProvisorio(conexao, parametros.Banco);
            return erros;
        }
        if (pOpcoes.EscritaForcada)
            conexao.LigaEscritaForcada();
        conexao.Fecha();
    } catch (...) {
        apagaProvisorio(conexao, parametros.Banco);
        throw;
    }
    if (!noServidor && !QFile::rename(parametros.Banco, pParametros.Banco)) {
        QFile::remove(parametros.Banco);
        throw EBase(u"Não foi possível gravar o banco de dados em "_s + pParametros.Banco + u"."_s);
    }
    return erros;
}
