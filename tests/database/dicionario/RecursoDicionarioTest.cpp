#include "tests/support/PrintTo.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The program writes the dictionary out from its resource byte for byte.
TEST(RecursoDicionarioTest, RecursoTemOsBytesDoArquivo)
{
    QFile recurso(u":/XMLMETADATA"_s);
    QFile arquivo(u"" TK_DICIONARIO ""_s);
    ASSERT_TRUE(recurso.open(QIODevice::ReadOnly));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Compared as a whole: a failure should not print a megabyte.
    EXPECT_TRUE(recurso.readAll() == arquivo.readAll()) << "the resource is older than the file";
}
