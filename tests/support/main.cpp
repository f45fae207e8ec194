// Test entry: a headless QApplication, so that screens can be created, and a Firebird lock
// folder of this run's own, so that parallel runs do not share lock files.
#include "tests/support/TEscolhaArquivoDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QTemporaryDir> pastaTrava;
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
        pastaTrava = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tk-fblock-XXXXXX"));
        qputenv("FIREBIRD_LOCK", pastaTrava->path().toLocal8Bit());
    }
    QApplication app(argc, argv);
    instalaCaixaSemDuplo();
    instalaEscolhaArquivoSemDuplo();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
