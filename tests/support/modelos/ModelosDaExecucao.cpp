// Makes the templates a test run shares (the empty database and the fully upgraded one) before
// the test programs start: ctest runs it first (a fixture), so no shard waits for another one to
// make them. Outside a run (no FIREBIRD_LOCK) there is nothing to share.
#include "tests/support/BancoModelo.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
        std::puts("Sem FIREBIRD_LOCK: cada programa de teste faz os seus modelos.");
        return 0;
    }
    try {
        { TBancoDeTeste vazio; }
        const QStringList &erros = TBancoModelo::ErrosDoModelo();
        for (const QString &erro : erros)
            std::fprintf(stderr, "%s\n", qPrintable(erro));
        std::printf("Banco modelo: %s\n", qPrintable(TBancoModelo::CaminhoModelo()));
        return erros.isEmpty() ? 0 : 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
