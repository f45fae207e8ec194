#pragma once
// How a sales document was paid, rebuilt from and written to the stored payment records, and
// the taxes the customer retains spread over the payment parts.
#include "finance/payments/classFormaPagamentoPelvora.h"

#include <QString>

class TFbConexao;
class TSessao;

class TFormaPagamentoPelvoraDAO
{
public:
    /// The branch rules are those of the session's logged branch.
    explicit TFormaPagamentoPelvoraDAO(TFbConexao &VfConexao, const TSessao &pSessao);
    explicit TFormaPagamentoPelvoraDAO(TFbConexao &VfConexao);

    /// Clears the payment parts; the change, the credits chosen and the financing plan stay.
    void PLimpaObjetoFormaPagamento(TFormaPagamentoPelvora &VpFormaPagamento) const;

    /// Spreads the retained value over the payment parts, each losing its proportional share,
    /// at most once per summary and only when the summary asks for it. Always an empty text.
    QString FIncideRetencoes(TFormaPagamentoPelvora &VpFormaPagamento, double pVlrRetencao) const;

private:
    /// A branch in Bahia under the Simples Nacional that puts that tax profile first keeps the
    /// payment parts whole.
    bool FPriorizaPerfilSimplesNacional() const;

    TFbConexao &vConexao;
    const TSessao &vSessao;
};
