#include "platform/PastaAplicacao.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PastaAplicacaoTest, VariavelDeAmbienteEDefinicaoExplicita)
{
    const TPastaTemporaria pasta;
    const QByteArray anterior = qgetenv("TARNOVELISK_HOME");
    qputenv("TARNOVELISK_HOME", pasta.Caminho().toLocal8Bit());
    EXPECT_EQ(PastaAplicacao::Caminho(), pasta.Caminho() + u'/');

    PastaAplicacao::DefineCaminho(u"/opt/tk"_s);
    EXPECT_EQ(PastaAplicacao::Caminho(), u"/opt/tk/"_s);
    PastaAplicacao::DefineCaminho(QString());

    qunsetenv("TARNOVELISK_HOME");
    EXPECT_TRUE(PastaAplicacao::Caminho().endsWith(u"/tests/platform/"_s));
    EXPECT_EQ(PastaAplicacao::NomeExecutavel(), u"platform_tests"_s);
    if (!anterior.isEmpty())
        qputenv("TARNOVELISK_HOME", anterior);
}
