#pragma once
// Data access of table PARAMFE, one row per SAT device of a branch; writes answer true once they
// ran, and a delete removes every device of the branch.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UParamfe.h"

class TParamfeDao : public TDaoDaFilial<TParamfe, TColParamfe>
{
public:
    explicit TParamfeDao(TFbConexao &pConexao);
};
