#include "core/xml/RUDiXmlDocument.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TRUDiXmlNodeTest, DescendenteNaOrdemDoDocumento)
{
    const TRUDiXmlDocument documento(
        u"<a xmlns=\"urn:x\"><b><c>1</c></b><c>2</c><d><e><c>3</c></e></d><f/></a>"_s);
    const TRUDiXmlNode raiz = documento.Raiz();
    EXPECT_EQ(raiz.Descendente(u"c"_s).Conteudo(), u"1"_s);
    EXPECT_EQ(raiz.Descendente(u"a"_s).Nome(), u"a"_s);
    EXPECT_EQ(raiz.Filho(u"d"_s).Descendente(u"c"_s).Conteudo(), u"3"_s);
    // the search stays below the node it starts from
    EXPECT_FALSE(raiz.Filho(u"b"_s).Descendente(u"e"_s).Valido());
    EXPECT_FALSE(raiz.Filho(u"f"_s).Descendente(u"c"_s).Valido());
    EXPECT_FALSE(raiz.Descendente(u"x"_s).Valido());
    EXPECT_FALSE(TRUDiXmlNode().Descendente(u"c"_s).Valido());
}

} // namespace
