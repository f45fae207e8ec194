#pragma once
// Data access of table PARAPAG, one row for the whole company, without a key.
#include "core/data/ColunasDao.h"
#include "parameters/company/UParapag.h"

class TFbConexao;

/// The columns of payables to professionals and of the payroll import are neither read nor
/// written.
class TParapagDao : public TDaoLinhaUnica<TParapag, TColParapag>
{
public:
    explicit TParapagDao(TFbConexao &pConexao);
};
