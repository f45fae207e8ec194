#include "core/data/StoredProcBdeDbExpress.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

TStoredProcBdeDbExpress::TStoredProcBdeDbExpress(TFbConexao *Conexao)
    : FConexao(Conexao)
{
    if (!FConexao)
        throw EBase(u"Objeto de conexão inválido"_s);
}

void TStoredProcBdeDbExpress::StoredProcName(const QString &pNome)
{
    if (pNome.compare(FStoredProcName, Qt::CaseInsensitive) != 0) {
        FParams.clear();
        m_carregado = false;
    }
    FStoredProcName = pNome;
}

void TStoredProcBdeDbExpress::carregaParametros()
{
    if (m_carregado)
        return;
    const QString nome = identificadorSql(FStoredProcName);
    TQueryBdeDbExpress qry(FConexao);
    qry.SQL(u"SELECT (SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :NOME) AS EXISTE, "
            "TRIM(P.RDB$PARAMETER_NAME) AS PARAMETRO, P.RDB$PARAMETER_TYPE AS TIPO "
            "FROM RDB$DATABASE LEFT JOIN RDB$PROCEDURE_PARAMETERS P ON P.RDB$PROCEDURE_NAME = :NOME "
            "ORDER BY P.RDB$PARAMETER_TYPE, P.RDB$PARAMETER_NUMBER"_s);
    qry.ParamByName(u"NOME"_s).AsString(nome);
    qry.Open();
    if (qry.FieldByName(u"EXISTE"_s).AsInteger() == 0)
        throw EBase(u"O procedimento \"%1\" não existe no banco de dados."_s.arg(FStoredProcName));
    FParams.clear();
    for (; !qry.Eof(); qry.Next()) {
        if (qry.FieldByName(u"PARAMETRO"_s).IsNull())
            continue;
        TParametroProcedimento p;
        p.Nome = qry.FieldByName(u"PARAMETRO"_s).AsString();
        p.Saida = qry.FieldByName(u"TIPO"_s).AsInteger() == 1;
        FParams.push_back(p);
    }
    m_carregado = true;
}

TParametroProcedimento &TStoredProcBdeDbExpress::ParamByName(const QString &Value)
{
    carregaParametros();
    for (TParametroProcedimento &p : FParams) {
        if (p.Nome.compare(Value, Qt::CaseInsensitive) == 0)
            return p;
    }
    throw EBase(u"O parâmetro \"%1\" não existe no procedimento %2."_s.arg(Value, FStoredProcName));
}

void TStoredProcBdeDbExpress::ExecProc()
{
    carregaParametros();
    QStringList entradas;
    for (const TParametroProcedimento &p : FParams) {
        if (!p.Saida)
            entradas << u":"_s + p.Nome;
    }
    QString sql = u"EXECUTE PROCEDURE "_s + identificadorSql(FStoredProcName);
    if (!entradas.isEmpty())
        sql += u" ("_s + entradas.join(u", "_s) + u')';
    TQueryBdeDbExpress qry(FConexao);
    qry.SQL(sql);
    for (const TParametroProcedimento &p : FParams) {
        if (!p.Saida)
            qry.ParamByName(p.Nome).Value(p.Value);
    }
    qry.Open();
    for (TParametroProcedimento &p : FParams) {
        if (!p.Saida)
            continue;
        const std::optional<TFbCampo> campo = qry.FindField(p.Nome);
        p.Value = (campo && !qry.Eof()) ? campo->AsVariant() : QVariant();
    }
}
