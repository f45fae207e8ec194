#pragma once
// Data access of table CONFIGBALANCA over the generic DAO, one row per branch.
#include "parameters/documents/GenericoParametros.h"
#include "parameters/documents/UConfigBalanca.h"

class TFbConexao;

class TConfigBalancaDAO : public TGenericDAOParametros<TConfigBalanca>
{
public:
    explicit TConfigBalancaDAO(TFbConexao &pConexao)
        : TGenericDAOParametros(pConexao, QStringLiteral("CONFIGBALANCA"))
    {}

    /// None for a blank code, without reading.
    std::optional<TConfigBalanca> RetornaPorEmpresa(const QString &pCodempresa);
    /// False for a blank code, without deleting.
    bool DeletaPorEmpresa(const QString &pCodempresa);
    /// Inserts the branch's row or updates it, with the brand, parity and flow control as their
    /// stored texts; true when a row was written. Raises "Ocorreu um erro ao tentar inserir os
    /// dados da TConfigBalancaDAO." + CR + "Motivo: " + reason.
    bool InsereUpdate(const TConfigBalanca &pConfigBalanca);
};
