#include "core/data/TFuncoesBD.h"

#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/util/UClassFuncoes.Maquina.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"
#include "platform/TDateTime.h"
#include "platform/db/FbConexao.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

// --- TResult ---------------------------------------------------------------------------------

namespace {
bool ehData(const QVariant &pValor)
{
    return pValor.typeId() == QMetaType::QDate || pValor.typeId() == QMetaType::QDateTime;
}
} // namespace

QString TResult::AsString() const
{
    if (fData.isNull())
        return QString();
    switch (fData.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return TFormatoNumero::FloatToStr(fData.toDouble());
    case QMetaType::QDate:
        return fData.toDate().toString(u"dd/MM/yyyy"_s);
    case QMetaType::QDateTime:
        return fData.toDateTime().toString(u"dd/MM/yyyy HH:mm:ss"_s);
    default:
        return fData.toString();
    }
}

int TResult::AsInteger() const
{
    int valor = 0;
    return TFormatoNumero::TryStrToInt(AsString(), valor) ? valor : 0;
}

double TResult::AsFloat() const
{
    // A date read through its text would never be a number: take its day count instead.
    if (ehData(fData))
        return DataHora::DeDataHora(fData.toDateTime());
    double valor = 0;
    return TFormatoNumero::TryStrToFloat(AsString(), valor) ? valor : 0.0;
}

QDateTime TResult::AsDateTime() const
{
    return DataHora::ParaDataHora(AsFloat());
}

QDate TResult::AsDate() const
{
    return DataHora::ParaData(AsFloat());
}

bool TResult::AsBoolean() const
{
    const QString texto = AsString();
    return texto == u"S"_s || texto == u"1"_s;
}

// --- TFuncoesBD ------------------------------------------------------------------------------

namespace {
/// Column names in the catalogue's order; none for an empty name or an unknown table.
QStringList colunasDaTabela(TFbConexao &pConexao, const QString &pTabela)
{
    if (pTabela.trimmed().isEmpty())
        return {};
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT TRIM(RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS WHERE "
            u"RDB$RELATION_NAME = :TABELA "
            "ORDER BY RDB$FIELD_POSITION"_s);
    qry.ParamByName(u"TABELA"_s).AsString(pTabela);
    qry.Open();
    QStringList colunas;
    for (; !qry.Eof(); qry.Next())
        colunas << qry.FieldByName(u"CAMPO"_s).AsString();
    return colunas;
}

const QString g_incompativelLocal =
    u"O Firebird instalado neste computador, é incompatível com a versão do banco "
    "de dados!\rSolicitamos que entre em contato com o suporte para adequação do "
    "sistema."_s;
const QString g_incompativelServidor =
    u"O Firebird instalado no servidor, é incompatível com a versão do banco de "
    "dados!\rSolicitamos que entre em contato com o suporte para adequação do "
    "sistema."_s;

bool anteriorA3(const QString &pVersao)
{
    bool ok = false;
    const int maior = pVersao.section(u'.', 0, 0).toInt(&ok);
    return ok && maior < 3;
}
} // namespace

namespace TFuncoesBD {

TResult RetornaValorTabela(TFbConexao &pConexao, const QString &pTabela, const QString &pRetorno,
                           const QStringList &pParams, const QVariantList &pValues,
                           const QList<QChar> &pTipos)
{
    if (pParams.size() != pValues.size() || pParams.size() != pTipos.size())
        throw EBase(u"Quantidade de parâmetros, valores e tipos devem ser iguais."_s);
    try {
        const QString retorno = identificadorSql(pRetorno);
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL() << u"SELECT          "_s << u"    "_s + retorno << u"FROM            "_s
                  << u"    "_s + identificadorSql(pTabela);
        for (qsizetype i = 0; i < pParams.size(); ++i) {
            const QString coluna = identificadorSql(pParams[i]);
            const QString condicao = coluna + u" = :p"_s + coluna;
            qry.SQL() << (i == 0 ? u"WHERE\r\n    "_s + condicao : u"AND "_s + condicao);
        }
        for (qsizetype i = 0; i < pParams.size(); ++i) {
            TFbParametro parametro = qry.ParamByName(u"p"_s + identificadorSql(pParams[i]));
            switch (pTipos[i].unicode()) {
            case u'D':
                parametro.AsDate(pValues[i].toDate());
                break;
            case u'F':
                parametro.AsFloat(pValues[i].toDouble());
                break;
            case u'I':
                parametro.AsInteger(pValues[i].toInt());
                break;
            case u'S':
                parametro.AsString(pValues[i].toString());
                break;
            default:
                break;
            }
        }
        qry.Open();
        return TResult(qry.Eof() ? QVariant() : qry.FieldByName(retorno).AsVariant());
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e));
    }
}

