#include "finance/payments/classCondicaoPagamento.h"

namespace classCondicaoPagamento {

double TColParcelas::TotalParcelas() const
{
    double total = 0.0;
    for (const TParcelas &parcela : *this)
        total += parcela.Valor;
    return total;
}

} // namespace classCondicaoPagamento

bool TCondicaoPagamento::InformouParcelas() const
{
    return !ColecaoParcelas.isEmpty() || CodPrazo.trimmed().isEmpty();
}

double TCondicaoPagamento::TotalAVista() const
{
    double total = 0.0;
    for (const TParcelas &parcela : ColecaoParcelas)
        if (parcela.DataVencimento.date() == DataEmissao.date())
            total += parcela.Valor;
    return total;
}

double TCondicaoPagamento::TotalAPrazo() const
{
    double total = 0.0;
    for (const TParcelas &parcela : ColecaoParcelas)
        if (parcela.DataVencimento.date() != DataEmissao.date())
            total += parcela.Valor;
    return total;
}
