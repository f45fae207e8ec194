#pragma once
// Data access of table PARAFAT, one row for the whole installation, without a key.
#include "core/data/ColunasDao.h"
#include "parameters/company/UParafat.h"

class TFbConexao;

class TParafatDao : public TDaoLinhaUnica<TParafat, TColParafat>
{
public:
    explicit TParafatDao(TFbConexao &pConexao);
};
