#pragma once
// Data access of table PARACAD, one row for the whole company, without a key.
#include "core/data/ColunasDao.h"
#include "parameters/company/UParacad.h"

class TFbConexao;

/// The four release passwords are kept as one-way digests (check a typed one with
/// SegredoGuardado::Confere); the SMTP password is enciphered and read in clear.
class TParacadDao : public TDaoLinhaUnica<TParacad, TColParacad>
{
public:
    explicit TParacadDao(TFbConexao &pConexao);
};
