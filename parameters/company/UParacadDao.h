#pragma once
// Data access of table PARACAD, one row for the whole company, without a key.
#include "parameters/company/UParacad.h"

#include <optional>

class TFbConexao;

class TParacadDao
{
public:
    explicit TParacadDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The first row; none when the table is empty.
    std::optional<TParacad> FRetorna() const;
    /// Every row, in the server's order; none when the table is empty.
    std::optional<TColParacad> FRetornaColecao() const;
    /// True when a row was inserted; raises the shared insert text of TParacadDao.
    bool FInsere(const TParacad &pParacad) const;
    /// Every row takes the values; false on an empty table.
    bool FUpdate(const TParacad &pParacad) const;
    /// Deletes every row; false when there was none.
    bool FDeleta() const;
    /// Leaves the table with one row holding the values: updated when it exists, else inserted,
    /// and any further row (two first saves at once, or another tool) removed. In one
    /// transaction; inside a caller's, that one's.
    void Grava(const TParacad &pParacad) const;

private:
    TFbConexao &vConexao; // not owned
};
