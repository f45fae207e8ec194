#include "catalog/products/UCadsegmDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TCadsegmDaoTest, TodosOsSegmentos)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CADSEGM"_s);
    const TCadsegmDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    TCadsegm segmento;
    segmento.Codsegmento = u"001"_s;
    segmento.Descricao = u"VAREJO"_s;
    segmento.Retempiscofins = u"S"_s;
    EXPECT_TRUE(dao.FInsere(segmento));
    TCadsegm outro = segmento;
    outro.Codsegmento = u"002"_s;
    EXPECT_TRUE(dao.FInsere(outro));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);
    EXPECT_EQ(dao.FRetorna(u"001"_s), segmento);
    segmento.Retempiscofins = u"N"_s;
    EXPECT_TRUE(dao.FUpdateColecao(TColCadsegm{{segmento}}));
    EXPECT_EQ(dao.FRetorna(u"001"_s)->Retempiscofins, u"N"_s);
    EXPECT_TRUE(dao.FDeleta(u"002"_s));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 1);
}

} // namespace
