#pragma once
// Data access of table PARAMDAV_ORCAMENTO over the generic DAO, one row per branch.
#include "core/data/UGenericDAO.h"
#include "parameters/documents/UParamDavOrcamento.h"

class TFbConexao;

class TParamDavOrcamentoDAO : public TGenericDAOTipado<TParamDavOrcamento>
{
public:
    explicit TParamDavOrcamentoDAO(TFbConexao &pConexao)
        : TGenericDAOTipado(pConexao, QStringLiteral("PARAMDAV_ORCAMENTO"))
    {}

    using TGenericDAOTipado::Retorna;
    /// The branch's row (null columns read 0); none when it has none. Database errors pass
    /// unchanged.
    std::optional<TParamDavOrcamento> Retorna(const QString &pCodEmpresa);
    /// The branch's row takes the model's values.
    bool Update(const TParamDavOrcamento &pObjParamDavOrcamento);
};
