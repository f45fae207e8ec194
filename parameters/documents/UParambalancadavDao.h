#pragma once
// Data access of table PARAMBALANCADAV, one row per branch.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UParambalancadav.h"

class TParambalancadavDao : public TDaoDaFilial<TParambalancadav, TColParambalancadav>
{
public:
    explicit TParambalancadavDao(TFbConexao &pConexao);
};
