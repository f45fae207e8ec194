#pragma once
// Data access of table PARAINT, one row for the whole company, without a key.
#include "core/data/ColunasDao.h"
#include "parameters/company/UParaint.h"

class TFbConexao;

class TParaintDao : public TDaoLinhaUnica<TParaint, TColParaint>
{
public:
    explicit TParaintDao(TFbConexao &pConexao);
};
