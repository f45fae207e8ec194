#include "core/data/UGenericDAO.h"

#include "core/data/CarregaDataSet.h"
#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/util/UClassFuncoes.Propriedades.h"
#include "platform/EBase.h"
#include "platform/ui/TClientDataSet.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
namespace TFuncoes = UClassFuncoes::TFuncoes;

namespace {
struct TCampoSelecionado
{
    QString texto;  // as it goes into the statement
    QString coluna; // the result column it gives
};
TCampoSelecionado campoSelecionado(const QString &pCampo);

const QString g_recuo = u"       "_s; // seven blanks

[[noreturn]] void relancaGeneric(const QString &pPrefixo, const QString &pTabela,
                                 const std::exception &pErro)
{
    // The engine's codes stay, so that a caller can still tell a key violation or a deadlock.
    lancaMantendoCodigos(pPrefixo + pTabela + u". "_s + mensagemDe(pErro), pErro);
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
{}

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
    const QStringList nomes =
        TFuncoes::RetornaListaPropriedades(TObjetoConst(modelo)).value_or(QStringList());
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
    const QStringList nomes =
        TFuncoes::RetornaListaPropriedades(TObjetoConst(modelo)).value_or(QStringList());
    QString sql = u"UPDATE "_s + vEntidade + u" SET"_s;
    for (qsizetype i = 0; i < nomes.size(); ++i)
        sql += u"\r"_s + g_recuo + nomes[i] + u" = :"_s + nomes[i]
               + (i + 1 < nomes.size() ? u","_s : QString());
    vSQLUpdate = sql;
    return vSQLUpdate;
}

QString TGenericDAO::MontaSQLAtualizaOuInsere(const QString &pMatching)
{
    for (const QString &coluna : pMatching.split(u',', Qt::SkipEmptyParts))
        identificadorSql(coluna);
    return u"UPDATE OR INSERT INTO "_s + vEntidade + MontaCamposParametros() + u"\rMATCHING("_s
           + pMatching + u")"_s;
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

TGenericDAO::TGravacao TGenericDAO::grava(const QString &pSql, TObjetoConst pObjeto,
                                          const TCondicao &pCondicao, const QString &pReturn)
{
    // The model binds every parameter named like a property: a condition value of the same name
    // would replace the value written, or the other way round.
    const TCondicao condicao = pCondicao.ComNomesLivres(
        TFuncoes::RetornaListaPropriedades(pObjeto).value_or(QStringList()));
    QStringList sql{pSql};
    if (!condicao.Vazia())
        sql << condicao.LinhaWhere();
    if (!pReturn.isEmpty())
        sql << u"RETURNING "_s + identificadorSql(pReturn);
    // A save that writes the same rows for each item keeps this statement prepared.
    const ColunasDao::TConsulta consulta(vConexao, sql.join(u"\r\n"_s));
    TQueryBdeDbExpress &qry = *consulta;
    PreencheParametros(qry, pObjeto);
    condicao.Aplica(qry);
    if (pReturn.isEmpty()) {
        qry.ExecSql();
        return {QVariant(), qry.RowsAffected()};
    }
    qry.Open();
    return {qry.Eof() ? QVariant() : qry.FieldByName(pReturn).AsVariant(), qry.Eof() ? 0 : 1};
}

bool TGenericDAO::Insere(TObjeto pObjeto, const QString &pReturn)
{
    exigeEntidade();
    try {
        const QVariant retorno =
            grava(MontaSQLInsert(), TObjetoConst(pObjeto), TCondicao(), pReturn).retorno;
        if (!pReturn.isEmpty())
            TFuncoes::PreenchePropriedade(pObjeto, pReturn, retorno);
        return true;
    } catch (const std::exception &e) {
        relancaGeneric(u"Não foi possível inserir o registro da tabela "_s, vEntidade, e);
    }
}

bool TGenericDAO::AtualizaOuInsere(TObjeto pObjeto, const QString &pMatching,
                                   const QString &pReturn)
{
    exigeEntidade();
    try {
        const QVariant retorno =
            grava(MontaSQLAtualizaOuInsere(pMatching), TObjetoConst(pObjeto), TCondicao(), pReturn)
                .retorno;
        if (!pReturn.isEmpty())
            TFuncoes::PreenchePropriedade(pObjeto, pReturn, retorno);
        return true;
    } catch (const std::exception &e) {
        relancaGeneric(u"Não foi possível inserir o registro da tabela "_s, vEntidade, e);
    }
}

bool TGenericDAO::Atualiza(TObjetoConst pObjeto, const TCondicao &pCondicao)
{
    exigeEntidade();
    try {
        return grava(MontaSQLUpdate(), pObjeto, pCondicao, QString()).linhas > 0;
    } catch (const std::exception &e) {
        relancaGeneric(u"Não foi possível atualizar o registro na tabela "_s, vEntidade, e);
    }
}

bool TGenericDAO::Deleta(const TCondicao &pCondicao)
{
    exigeEntidade();
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"DELETE FROM "_s + vEntidade);
        pCondicao.AcrescentaEm(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaGeneric(u"Não foi possível excluir o registro da tabela "_s, vEntidade, e);
    }
}

std::optional<QVariant> TGenericDAO::RetornaVariante(const TCondicao &pCondicao)
{
    exigeEntidade();
    try {
        QStringList sql{u"SELECT *"_s + g_recuo + u"\r  FROM "_s + vEntidade};
        if (!pCondicao.Vazia())
            sql << pCondicao.LinhaWhere();
        const ColunasDao::TConsulta consulta(vConexao, sql.join(u"\r\n"_s));
        TQueryBdeDbExpress &qry = *consulta;
        pCondicao.Aplica(qry);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        return PreencheObjeto(qry);
    } catch (const std::exception &e) {
        relancaGeneric(u"Não foi possível retornar o registro da tabela "_s, vEntidade, e);
    }
}

std::optional<QVariantList> TGenericDAO::RetornaListaVariante(int pLimite,
                                                              const TCondicao &pCondicao)
{
    exigeEntidade();
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT "_s
                + (pLimite > 0 ? u" FIRST "_s + QString::number(pLimite) + u" "_s : QString())
                + u" * \r  FROM "_s + vEntidade);
        pCondicao.AcrescentaEm(qry);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        QVariantList lista;
        for (; !qry.Eof(); qry.Next())
            lista.append(PreencheObjeto(qry));
        return lista;
    } catch (const std::exception &e) {
        relancaGeneric(u"Não foi possível retornar os registros da tabela "_s, vEntidade, e);
    }
}

