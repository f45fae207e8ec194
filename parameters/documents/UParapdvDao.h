#pragma once
// Data access of table PARAPDV, one row for the whole company, without a key. The four kardex and
// order-password columns and DATAENTREGAPADRAO are left to the screens that name them.
#include "core/data/ColunasDao.h"
#include "parameters/documents/UParapdv.h"

class TFbConexao;

class TParapdvDao : public TDaoLinhaUnica<TParapdv, TColParapdv>
{
public:
    explicit TParapdvDao(TFbConexao &pConexao);
};
