#include "platform/CompactadorZip.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {
// Reads one entry back with libzip, independently of the writer.
QByteArray entrada(const QString &pZip, const char *pNome)
{
    zip_t *z = zip_open(QFile::encodeName(pZip).constData(), ZIP_RDONLY, nullptr);
    if (!z)
        return "(sem zip)";
    QByteArray dados;
    zip_stat_t st;
    if (zip_stat(z, pNome, 0, &st) == 0) {
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
        zip_file_t *f = zip_fopen(z, pNome, 0);
        dados.resize(qsizetype(st.size));
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return dados;
}
} // namespace

TEST(CompactadorZipTest, CriaEAcrescentaSemPastas)
{
    TPastaTemporaria pasta;
    const QByteArray a(100000, 'a');
    const QString zip = pasta.Arquivo(u"logs.zip"_s);
    CompactadorZip::AdicionaArquivo(zip, pasta.Escreve(u"sub/LogA.txt"_s, a));
    CompactadorZip::AdicionaArquivo(zip, pasta.Escreve(u"LogB.txt"_s, "bbb"));
    CompactadorZip::AdicionaArquivo(zip, pasta.Escreve(u"LogB.txt"_s, "novo"));
    EXPECT_EQ(entrada(zip, "LogA.txt"), a);
    EXPECT_EQ(entrada(zip, "LogB.txt"), QByteArray("novo"));
    EXPECT_LT(QFileInfo(zip).size(), 10000);
}

TEST(CompactadorZipTest, ArquivoAusenteLevantaErroENaoDeixaZip)
{
    TPastaTemporaria pasta;
    const QString zip = pasta.Arquivo(u"x.zip"_s);
    EXPECT_THROW(CompactadorZip::AdicionaArquivo(zip, pasta.Arquivo(u"nada.txt"_s)), EBase);
    EXPECT_FALSE(QFileInfo::exists(zip));
}