namespace {

QMetaType::Type tipoDoCampo(TFbTipoCampo pTipo)
{
    switch (pTipo) {
    case TFbTipoCampo::Inteiro:
        return QMetaType::LongLong;
    case TFbTipoCampo::Decimal:
    case TFbTipoCampo::Real:
        return QMetaType::Double;
    case TFbTipoCampo::DataHora:
        return QMetaType::QDateTime;
    case TFbTipoCampo::Data:
        return QMetaType::QDate;
    case TFbTipoCampo::Hora:
        return QMetaType::QTime;
    case TFbTipoCampo::Booleano:
        return QMetaType::Bool;
    case TFbTipoCampo::Blob:
        return QMetaType::QByteArray;
    default:
        return QMetaType::QString;
    }
}

QVariant valorDoCampo(const TFbCampo &pCampo)
{
    if (pCampo.IsNull())
        return {};
    switch (tipoDoCampo(pCampo.Tipo())) {
    case QMetaType::LongLong:
        return pCampo.AsVariant().toLongLong();
    case QMetaType::Double:
        return pCampo.AsFloat();
    case QMetaType::QDateTime:
        return pCampo.AsDateTime();
    case QMetaType::QDate:
        return pCampo.AsDate();
    case QMetaType::QTime:
        return pCampo.AsTime();
    case QMetaType::Bool:
        return pCampo.AsBoolean();
    case QMetaType::QByteArray:
        return pCampo.AsBytes();
    default:
        return pCampo.AsString();
    }
}

} // namespace

