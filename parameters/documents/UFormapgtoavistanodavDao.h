#pragma once
// Data access of table FORMAPGTOAVISTANODAV, one row per branch; writes answer true once they ran.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UFormapgtoavistanodav.h"

/// The branch code and the nine payment-form flags, which both payment-form tables of the sales
/// documents share.
const TColunasDao &ColunasDasFormasDoDav();

class TFormapgtoavistanodavDao
    : public TDaoDaFilial<TFormapgtoavistanodav, TColFormapgtoavistanodav>
{
public:
    explicit TFormapgtoavistanodavDao(TFbConexao &pConexao);
};
