#pragma once
// Data access of tables SUBDIV_C and SUBDIV_I.
#include "core/data/UGenericDAO.h"
#include "purchasing/model/USubdiv.h"

#include <optional>

class TFbConexao;

class TSubdiv_cDAO : public TGenericDAOTipado<TSubdiv_c>
{
public:
    explicit TSubdiv_cDAO(TFbConexao &pConexao);
};

class TSubdiv_iDAO : public TGenericDAOTipado<TSubdiv_i>
{
public:
    explicit TSubdiv_iDAO(TFbConexao &pConexao);

    /// One row per principal product and item of the subdivision, with its quantity and total.
    std::optional<TColSubdiv_i> retornaPrincipais(int pCodSubDiv);
    /// Every row of the subdivision.
    std::optional<TColSubdiv_i> retornaDerivados(int pCodSubDiv);
};
