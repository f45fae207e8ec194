// Entry routine of the program.
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "platform/PastaAplicacao.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnovelisk"));
    // Set once, before any window: the log writes the version into every line.
    Util::GlobalVAR::DefineModuloSistemaAtual(Util::Enum::TModuloSistema::TRV);
    Util::GlobalVAR::DefineVersaoSoftware(QStringLiteral(TK_VERSAO));
    QTextStream saida(stdout);
    saida << "Tarnovelisk: pasta da aplicação " << PastaAplicacao::Caminho() << Qt::endl;
    return 0;
}
