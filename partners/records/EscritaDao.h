#pragma once
// The one write of the partner DAOs: a statement bound from a model's column list and a condition.
#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

#include <QString>

/// Runs pSql with the model's columns (when a model is given) and the condition's values bound;
/// answers whether a row was touched, or raises the shared text of pOperacao for pClasse.
template <class T>
bool escreveModelo(TFbConexao &pConexao, const QString &pSql, const T *pModelo,
                   const TColunasDao &pColunas, const TCondicao &pCondicao, TOperacaoDao pOperacao,
                   const QString &pClasse)
{
    return ColunasDao::Executa(
        pConexao, pSql,
        [&](TQueryBdeDbExpress &q) {
            if (pModelo)
                ColunasDao::Liga(q, TObjetoConst(*pModelo), pColunas);
            pCondicao.Aplica(q);
        },
        pOperacao, pClasse);
}
