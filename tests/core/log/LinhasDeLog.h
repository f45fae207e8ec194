#pragma once
// What the log tests share: the lines of a log file and a class to name in the object column.
#include <QFile>
#include <QString>
#include <QStringList>

namespace LinhasDeLog {

class TConexao
{
public:
    virtual ~TConexao() = default;
};

/// The lines of a file, each ended by CR LF; empty when the file is missing.
inline QStringList linhas(const QString &pArquivo)
{
    QFile f(pArquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList resultado = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    resultado.removeLast(); // after the last CR LF
    return resultado;
}

} // namespace LinhasDeLog
