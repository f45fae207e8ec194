#pragma once
// Data access of table LISTASERVICOSNFSE, the NFS-e service lists of the municipalities.
#include "fiscal/nfse/UListaservicosnfse.h"

#include <QString>

#include <optional>

class TFbConexao;

class TListaservicosnfseDao
{
public:
    explicit TListaservicosnfseDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when the municipality's list has no such entry.
    std::optional<TListaservicosnfse> FRetorna(const QString &pCodigoatividade,
                                               const QString &pCodigolistaservico,
                                               const QString &pCodmunicipio) const;

private:
    TFbConexao &vConexao; // not owned
};
