#include "core/data/UGenericDAO.h"

#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/util/UClassFuncoes.Propriedades.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;
namespace TFuncoes = UClassFuncoes::TFuncoes;

namespace {
const QString g_recuo = u"       "_s; // seven blanks

[[noreturn]] void relanca(const QString &pPrefixo, const QString &pTabela, const std::exception &pErro)
{
    throw EBase(pPrefixo + pTabela + u". "_s + mensagemDe(pErro));
}

bool ehDataVazia(const QVariant &pValor)
{
    if (pValor.typeId() == QMetaType::QDate)
        return !pValor.toDate().isValid() || pValor.toDate() == QDate(1899, 12, 30);
    const QDateTime dh = pValor.toDateTime();
    return !dh.isValid() || dh == QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// Two columns hold long texts as blobs.
bool ehColunaMemo(const QString &pTabela, const QString &pParametro)
{
    const QString tabela = pTabela.toUpper();
    const QString parametro = pParametro.toUpper();
    return (tabela == u"PEDIDOC"_s && parametro == u"OBSERVACAO"_s)
        || (tabela == u"CONFIGCARTEIRADIGITAL"_s && parametro == u"IMAGEMQRCODEPIX"_s);
}
} // namespace

TGenericDAO::TGenericDAO(TFbConexao &pConexao, const QString &pEntidade, const TTipoModelo &pClass)
    : vClass(pClass)
    , vEntidade(pEntidade)
    , vConexao(pConexao)
{
}

TGenericDAO::~TGenericDAO() = default;

void TGenericDAO::exigeEntidade() const
{
    if (vEntidade.isEmpty())
        throw EBase(u"Entidade não definida."_s);
    identificadorSql(vEntidade);
}

const QString &TGenericDAO::MontaCamposParametros()
{
    if (!vCamposParametros.isEmpty())
        return vCamposParametros;
    const QVariant modelo = vClass.instanciaVazia();
    const QStringList nomes = TFuncoes::RetornaListaPropriedades(TObjetoConst(modelo)).value_or(QStringList());
    QString colunas = u"("_s;
    QString valores;
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        const QString virgula = i + 1 < nomes.size() ? u","_s : QString();
        colunas += u"\r"_s + g_recuo + nomes[i] + virgula;
        valores += u"\r"_s + g_recuo + u":"_s + nomes[i] + virgula;
    }
    vCamposParametros = colunas + u"\r)\rVALUES("_s + valores + u"\r)"_s;
    return vCamposParametros;
}

QString TGenericDAO::MontaSQLInsert()
{
    return u"INSERT INTO "_s + vEntidade + MontaCamposParametros();
}

QString TGenericDAO::MontaSQLUpdate()
{
    if (!vSQLUpdate.isEmpty())
        return vSQLUpdate;
    const QVariant modelo = vClass.instanciaVazia();
    const QStringList nomes = TFuncoes::RetornaListaPropriedades(TObjetoConst(modelo)).value_or(QStringList());
    QString sql = u"UPDATE "_s + vEntidade + u" SET"_s;
    for (qsizetype i = 0; i < nomes.size(); ++i)
        sql += u"\r"_s + g_recuo + nomes[i] + u" = :"_s + nomes[i] + (i + 1 < nomes.size() ? u","_s : QString());
    vSQLUpdate = sql;
    return vSQLUpdate;
}

QString TGenericDAO::MontaSQLAtualizaOuInsere(const QString &pMatching)
{
    for (const QString &coluna : pMatching.split(u',', Qt::SkipEmptyParts))
        identificadorSql(coluna);
    return u"UPDATE OR INSERT INTO "_s + vEntidade + MontaCamposParametros() + u"\rMATCHING("_s + pMatching + u")"_s;
}

