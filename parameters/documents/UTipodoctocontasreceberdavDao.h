#pragma once
// Data access of table TIPODOCTOCONTASRECEBERDAV, one row per branch.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UTipodoctocontasreceberdav.h"

class TTipodoctocontasreceberdavDao
    : public TDaoDaFilial<TTipodoctocontasreceberdav, TColTipodoctocontasreceberdav>
{
public:
    explicit TTipodoctocontasreceberdavDao(TFbConexao &pConexao);
};
