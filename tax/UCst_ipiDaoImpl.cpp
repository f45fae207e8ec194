#include "tax/UCst_ipiDaoImpl.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

std::optional<TCst_ipi> TCst_ipiDaoImpl::FRetorna(const QString &pCodcstipi) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODCSTIPI, DESCRICAO FROM CST_IPI WHERE CODCSTIPI = :CODCSTIPI"_s);
    qry.ParamByName(u"CODCSTIPI"_s).AsString(pCodcstipi);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return TCst_ipi{qry.Fields(0).AsString(), qry.Fields(1).AsString()};
}
