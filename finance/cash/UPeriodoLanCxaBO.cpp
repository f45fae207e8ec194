#include "finance/cash/UPeriodoLanCxaBO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"

#include <QDate>

using namespace Qt::StringLiterals;

TPeriodoLanCxaBO &TPeriodoLanCxaBO::getInstancia()
{
    static TPeriodoLanCxaBO instancia(TConexao::get().getConn());
    return instancia;
}

void TPeriodoLanCxaBO::InsereAlteraPeriodoCaixa(const QString &pCodEmpresa, const QDate &pDataMov,
                                                int pDiaP, int pDiaA, const QString &pOpcao) const
{
    TQueryBdeDbExpress qry(vConexao);
    if (pOpcao == u"I"_s)
        qry.SQL(u"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) "
                "VALUES (:CODEMPRESA, :DATAINI, :DATAFIM)"_s);
    else if (pOpcao == u"A"_s)
        qry.SQL(u"UPDATE PERICXA SET DATAINI = :DATAINI, DATAFIM = :DATAFIM "
                "WHERE CODEMPRESA = :CODEMPRESA"_s);
    else
        throw EBase(u"Opção de período de caixa inválida: "_s + pOpcao);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"DATAINI"_s).AsDate(pDataMov.addDays(-pDiaA));
    qry.ParamByName(u"DATAFIM"_s).AsDate(pDataMov.addDays(pDiaP));
    qry.ExecSql();
}
