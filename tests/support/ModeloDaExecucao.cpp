#include "tests/support/ModeloDaExecucao.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
QString pastaDaExecucao()
{
    const QString execucao = qEnvironmentVariable("FIREBIRD_LOCK");
    if (!execucao.isEmpty())
        return execucao;
    static QTemporaryDir propria(QDir::tempPath() + u"/tk-modelo-XXXXXX"_s);
    return propria.path();
}

/// The newest of the libraries, or the program itself when none is found.
qint64 marcaDoCodigo(const QStringList &pBibliotecas)
{
    qint64 marca = 0;
    for (const QString &biblioteca : pBibliotecas) {
        const QFileInfo arquivo(biblioteca);
        if (arquivo.exists())
            marca = std::max(marca, arquivo.lastModified().toMSecsSinceEpoch());
    }
    if (marca == 0)
        marca = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().toMSecsSinceEpoch();
    return marca;
}
} // namespace

TModeloDaExecucao modeloDaExecucao(const QString &pNome, const QStringList &pBibliotecas,
                                   const std::function<QStringList(const QString &)> &pCria)
{
    TModeloDaExecucao m;
    m.Caminho = pastaDaExecucao() + u"/%1-%2.FDB"_s.arg(pNome).arg(marcaDoCodigo(pBibliotecas));
    const QString arquivoErros = m.Caminho + u".erros"_s;
    QLockFile trava(m.Caminho + u".trava"_s);
    trava.setStaleLockTime(0);
    if (!trava.lock())
        throw std::runtime_error("não foi possível travar o banco modelo");
    if (!QFile::exists(m.Caminho)) {
        const QString novo = m.Caminho + u".novo"_s;
        QFile::remove(novo);
        m.Erros = pCria(novo);
        QFile erros(arquivoErros);
        if (!erros.open(QIODevice::WriteOnly))
            throw std::runtime_error("não foi possível gravar os erros do banco modelo");
        QDataStream saida(&erros);
        saida << m.Erros;
        erros.close();
        if (!QFile::rename(novo, m.Caminho))
            throw std::runtime_error("não foi possível guardar o banco modelo");
    } else {
        QFile erros(arquivoErros);
        if (erros.open(QIODevice::ReadOnly)) {
            QDataStream entrada(&erros);
            entrada >> m.Erros;
        }
    }
    return m;
}
