#include "tax/UCst_cfopDao.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

std::optional<TCst_cfop> TCst_cfopDao::FRetorna(const QString &pCodtribut,
                                                const QString &pCfop) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(
        u"SELECT CODTRIBUT, CFOP FROM CST_CFOP WHERE CODTRIBUT = :CODTRIBUT AND CFOP = :CFOP"_s);
    qry.ParamByName(u"CODTRIBUT"_s).AsString(pCodtribut);
    qry.ParamByName(u"CFOP"_s).AsString(pCfop);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return TCst_cfop{qry.Fields(0).AsString(), qry.Fields(1).AsString()};
}

bool TCst_cfopDao::FInsere(const TCst_cfop &pCst_cfop) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES (:CODTRIBUT, :CFOP)"_s);
        qry.ParamByName(u"CODTRIBUT"_s).AsString(pCst_cfop.Codtribut);
        qry.ParamByName(u"CFOP"_s).AsString(pCst_cfop.Cfop);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Insercao, u"TCst_cfopDao"_s, e);
    }
}
