#pragma once
// Data access of table ECF_REGISTROA2, the daily totals by payment type of the fiscal-printer
// register A2.
#include "core/data/ColunasDao.h"
#include "finance/payments/UTipoPagamento.h"
#include "sales/payments/UEcf_registroa2.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TEcf_registroa2Dao : private TDaoPorChave<TEcf_registroa2, TColEcf_registroa2>
{
public:
    explicit TEcf_registroa2Dao(TFbConexao &pConexao);

    /// The total of the branch, document type, date and payment type; none when absent.
    std::optional<TEcf_registroa2> FRetorna(const QString &pCodEmpresa,
                                            const QString &pCodTipoDocto, const QDateTime &pDataMov,
                                            TTipoFormaPagamento pTipoPagto) const;
    /// The database numbers the row; its number goes into vID. True, or raises.
    bool FInsere(TEcf_registroa2 &pRegistro) const;
    /// False when no row has the record's number.
    bool FUpdate(const TEcf_registroa2 &pRegistro) const;
};
