#pragma once
// Data access of table ALIQFCPPORUF over the generic DAO: a product's FCP rate per state.
#include "core/data/UGenericDAO.h"
#include "tax/config/UAliquotaFCPModel.h"

#include <QString>

#include <optional>

class TFbConexao;

class TAliquotaFCPDao : public TGenericDAOTipado<TAliquotaFCPModel>
{
public:
    explicit TAliquotaFCPDao(TFbConexao &pConexao)
        : TGenericDAOTipado(pConexao, QStringLiteral("ALIQFCPPORUF"))
    {}

    /// The product's rates; none when it has none.
    std::optional<TColAliquotaFCPModel> carregarAliq(const QString &pCodProd);
    /// 0 without a row or with a null rate.
    double retornaAliquota(const QString &pCodProd, const QString &pUF);
    bool deletarAliq(const QString &pCodProd, const QString &pUF);
    /// Writes the marked elements ("S") only, matched on product and state; false at the first
    /// that was not written. True when none is marked.
    bool gravarAliq(const TColAliquotaFCPModel &pAliquotas);
};
