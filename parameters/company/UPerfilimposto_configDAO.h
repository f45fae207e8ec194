#pragma once
// Data access of table PERFILIMPOSTO_CONFIG over the generic DAO.
#include "core/data/UGenericDAO.h"
#include "parameters/company/UPerfilimposto_config.h"

class TFbConexao;

class TPerfilimposto_configDAO : public TGenericDAOTipado<TPerfilimposto_config>
{
public:
    explicit TPerfilimposto_configDAO(TFbConexao &pConexao)
        : TGenericDAOTipado(pConexao, QStringLiteral("PERFILIMPOSTO_CONFIG"))
    {}
};
