#include "catalog/USubgradeDaoImpl.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

std::optional<TSubgrade> TSubgradeDaoImpl::FRetorna(const QString &pCodsubgrade) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Select * From Subgrade Where CODSUBGRADE = :CODSUBGRADE"_s);
    qry.ParamByName(u"CODSUBGRADE"_s).AsString(pCodsubgrade);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TSubgrade subgrade;
    subgrade.Codsubgrade = qry.FieldByName(u"CODSUBGRADE"_s).AsString();
    subgrade.Descsubgrade = qry.FieldByName(u"DESCSUBGRADE"_s).AsString();
    subgrade.Tipodivisao = qry.FieldByName(u"TIPODIVISAO"_s).AsInteger();
    return subgrade;
}
