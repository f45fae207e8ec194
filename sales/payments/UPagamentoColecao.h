#pragma once
// Every payment the operator enters for one sale, one part per kind of payment, and the total
// informed.
#include "finance/payments/classCheque.h"
#include "sales/model/UComppedidoc.h"
#include "sales/payments/UCreditos.h"
#include "sales/payments/UDavpv_cartao.h"
#include "sales/payments/UDavpv_convenio.h"
#include "sales/payments/UDavpv_credito.h"
#include "sales/payments/UDavpv_deposito.h"
#include "sales/payments/UFinanciamento.h"
#include "sales/payments/UPagamentoDigital.h"
#include "sales/payments/UPagamentoEmReceberImpl.h"
#include "sales/payments/UPagamentoEmTicket.h"

class TFbConexao;

class TColPagamentos
{
public:
    explicit TColPagamentos(TFbConexao *pConexao)
        : Conexao(pConexao)
    {}

    /// An index outside the list raises.
    const TCheque &getCheque(qsizetype pIndex) const;
    /// Replaces the cheque at the index; an index outside the list raises.
    void SetCheque(qsizetype pIndex, const TCheque &pValue);
    // The same for the POS and TEF cards and the digital payments.
    const TPagamentoEmConvenio &getCartaoPOS(qsizetype pIndex) const;
    void setCartaoPOS(qsizetype pIndex, const TPagamentoEmConvenio &pValue);
    const TPagamentoEmCartaoTef &getCartaoTEF(qsizetype pIndex) const;
    void setCartaoTEF(qsizetype pIndex, const TPagamentoEmCartaoTef &pValue);
    const TPagamentoDigital &getPagtoDigital(qsizetype pIndex) const;
    void setPagtoDigital(qsizetype pIndex, const TPagamentoDigital &pValue);

    /// Cheques, cash, the receivable's instalments, the tickets, the POS and TEF cards (with
    /// their surcharges), the financing, the deposit, the credits used and the digital payments.
    double TotalInformado() const;
    /// Empties every part for a new payment; the receivable's condition, customer, dates and
    /// detailed instalments, and the amount to be paid, stay.
    void pLimpaTudo();

    TFbConexao *Conexao = nullptr; ///< kept for the sale's DAOs
    double ValorApagar = 0.0;
    double Dinheiro = 0.0;
    TColCheques Cheques;
    TReceber Receber;
    TTicket Ticket;
    TColCartaoPos CartoesPOS;
    TColCartaoTef CartoesTEF;
    TDavpv_financiamento Financiamento;
    TDavpv_deposito Deposito;
    TColCreditos ColCreditos; ///< the customer's credit rows; only cleared here
    TColDavpv_credito Creditos; ///< the credits used
    TDav_encerramento Dav_encerramento;
    TColPagamentoDigital CartDigitais;

private:
    void confereIndiceCheque(qsizetype pIndex) const;
};
