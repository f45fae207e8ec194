#pragma once
// Data access of table LOTEMOVBAIXA, the quantities of lots that document items move; the
// database's triggers carry them into LOTES.
#include "catalog/products/ULotemovbaixa.h"

class TFbConexao;

class TLotemovbaixaDaoImpl
{
public:
    explicit TLotemovbaixaDaoImpl(TFbConexao &pConexao);

    /// True, or raises. Where the table has ID_LOTE it gets the ID of the lot the movement
    /// refers to, else the movement's own ID_Lote.
    bool FInsere(const TLotemovbaixa &pLotemovbaixa) const;
    /// Writes the quantities, dates, origin document and lot-change columns of the row with the
    /// movement's key; whether a row changed.
    bool FUpdate(const TLotemovbaixa &pLotemovbaixa) const;

private:
    TFbConexao &vConexao; // not owned
    bool m_temIdLote = false;
};
