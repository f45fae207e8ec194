#pragma once
// Data access of table PARAMTROCAS, one row for the whole company, without a key.
#include "parameters/company/UParamtrocas.h"

#include <optional>

class TFbConexao;

class TParamtrocasDao
{
public:
    explicit TParamtrocasDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The first row; none when the table is empty.
    std::optional<TParamtrocas> FRetorna() const;
    /// Every row, without the two masks and INFORMARVENDEDOR; none when the table is empty.
    std::optional<TColParamtrocas> FRetornaColecao() const;
    /// Writes (on every row) all but the two masks and INFORMARVENDEDOR, which keep their stored
    /// values. True once the statement ran; failures raise the shared texts of TParamtrocasDao.
    bool FInsere(const TParamtrocas &pParamtrocas) const;
    bool FUpdate(const TParamtrocas &pParamtrocas) const;
    bool FDeleta() const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColParamtrocas &pLista) const;
    bool FUpdateColecao(const TColParamtrocas &pLista) const;

private:
    TFbConexao &vConexao; // not owned
};
