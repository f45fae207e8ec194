#pragma once
// The ticket part of a sale's payment: a quantity of tickets at a unit value, less discounts.
class TTicket
{
public:
    /// (unit value - discount - the percentage of the unit value, cut to cents) x quantity.
    double Total() const;
    void pLimpaTicket();

    double Quantidade = 0.0;
    double ValorUnitario = 0.0;
    double DescontoPercentual = 0.0;
    double DescontoValor = 0.0;
};
