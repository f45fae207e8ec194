#include "parameters/company/UFiliaisDao.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString g_selecao = u"SELECT CODEMPRESA, NOMEEMPRESA, CGC FROM FILIAIS"_s;

TFiliais leFiliais(const TQueryBdeDbExpress &pQry)
{
    TFiliais filial;
    filial.Codempresa = pQry.FieldByName(u"CODEMPRESA"_s).AsString();
    filial.Nomeempresa = pQry.FieldByName(u"NOMEEMPRESA"_s).AsString();
    filial.Cgc = pQry.FieldByName(u"CGC"_s).AsString();
    return filial;
}

/// Column names only reach the statement after the identifier check.
QString ordem(const QString &pOrdem)
{
    QStringList colunas;
    for (const QString &coluna : pOrdem.split(u',', Qt::SkipEmptyParts))
        colunas << identificadorSql(coluna.trimmed());
    return colunas.isEmpty() ? QString() : u" ORDER BY "_s + colunas.join(u", "_s);
}

} // namespace

std::optional<TFiliais> TFiliaisDao::FRetorna(const QString &pCodEmpresa) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(g_selecao + u" WHERE CODEMPRESA = :CODEMPRESA"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    return leFiliais(qry);
}

std::optional<TColFiliais> TFiliaisDao::FRetornaColecao(const TCondicao &pCondicao,
                                                        const QString &pOrdem) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(g_selecao + pCondicao.LinhaWhere() + ordem(pOrdem));
    pCondicao.Aplica(qry);
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    TColFiliais lista;
    for (qry.First(); !qry.Eof(); qry.Next())
        lista.append(leFiliais(qry));
    return lista;
}
