#pragma once
// Writes the agreement and card payments of an invoiced sale: CONVENCEFAT per order, or
// CONVENCEFATVARPED for an invoice of several orders. Opens no transaction.
#include <QString>

class TFbConexao;
class TFormaPagamentoPelvora;

class TFormaConvenioDAO
{
public:
    explicit TFormaConvenioDAO(TFbConexao &pConexao)
        : vfConexao(pConexao)
    {}

    /// Items of the same agreement and registration add up in one row of the order.
    void PGravaConvEnceFat(const QString &VpCodEmpresa, const QString &VpTipoPedido,
                           const QString &VpCodPedido,
                           const TFormaPagamentoPelvora &VpFormaPagamento) const;
    /// The value of an existing row of the invoice is replaced, not added to.
    void PGravaConvEnceFatVarPed(const QString &pCodEmpresa, const QString &pNumeroNF,
                                 const QString &pSerie,
                                 const TFormaPagamentoPelvora &pFormaPagamento) const;

private:
    TFbConexao &vfConexao; // not owned
};
