// Entry routine of the program.
#include "platform/PastaAplicacao.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnovelisk"));
    QTextStream saida(stdout);
    saida << "Tarnovelisk: pasta da aplicação " << PastaAplicacao::Caminho() << Qt::endl;
    return 0;
}
