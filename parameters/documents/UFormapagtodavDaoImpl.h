#pragma once
// Data access of table FORMAPAGTODAV, one row per branch.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UFormapagtodav.h"

class TFormapagtodavDaoImpl : public TDaoDaFilial<TFormapagtodav, TColFormapagtodav>
{
public:
    explicit TFormapagtodavDaoImpl(TFbConexao &pConexao);
};
