#pragma once
// What a test reads of the program's shared daily log: its size before the action, and the lines
// written since.
#include "core/log/Util.LogArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

/// The size of today's log once every pending line is written.
inline qint64 tamanhoDoLog()
{
    Util::LogArquivo::TLogArquivo::AguardaEscrita();
    return QFileInfo(Util::LogArquivo::Log().NomeLog()).size();
}

/// What the log holds after its first pTamanho bytes.
inline QString logDesde(qint64 pTamanho)
{
    Util::LogArquivo::TLogArquivo::AguardaEscrita();
    QFile f(Util::LogArquivo::Log().NomeLog());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    f.seek(pTamanho);
    return QString::fromUtf8(f.readAll());
}
