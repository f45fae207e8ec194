#pragma once
// Data access of table PARACMP, one row for the whole company, without a key.
#include "core/data/ColunasDao.h"
#include "parameters/company/UParacmp.h"

class TFbConexao;

/// The mail password WB_SENHA is kept enciphered and read in clear; WB_USASSL,
/// EXIBIRCOTACOESABERTAS and WB_USASTARTTLS are neither read nor written.
class TParacmpDao : public TDaoLinhaUnica<TParacmp, TColParacmp>
{
public:
    explicit TParacmpDao(TFbConexao &pConexao);
};
