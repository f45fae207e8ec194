#pragma once
// The one write statement of the older DAOs: bound, run, and its failure told in the shared text.
#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"

#include <QString>

#include <exception>

/// Runs pSql once, pLiga binding its values on the query; true, or raises the failure text of
/// pOperacao for pClasseDao with the inner message.
template <class TLiga>
bool gravaDao(TFbConexao &pConexao, const QString &pSql, TLiga pLiga, TOperacaoDao pOperacao,
              const QString &pClasseDao)
{
    try {
        const ColunasDao::TConsulta consulta(pConexao, pSql);
        TQueryBdeDbExpress &qry = *consulta;
        pLiga(qry);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        throw erroDao(pOperacao, pClasseDao, e);
    }
}
