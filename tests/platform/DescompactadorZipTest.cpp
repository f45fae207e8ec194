#include "platform/DescompactadorZip.h"

#include "platform/EBase.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

// An archive with the members as given, names included (also names no archiver would write).
QString criaZip(const TPastaTemporaria &pPasta,
                const std::vector<std::pair<const char *, QByteArray>> &pMembros)
{
    const QString caminho = pPasta.Arquivo(u"pacote.zip"_s);
    int erro = 0;
    zip_t *arquivo =
        zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    for (const auto &[nome, conteudo] : pMembros) {
        zip_source_t *origem =
            zip_source_buffer(arquivo, conteudo.constData(), zip_uint64_t(conteudo.size()), 0);
        zip_file_add(arquivo, nome, origem, ZIP_FL_OVERWRITE);
    }
    zip_close(arquivo);
    return caminho;
}

QByteArray le(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

TEST(DescompactadorZipTest, ExtraiTudoOuOsQueCasamComOFiltro)
{
    TPastaTemporaria pasta;
    const QString zip =
        criaZip(pasta, {{"nota.xml", "<a/>"}, {"leia.txt", "x"}, {"sub/outra.xml", "<b/>"}});
    const QString tudo = pasta.Arquivo(u"tudo"_s);
    QDir().mkdir(tudo);
    pasta.Escreve(u"tudo/nota.xml"_s, "velho");
    DescompactadorZip::Extrai(zip, tudo, QString());
    EXPECT_EQ(le(tudo + u"/nota.xml"_s), QByteArray("<a/>"));
    EXPECT_EQ(le(tudo + u"/leia.txt"_s), QByteArray("x"));
    EXPECT_EQ(le(tudo + u"/sub/outra.xml"_s), QByteArray("<b/>"));

    const QString filtrado = pasta.Arquivo(u"filtrado"_s);
    QDir().mkdir(filtrado);
    DescompactadorZip::Extrai(zip, filtrado, u"*.txt"_s);
    EXPECT_EQ(QDir(filtrado).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{u"leia.txt"_s});
}

TEST(DescompactadorZipTest, RecusaCaminhoQueSaiDaPastaEArquivoQueFalta)
{
    TPastaTemporaria pasta;
    const QString zip = criaZip(pasta, {{"../fora.txt", "x"}});
    const QString destino = pasta.Arquivo(u"destino"_s);
    QDir().mkdir(destino);
    EXPECT_THROW(DescompactadorZip::Extrai(zip, destino, QString()), EBase);
    EXPECT_FALSE(QFile::exists(pasta.Arquivo(u"fora.txt"_s)));
    EXPECT_THROW(DescompactadorZip::Extrai(pasta.Arquivo(u"falta.zip"_s), destino, QString()),
                 EBase);
    EXPECT_THROW(DescompactadorZip::Extrai(zip, pasta.Arquivo(u"sem-pasta"_s), QString()), EBase);
}