bool ExisteRegistro(TFbConexao &pConexao, const QString &pTabela, const QStringList &pParams,
                    const QVariantList &pValues, const QList<QChar> &pTipos)
{
    if (pParams.isEmpty())
        throw EBase(u"Deve ser informado no mínimo um parâmetro."_s);
    return !RetornaValorTabela(pConexao, pTabela, pParams.first(), pParams, pValues, pTipos)
                .AsVariant()
                .isNull();
}

int RetornaValorGenerator(TFbConexao &pConexao, const QString &pGenerator, bool pNaoIncrementa)
{
    if (pGenerator.isEmpty())
        throw EBase(u"Informe o nome do Genarator."_s);
    try {
        identificadorSql(pGenerator);
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT GEN_ID("_s + pGenerator + u", "_s + (pNaoIncrementa ? u"0"_s : u"1"_s)
                + u") AS VALOR FROM RDB$DATABASE "_s);
        qry.Open();
        return qry.Eof() ? 0 : qry.FieldByName(u"VALOR"_s).AsInteger();
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e));
    }
}

bool ExisteCampo(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT COUNT(*) AS Total FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :Tabela "
            "AND RDB$FIELD_NAME = :Campo"_s);
    qry.ParamByName(u"Tabela"_s).AsString(pTabela.toUpper());
    qry.ParamByName(u"Campo"_s).AsString(pCampo.toUpper());
    qry.Open();
    return qry.FieldByName(u"Total"_s).AsInteger() > 0;
}

bool ExisteTabela(TFbConexao &pConexao, const QString &pTabela)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(
        u"SELECT COUNT(*) AS TOTAL FROM RDB$RELATIONS WHERE RDB$FLAGS = 1 AND RDB$RELATION_NAME = :TABELA"_s);
    qry.ParamByName(u"TABELA"_s).AsString(pTabela.toUpper());
    qry.Open();
    return qry.FieldByName(u"TOTAL"_s).AsInteger() > 0;
}

bool ExecutaScript(TFbConexao &pConexao, const QString &pScript)
{
    if (pScript.trimmed().isEmpty())
        return true;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pScript);
    qry.ExecSql();
    return true;
}

std::optional<TConstraint> getConstraint(TFbConexao &pConexao, const QString &pTabela,
                                         TpConstraint pTipo)
{
    if (pTabela.trimmed().isEmpty())
        return std::nullopt;
    return TConstraintDao(pConexao).getConstraint(pTabela, pTipo);
}

QString getSqlInsert(TFbConexao &pConexao, const QString &pTabela)
{
    const QString tabela = pTabela.toUpper();
    const QStringList colunas = colunasDaTabela(pConexao, tabela);
    if (colunas.isEmpty())
        return QString();
    QStringList parametros;
    for (const QString &coluna : colunas)
        parametros << u":"_s + coluna;
    return u" INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tabela, colunas.join(u','),
                                                     parametros.join(u", "_s));
}

