#pragma once
// Data access of table COMPCLIE, the one-row complement of a customer.
#include "partners/records/UCliente.h"

#include <QString>

#include <optional>

class TFbConexao;

/// Databases whose COMPCLIE lacks BAIRRONFE, ESTADONFE, CODCIDADENFE and CEPNFE still load the
/// other columns.
class TCompclieDao
{
public:
    explicit TCompclieDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Every row, without cities; none when the table is empty.
    std::optional<TColCompclie> FRetornaColecao() const;
    /// With the city of the NF-e address when the table has that column.
    std::optional<TCompclie> FRetorna(const QString &pCodcliente) const;
    /// True once the statement ran, also when no row matched; failures raise the shared texts
    /// of TCompclieDao.
    bool FInsere(const TCompclie &pCompclie) const;
    bool FUpdate(const TCompclie &pCompclie) const;
    bool FDeleta(const QString &pCodcliente) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCompclie &pCompclie) const;
    bool FUpdateColecao(const TColCompclie &pCompclie) const;

private:
    TFbConexao &vConexao; // not owned
};
