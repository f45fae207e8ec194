#include "sales/payments/UCondpag.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

double TCondpag::fRetornaPrazoX(int pNumeroDoPrazo) const
{
    const double prazos[] = {Prazo1, Prazo2, Prazo3,  Prazo4,  Prazo5,  Prazo6, Prazo7,
                             Prazo8, Prazo9, Prazo10, Prazo11, Prazo12, Prazo13};
    return pNumeroDoPrazo >= 1 && pNumeroDoPrazo <= 13 ? prazos[pNumeroDoPrazo - 1] : 0.0;
}

double TCondpag::fRetornaPercentualPrazoX(int pNumeroDoPrazo) const
{
    const double percentuais[] = {Percent1, Percent2, Percent3,  Percent4,  Percent5,
                                  Percent6, Percent7, Percent8,  Percent9,  Percent10,
                                  Percent11, Percent12, Percent13};
    return pNumeroDoPrazo >= 1 && pNumeroDoPrazo <= 13 ? percentuais[pNumeroDoPrazo - 1] : 0.0;
}

double TCondpag::TotalPercent() const
{
    double total = 0.0;
    for (int n = 1; n <= 13; ++n)
        total += fRetornaPercentualPrazoX(n);
    return total;
}

bool TCondpag::PrazoInformado() const
{
    double prazos = 0.0;
    double percentuais = 0.0;
    for (int n = 1; n <= 12; ++n) {
        prazos += fRetornaPrazoX(n);
        percentuais += fRetornaPercentualPrazoX(n);
    }
    return prazos > 0 || percentuais > 0;
}

int TCondpag::QtdParcelasDoPrazo() const
{
    double prazos = 0.0;
    for (int n = 1; n <= 12; ++n)
        prazos += fRetornaPrazoX(n);
    int quantidade = 0;
    for (int n = 1; n <= 13; ++n) {
        const bool temValor = fRetornaPercentualPrazoX(n) > 0 || fRetornaPrazoX(n) > 0;
        // Term 1 at day 0 is the instalment due on the base date itself.
        if (temValor || (n == 1 && prazos > 0))
            ++quantidade;
    }
    return quantidade;
}
