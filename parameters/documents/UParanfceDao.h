#pragma once
// Data access of table PARANFCE, one row per branch; writes answer true once they ran. The
// checkout's own columns (theme, API, sale types, printing) are left to the checkout: they keep
// the model's values on a read and the table's on a write. The NFC-e token is enciphered.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UParanfce.h"

class TParanfceDao : public TDaoDaFilial<TParanfce, TColParanfce>
{
public:
    explicit TParanfceDao(TFbConexao &pConexao);
};
