#include "catalog/products/ULotes.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TLotes lote(const QString &pCodlote, const QString &pCodProd, double pQuantidade, double pBaixada,
            const QString &pNumdocorig = u"NF1"_s)
{
    TLotes l;
    l.CodEmpresa = u"01"_s;
    l.Tipomov = u"01"_s;
    l.CodFornec = u"000001"_s;
    l.Documento = u"123"_s;
    l.CodProd = pCodProd;
    l.Codlote = pCodlote;
    l.Numdocorig = pNumdocorig;
    l.Quantidade = pQuantidade;
    l.Qtdebaixada = pBaixada;
    l.Preco = 2.0;
    return l;
}

TEST(TColLotesTest, TotaisDosLotes)
{
    TColLotes lotes;
    EXPECT_EQ(lotes.TotalQuantidadeDisponivel(), 0.0);
    lotes.append(lote(u"A"_s, u"000001"_s, 10, 4));
    lotes.append(lote(u"B"_s, u"000001"_s, 5, 5));
    EXPECT_EQ(lotes.TotalQuantidade(), 15.0);
    EXPECT_EQ(lotes.TotalQuantidadeBaixada(), 9.0);
    EXPECT_EQ(lotes.TotalQuantidadeDisponivel(), 6.0);
    EXPECT_EQ(lotes.TotalValor(), 30.0);
    lotes[0].QtdeReservada = 2; // reservations are not deducted
    EXPECT_EQ(lotes.TotalQuantidadeDisponivel(), 6.0);
    EXPECT_TRUE(lotes.LimpaLista());
    EXPECT_TRUE(lotes.isEmpty());
}

TEST(TColLotesTest, BuscaPorCodigoEPorChave)
{
    TColLotes lotes;
    lotes.append(lote(u"L1"_s, u"000001"_s, 1, 0, u"NF1"_s));
    lotes.append(lote(u"L1"_s, u"000002"_s, 2, 0, u"NF1"_s));
    lotes.append(lote(u"L1"_s, u"000002"_s, 3, 0, u"NF2"_s));
    EXPECT_EQ(lotes.FRetorna(u"L1"_s, QString())->Quantidade, 1.0); // any product
    EXPECT_EQ(lotes.FRetorna(u"L1"_s, u"000002"_s)->Quantidade, 2.0);
    EXPECT_EQ(lotes.FRetorna(u"L9"_s, QString()), nullptr);

    const auto chave = [&](const QString &pLote, const QString &pNumdocorig) {
        return lotes.FRetorna(u"01"_s, u"01"_s, u"000001"_s, u"123"_s, u"000002"_s, pLote,
                              pNumdocorig);
    };
    EXPECT_EQ(chave(u"L1"_s, u"NF2"_s)->Quantidade, 3.0); // told apart by the origin document
    EXPECT_EQ(chave(u"L1"_s, u"NF1"_s)->Quantidade, 2.0);
    EXPECT_EQ(chave(u"l1"_s, u"NF1"_s), nullptr); // case counts
}

} // namespace
