#pragma once
// Data access of table PARACTB, one row for the whole company, without a key.
#include "core/data/ColunasDao.h"
#include "parameters/company/UParactb.h"

class TFbConexao;

/// A period date left empty is stored as 30/12/1899, as other modules read it, and reads back
/// empty.
class TParactbDao : public TDaoLinhaUnicaSemF<TParactb, TColParactb>
{
public:
    explicit TParactbDao(TFbConexao &pConexao);
};