QString getSqlUpdate(TFbConexao &pConexao, const QString &pTabela)
{
    const QString tabela = pTabela.toUpper();
    const QStringList colunas = colunasDaTabela(pConexao, tabela);
    if (colunas.isEmpty())
        return QString();
    QStringList atribuicoes;
    for (const QString &coluna : colunas)
        atribuicoes << u" %1 = :%1 "_s.arg(coluna);
    QStringList chave;
    if (const std::optional<TConstraint> pk =
            getConstraint(pConexao, pTabela, TpConstraint::tpCheck)) {
        for (const QString &coluna : pk->CamposLista)
            chave << u"%1 = :%1 "_s.arg(coluna.toUpper());
    }
    if (chave.isEmpty())
        return u" UPDATE %1 SET %2 "_s.arg(tabela, atribuicoes.join(u", "_s));
    return u" UPDATE %1 SET %2 WHERE %3"_s.arg(tabela, atribuicoes.join(u", "_s),
                                               chave.join(u" AND "_s));
}

QStringList getUsuariosConectados(TFbConexao &pConexao, const TCondicao &pCondicao)
{
    // A connection of its own: a fresh monitoring snapshot, and the caller's connection and
    // transaction are left as they are.
    TFbConexao propria;
    propria.Abre(pConexao.Parametros());
    TQueryBdeDbExpress qry(propria);
    qry.SQL(
        u" SELECT MON$REMOTE_ADDRESS as IP, MON$REMOTE_PROCESS as APP FROM MON$ATTACHMENTS  "_s);
    if (!pCondicao.Vazia())
        qry.SQL() << u" WHERE "_s + pCondicao.Fragmento();
    pCondicao.Aplica(qry);
    qry.Open();
    QStringList usuarios;
    for (; !qry.Eof(); qry.Next())
        usuarios << u"Maquina: %1 | Aplicativo: %2"_s.arg(qry.FieldByName(u"IP"_s).AsString(),
                                                          qry.FieldByName(u"APP"_s).AsString());
    return usuarios;
}

bool VerificaVersaoFirebird(TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"select rdb$get_context('SYSTEM', 'ENGINE_VERSION') as VERSION from rdb$database"_s);
    qry.Open();
    const QString servidor = qry.FieldByName(u"VERSION"_s).AsString().trimmed();
    qry.SQL(u"select MON$ODS_MAJOR || '.' || MON$ODS_MINOR as VERSAO from MON$DATABASE"_s);
    qry.Open();
    const QString ods = qry.FieldByName(u"VERSAO"_s).AsString().trimmed();
    verificaVersoes(ods, RetornaVersaoFB(), servidor);
    return true;
}

void verificaVersoes(const QString &ods, const QString &local, const QString &servidor)
{
    if (ods == u"11.2"_s && local.left(3) == u"2.1"_s)
        throw EBase(g_incompativelLocal);
    if (ods == u"11.2"_s && servidor.left(3) == u"2.1"_s)
        throw EBase(g_incompativelServidor);
    if (ods == u"11.1"_s && local.left(3) == u"2.5"_s)
        throw EBase(g_incompativelLocal);
    if (ods == u"11.1"_s && servidor.left(3) == u"2.5"_s)
        throw EBase(g_incompativelServidor);
    // This build runs on Firebird 3: an older engine is what is incompatible now.
    if (anteriorA3(servidor))
        throw EBase(u"A versão instalada do Firebird é incompatível com o sistema.\r\nEntre em "
                    u"contato com o "
                    "Suporte Técnico."_s);
}

QString RetornaVersaoFB()
{
    return VersaoFirebirdLocal();
}

bool FireBirdRodando()
{
    const QStringList nomes = {u"fbserver"_s, u"fb_inet_server"_s, u"firebird"_s, u"fbguard"_s};
    const QStringList processos = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : processos) {
        QFile comm(u"/proc/"_s + pid + u"/comm"_s);
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QString nome = QString::fromLocal8Bit(comm.readAll()).trimmed().toLower();
        if (nomes.contains(nome) || nomes.contains(nome.chopped(nome.endsWith(u".exe"_s) ? 4 : 0)))
            return true;
    }
    return false;
}

QString NomeMaquina()
{
    return UClassFuncoes::TFuncoes::NomeComputador();
}

} // namespace TFuncoesBD