void TGenericDAO::CarregaLista(TClientDataSet &pDados, const TCondicao &pCondicao)
{
    exigeEntidade();
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u" SELECT *           FROM "_s + vEntidade);
    pCondicao.AcrescentaEm(qry);
    qry.Open();
    CarregaDataSet(pDados, qry);
}

void CarregaDataSet(TClientDataSet &pDados, TQueryBdeDbExpress &pQry)
{
    pDados.Close();
    pDados.ClearFields();
    for (int i = 0; i < pQry.FieldCount(); ++i)
        pDados.AddField(pQry.Fields(i).FieldName(), tipoDoCampo(pQry.Fields(i).Tipo()));
    QList<QList<QVariant>> linhas;
    for (pQry.First(); !pQry.Eof(); pQry.Next()) {
        QList<QVariant> valores;
        for (int i = 0; i < pQry.FieldCount(); ++i)
            valores.append(valorDoCampo(pQry.Fields(i)));
        linhas.append(std::move(valores));
    }
    pDados.CarregaLinhas(linhas);
    pDados.Open();
}

QVariant TGenericDAO::RetornaCampoDefault(const TCondicao &pCondicao, const QString &pCampo,
                                          const QVariant &pDefault)
{
    exigeEntidade();
    try {
        QVariant resultado = pDefault;
        const TCampoSelecionado selecionado = campoSelecionado(pCampo);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 "_s + selecionado.texto + u"\r  FROM "_s + vEntidade);
        pCondicao.AcrescentaEm(qry);
        qry.Open();
        if (qry.Eof())
            return resultado;
        const QString &coluna = selecionado.coluna;
        if (coluna == u"*"_s)
            return true;
        const TFbCampo campo = qry.FieldByName(coluna);
        if (!campo.IsNull())
            resultado = campo.AsVariant();
        return resultado;
    } catch (const std::exception &e) {
        relancaGeneric(u"Não foi possível retornar o registro da tabela "_s, vEntidade, e);
    }
}

namespace {
/// "*", a column, or an aggregate of a column or of "*", each optionally "AS NOME"; anything else
/// raises before a statement is built.
TCampoSelecionado campoSelecionado(const QString &pCampo)
{
    static const QRegularExpression forma(
        uR"(^\s*(?:(\*)|(?:(COUNT|MAX|MIN|SUM|AVG)\s*\(\s*(\*|[A-Z0-9_$]+)\s*\))|([A-Z0-9_$]+))(?:\s+AS\s+([A-Z0-9_$]+))?\s*$)"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = forma.match(pCampo);
    if (!m.hasMatch())
        throw EBase(u"Campo inválido para a consulta: %1"_s.arg(pCampo));
    if (!m.captured(1).isEmpty())
        return {u"*"_s, u"*"_s};
    QString texto;
    QString coluna;
    if (!m.captured(2).isEmpty()) {
        const QString argumento =
            m.captured(3) == u"*"_s ? m.captured(3) : identificadorSql(m.captured(3));
        texto = m.captured(2).toUpper() + u'(' + argumento + u')';
        coluna = m.captured(2).toUpper();
    } else {
        coluna = identificadorSql(m.captured(4));
        texto = coluna;
    }
    if (!m.captured(5).isEmpty()) {
        coluna = identificadorSql(m.captured(5));
        texto += u" AS "_s + coluna;
    }
    return {texto, coluna};
}
} // namespace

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
              << u" WHERE RDB$RELATIONS.RDB$SYSTEM_FLAG = 0"_s
              << u"   AND RDB$RELATIONS.RDB$RELATION_NAME = :TABELA"_s;
    qry.ParamByName(u"TABELA"_s).AsString(vEntidade);
    qry.Open();
    if (!qry.Eof() && !qry.FieldByName(u"DESCRICAO"_s).AsString().isEmpty())
        vDescricao = qry.FieldByName(u"DESCRICAO"_s).AsString();
    return vDescricao;
}
