#include "catalog/products/ULotemovbaixa.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TLotemovbaixa movimentoLotemovbaixa(const QString &pCodlote, int pIdItem)
{
    TLotemovbaixa m;
    m.CodEmpresa = u"01"_s;
    m.Tipomov = u"55"_s;
    m.Documento = u"PED1"_s;
    m.CodProd = u"000001"_s;
    m.Codlote = pCodlote;
    m.Id_item = pIdItem;
    return m;
}

TEST(TColLotemovbaixaTest, ExcluiOsMovimentosDoItem)
{
    TColLotemovbaixa movimentos;
    movimentos.append(movimentoLotemovbaixa(u"A"_s, 1));
    movimentos.append(movimentoLotemovbaixa(u"B"_s, 2));
    movimentos.append(movimentoLotemovbaixa(u"C"_s, 1));
    movimentos.Exclui(u"01"_s, u"PED1"_s, u"55"_s, u"000001"_s, 1);
    ASSERT_EQ(movimentos.size(), 1);
    EXPECT_EQ(movimentos.first().Codlote, u"B"_s); // another item of the same document stays
    movimentos.Exclui(u"01"_s, u"PED1"_s, u"56"_s, u"000001"_s, 2); // another type: nothing
    EXPECT_EQ(movimentos.size(), 1);
}

} // namespace
