#include "sales/payments/UCondpag.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

namespace {

TCondpag prazos(std::initializer_list<double> pDias, std::initializer_list<double> pPercentuais)
{
    TCondpag c;
    double *dias[] = {&c.Prazo1, &c.Prazo2, &c.Prazo3, &c.Prazo4, &c.Prazo5, &c.Prazo6, &c.Prazo7,
                      &c.Prazo8, &c.Prazo9, &c.Prazo10, &c.Prazo11, &c.Prazo12, &c.Prazo13};
    double *percentuais[] = {&c.Percent1,  &c.Percent2,  &c.Percent3, &c.Percent4, &c.Percent5,
                             &c.Percent6,  &c.Percent7,  &c.Percent8, &c.Percent9, &c.Percent10,
                             &c.Percent11, &c.Percent12, &c.Percent13};
    int n = 0;
    for (double d : pDias)
        *dias[n++] = d;
    n = 0;
    for (double p : pPercentuais)
        *percentuais[n++] = p;
    return c;
}

TEST(TCondpagTest, QuantidadeDeParcelasEPrazoInformado)
{
    struct Caso
    {
        const char *nome;
        TCondpag condicao;
        int parcelas;
        bool informado;
    };
    const Caso casos[] = {
        {"0, 30 e 60 dias", prazos({0, 30, 60}, {}), 3, true},
        {"30 e 60 dias", prazos({30, 60}, {}), 2, true},
        {"sem prazos", prazos({}, {}), 0, false},
        {"so percentual 3", prazos({}, {0, 0, 100}), 1, true},
        {"so o prazo 13", prazos({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30}, {}), 1, false},
        {"so percentual 1", prazos({}, {100}), 1, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.condicao.QtdParcelasDoPrazo(), caso.parcelas);
        EXPECT_EQ(caso.condicao.PrazoInformado(), caso.informado);
    }
    const TCondpag c = prazos({10, 20}, {40, 60});
    EXPECT_EQ(c.fRetornaPrazoX(0), 0);
    EXPECT_EQ(c.fRetornaPrazoX(14), 0);
    EXPECT_EQ(c.fRetornaPrazoX(2), 20);
    EXPECT_EQ(c.fRetornaPercentualPrazoX(1), 40);
    EXPECT_EQ(c.TotalPercent(), 100);
}

} // namespace