void TGenericDAO::PreencheParametros(TQueryBdeDbExpress &pQry, TObjetoConst pObjeto)
{
    const int n = pQry.ParamCount();
    for (int i = 0; i < n; ++i) {
        TFbParametro parametro = pQry.Params(i);
        const QVariant valor = TFuncoes::ValorPropriedade(pObjeto, parametro.Nome());
        if (ehColunaMemo(vEntidade, parametro.Nome())) {
            if (valor.isNull())
                parametro.Clear();
            else
                parametro.AsMemo(valor.toString());
            continue;
        }
        switch (valor.typeId()) {
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            if (ehDataVazia(valor))
                parametro.Clear();
            else
                parametro.AsDateTime(valor.toDateTime());
            break;
        case QMetaType::Bool:
            parametro.AsInteger(valor.toBool() ? 1 : 0);
            break;
        default:
            // 64-bit integers keep their 64 bits: the engine refuses a value too large for the
            // column instead of it being cut silently.
            parametro.Value(valor);
            break;
        }
    }
}

QVariant TGenericDAO::PreencheObjeto(const TQueryBdeDbExpress &pDataSet)
{
    QVariant objeto = vClass.instanciaVazia();
    const int n = pDataSet.FieldCount();
    for (int i = 0; i < n; ++i) {
        const TFbCampo campo = pDataSet.Fields(i);
        if (!campo.IsNull())
            TFuncoes::PreenchePropriedade(TObjeto(objeto), campo.FieldName(), campo.AsVariant());
    }
    return objeto;
}

QVariant TGenericDAO::grava(const QString &pSql, TObjetoConst pObjeto, const TCondicao &pCondicao,
                            const QString &pReturn)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(pSql);
    if (!pCondicao.Vazia())
        qry.SQL() << pCondicao.LinhaWhere();
    if (!pReturn.isEmpty())
        qry.SQL() << u"RETURNING "_s + identificadorSql(pReturn);
    PreencheParametros(qry, pObjeto);
    pCondicao.Aplica(qry);
    if (pReturn.isEmpty()) {
        qry.ExecSql();
        return QVariant();
    }
    qry.Open();
    return qry.Eof() ? QVariant() : qry.FieldByName(pReturn).AsVariant();
}

bool TGenericDAO::Insere(TObjeto pObjeto, const QString &pReturn)
{
    exigeEntidade();
    try {
        const QVariant retorno = grava(MontaSQLInsert(), TObjetoConst(pObjeto), TCondicao(), pReturn);
        if (!pReturn.isEmpty())
            TFuncoes::PreenchePropriedade(pObjeto, pReturn, retorno);
        return true;
    } catch (const std::exception &e) {
        relanca(u"Não foi possível inserir o registro da tabela "_s, vEntidade, e);
    }
}

bool TGenericDAO::AtualizaOuInsere(TObjeto pObjeto, const QString &pMatching, const QString &pReturn)
{
    exigeEntidade();
    try {
        const QVariant retorno = grava(MontaSQLAtualizaOuInsere(pMatching), TObjetoConst(pObjeto), TCondicao(), pReturn);
        if (!pReturn.isEmpty())
            TFuncoes::PreenchePropriedade(pObjeto, pReturn, retorno);
        return true;
    } catch (const std::exception &e) {
        relanca(u"Não foi possível inserir o registro da tabela "_s, vEntidade, e);
    }
}

bool TGenericDAO::Atualiza(TObjetoConst pObjeto, const TCondicao &pCondicao)
{
    exigeEntidade();
    try {
        grava(MontaSQLUpdate(), pObjeto, pCondicao, QString());
        return true;
    } catch (const std::exception &e) {
        relanca(u"Não foi possível atualizar o registro na tabela "_s, vEntidade, e);
    }
}

bool TGenericDAO::Deleta(const TCondicao &pCondicao)
{
    exigeEntidade();
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"DELETE FROM "_s + vEntidade);
        if (!pCondicao.Vazia())
            qry.SQL() << pCondicao.LinhaWhere();
        pCondicao.Aplica(qry);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        relanca(u"Não foi possível excluir o registro da tabela "_s, vEntidade, e);
    }
}

std::optional<QVariant> TGenericDAO::RetornaVariante(const TCondicao &pCondicao)
{
    exigeEntidade();
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT *"_s + g_recuo + u"\r  FROM "_s + vEntidade);
        if (!pCondicao.Vazia())
            qry.SQL() << pCondicao.LinhaWhere();
        pCondicao.Aplica(qry);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        return PreencheObjeto(qry);
    } catch (const std::exception &e) {
        relanca(u"Não foi possível retornar o registro da tabela "_s, vEntidade, e);
    }
}

