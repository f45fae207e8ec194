#pragma once
// Data access of table PARAMENTREGA, one row for the whole company, without a key.
#include "core/data/ColunasDao.h"
#include "parameters/company/UParamentrega.h"

class TFbConexao;

/// The nine approval passwords are kept as one-way digests (check a typed one with
/// SegredoGuardado::Confere; an older plain value still checks); the four newest columns are
/// read only when the database has them.
class TParamentregaDAO : public TDaoLinhaUnicaSemF<TParamentrega, TColParamentrega>
{
public:
    explicit TParamentregaDAO(TFbConexao &pConexao);
};
