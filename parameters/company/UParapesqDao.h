#pragma once
// Data access of table PARAPESQ, one row for the whole company, without a key.
#include "core/data/ColunasDao.h"
#include "parameters/company/UParapesq.h"

class TFbConexao;

/// MARCA, kept by the field-configuration screen, is neither read nor written.
class TParapesqDao : public TDaoLinhaUnica<TParapesq, TColParapesq>
{
public:
    explicit TParapesqDao(TFbConexao &pConexao);
};
