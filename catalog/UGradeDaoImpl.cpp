#include "catalog/UGradeDaoImpl.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

std::optional<TGrade> TGradeDaoImpl::FRetorna(const QString &pCodGrade) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODGRADE, DESCRICAO FROM GRADE WHERE CODGRADE = :CODGRADE"_s);
    qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return TGrade{qry.Fields(0).AsString(), qry.Fields(1).AsString()};
}
