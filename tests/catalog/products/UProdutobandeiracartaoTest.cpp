#include "catalog/products/UProdutobandeiracartao.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TProdutobandeiracartaoTest, HashCodeSemBrancos)
{
    TProdutobandeiracartao produto;
    produto.Codoperadora = u"01 "_s;
    produto.Codprodutobandeira = u" 123"_s;
    EXPECT_EQ(produto.HashCode(), u"01123"_s);
}

} // namespace