std::optional<QVariantList> TGenericDAO::RetornaListaVariante(int pLimite, const TCondicao &pCondicao)
{
    exigeEntidade();
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT "_s + (pLimite > 0 ? u" FIRST "_s + QString::number(pLimite) + u" "_s : QString())
                + u" * \r  FROM "_s + vEntidade);
        if (!pCondicao.Vazia())
            qry.SQL() << pCondicao.LinhaWhere();
        pCondicao.Aplica(qry);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        QVariantList lista;
        for (; !qry.Eof(); qry.Next())
            lista.append(PreencheObjeto(qry));
        return lista;
    } catch (const std::exception &e) {
        relanca(u"Não foi possível retornar os registros da tabela "_s, vEntidade, e);
    }
}

QVariant TGenericDAO::RetornaCampoDefault(const TCondicao &pCondicao, const QString &pCampo, const QVariant &pDefault)
{
    exigeEntidade();
    try {
        QVariant resultado = pDefault;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 "_s + pCampo + u"\r  FROM "_s + vEntidade);
        if (!pCondicao.Vazia())
            qry.SQL() << pCondicao.LinhaWhere();
        pCondicao.Aplica(qry);
        qry.Open();
        if (qry.Eof())
            return resultado;
        QString coluna = pCampo;
        const qsizetype as = pCampo.toUpper().indexOf(u" AS "_s);
        if (as >= 0)
            coluna = pCampo.mid(as + 4).trimmed();
        if (coluna == u"*"_s)
            return true;
        const TFbCampo campo = qry.FieldByName(coluna);
        if (!campo.IsNull())
            resultado = campo.AsVariant();
        return resultado;
    } catch (const std::exception &e) {
        relanca(u"Não foi possível retornar o registro da tabela "_s, vEntidade, e);
    }
}

bool TGenericDAO::Existe(const TCondicao &pCondicao)
{
    return RetornaCampoDefault(pCondicao, u"*"_s, false).toBool();
}

const QStringList &TGenericDAO::Dicionario()
{
    if (vDicionario)
        return *vDicionario;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL() << u"SELECT TRIM(RDB$RELATION_FIELDS.RDB$FIELD_NAME) || '='"_s
              << u"    || TRIM(RDB$RELATION_FIELDS.RDB$DESCRIPTION) AS DESCRICAO"_s
              << u"  FROM RDB$RELATION_FIELDS"_s
              << u" WHERE TRIM(RDB$RELATION_FIELDS.RDB$RELATION_NAME) = :TABELA"_s
              << u"   AND TRIM(COALESCE(RDB$RELATION_FIELDS.RDB$DESCRIPTION, '')) <> ''"_s;
    qry.ParamByName(u"TABELA"_s).AsString(vEntidade);
    qry.Open();
    QStringList lista;
    for (; !qry.Eof(); qry.Next())
        lista << qry.FieldByName(u"DESCRICAO"_s).AsString();
    vDicionario = lista;
    return *vDicionario;
}

const QString &TGenericDAO::DescricaoTabela()
{
    if (!vDescricao.isEmpty())
        return vDescricao;
    vDescricao = vEntidade;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL() << u"SELECT RDB$RELATIONS.RDB$DESCRIPTION AS DESCRICAO"_s << u"  FROM RDB$RELATIONS"_s
              << u" WHERE RDB$RELATIONS.RDB$SYSTEM_FLAG = 0"_s << u"   AND RDB$RELATIONS.RDB$RELATION_NAME = :TABELA"_s;
    qry.ParamByName(u"TABELA"_s).AsString(vEntidade);
    qry.Open();
    if (!qry.Eof() && !qry.FieldByName(u"DESCRICAO"_s).AsString().isEmpty())
        vDescricao = qry.FieldByName(u"DESCRICAO"_s).AsString();
    return vDescricao;
}
