#pragma once
// Data access of table PARABAN, one row for the whole company, without a key.
#include "core/data/ColunasDao.h"
#include "parameters/company/UParaban.h"

class TFbConexao;

class TParabanDAO : public TDaoLinhaUnicaSemF<TParabanco, TColParaban>
{
public:
    explicit TParabanDAO(TFbConexao &pConexao);
};
