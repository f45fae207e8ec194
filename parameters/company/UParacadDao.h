#pragma once
#include "parameters/company/UParacad.h"

#include <optional>

class TFbConexao;

class TParacadDao
{
public:
    explicit TParacadDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The table's one row; none when it is empty.
    std::optional<TParacad> FRetorna() const;

private:
    TFbConexao &vConexao; // not owned
};
