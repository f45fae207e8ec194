#include "parameters/company/UParacadDao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

std::optional<TParacad> TParacadDao::FRetorna() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 USARLOG, CODEMPRESAPROD FROM PARACAD"_s);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return TParacad{qry.FieldByName(u"USARLOG"_s).AsString(),
                    qry.FieldByName(u"CODEMPRESAPROD"_s).AsString()};
}
