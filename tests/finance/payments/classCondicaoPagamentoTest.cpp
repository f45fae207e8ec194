#include "finance/payments/classCondicaoPagamento.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TCondicaoPagamentoTest, ParcelasInformadasETotais)
{
    TCondicaoPagamento condicao;
    EXPECT_EQ(condicao.CodMoeda, u"01"_s);
    EXPECT_TRUE(condicao.InformouParcelas());
    condicao.CodPrazo = u"030"_s;
    EXPECT_FALSE(condicao.InformouParcelas());

    condicao.DataEmissao = QDateTime(QDate(2024, 3, 10), QTime(9, 0));
    condicao.ColecaoParcelas.append(
        TParcelas(u"DP"_s, u"1-1"_s, QDateTime(QDate(2024, 3, 10), QTime(0, 0)), 100, 0));
    condicao.ColecaoParcelas.append(
        TParcelas(u"DP"_s, u"1-2"_s, QDateTime(QDate(2024, 4, 10), QTime(0, 0)), 200, 5));
    EXPECT_TRUE(condicao.InformouParcelas());
    EXPECT_DOUBLE_EQ(condicao.TotalAVista(), 100.0);
    EXPECT_DOUBLE_EQ(condicao.TotalAPrazo(), 200.0);
    EXPECT_DOUBLE_EQ(condicao.ColecaoParcelas.TotalParcelas(), 300.0);
    EXPECT_EQ(condicao.ColecaoParcelas.getParcela(1).ValorDesconto, 5.0);
    EXPECT_EQ(condicao.ColecaoParcelas.getParcela(1).NumParcela, 0);
    EXPECT_TRUE(condicao.ColecaoParcelas.LimpaColecao());
    EXPECT_FALSE(condicao.InformouParcelas());
}

} // namespace
