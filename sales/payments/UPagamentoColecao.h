#pragma once
// Every payment the operator enters for one sale, one part per kind of payment, and the total
// informed.
#include "finance/payments/classCheque.h"
#include "sales/model/UComppedidoc.h"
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

    /// Cheques, cash, the receivable's instalments and the tickets.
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
    TDav_encerramento Dav_encerramento;

private:
    void confereIndiceCheque(qsizetype pIndex) const;
};
