#pragma once
// Outside programs the tests use as oracles (xmllint, xmlsec1): found on the PATH and run with an
// argument list.
#include <QString>
#include <QStringList>

struct TSaidaPrograma
{
    int codigo = -1; // -1 when the program did not start or did not end normally
    QString texto;   // standard output and error together
};

TSaidaPrograma executaPrograma(const QString &pPrograma, const QStringList &pArgumentos);
/// The full path of the program, empty when it is not installed.
QString caminhoPrograma(const QString &pNome);
