#pragma once
// Data access of table NFSAIDC_CREDITO_ICMS, the ICMS credit of typed invoices.
#include "core/data/UGenericDAO.h"
#include "invoicing/model/UNfSaidcCreditoICMS.h"

#include <QString>

class TFbConexao;

class TNfSaidcCreditoICMSDao : public TGenericDAOTipado<TNfSaidcCreditoICMS>
{
public:
    explicit TNfSaidcCreditoICMSDao(TFbConexao &pConexao);

    /// Never asks a column back: pReturn is not used.
    bool Insere(TNfSaidcCreditoICMS &pNfSaidcCreditoICMS, const QString &pReturn = QString());
    /// The condition on the sales document of a credit.
    static TCondicao CondicaoDocumento(const QString &pCodEmpresa, const QString &pTipoPedido,
                                       const QString &pCodPedido);
};
