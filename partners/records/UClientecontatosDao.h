#pragma once
// Data access of CLIENTECONTATOS, keyed by customer and contact number. Failed writes raise the
// DAOs' "Ocorreu um erro ao tentar ..." error.
#include "core/data/ColunasDao.h"
#include "partners/records/UClientecontatos.h"

#include <optional>

class TFbConexao;

class TClientecontatosDao : public TDaoPorChave<TClientecontatos, TColClientecontatos>
{
public:
    explicit TClientecontatosDao(TFbConexao &pConexao);

    /// None (not an empty list) for a customer without contacts.
    std::optional<TColClientecontatos> FRetornaColecao(const QString &pCodcliente) const;
    std::optional<TClientecontatos> FRetorna(const QString &pCodcliente,
                                             int pCodclientecontatos) const;
    /// Every column is written: the table's defaults never apply.
    bool FInsere(const TClientecontatos &vpObjClientecontatos) const;
    /// Stops at the first contact not inserted; true for an empty list.
    bool FInsereColecao(const TColClientecontatos &vpColeClientecontatos) const;
    bool FUpdate(const TClientecontatos &vpObjClientecontatos) const;
    /// Stops at the first contact not updated; true for an empty list.
    bool FUpdateColecao(const TColClientecontatos &vpColeClientecontatos) const;
    bool FDeleta(const QString &pCodcliente, int pCodclientecontatos) const;
};
