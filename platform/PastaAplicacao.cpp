#include "platform/PastaAplicacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

using namespace Qt::StringLiterals;

namespace {
QMutex g_trava;
QString g_caminhoFixo;

QString comBarra(QString pCaminho)
{
    pCaminho = QDir::fromNativeSeparators(pCaminho);
    if (!pCaminho.endsWith(u'/'))
        pCaminho += u'/';
    return pCaminho;
}

QString executavel()
{
    QFileInfo info(u"/proc/self/exe"_s);
    return info.exists() ? info.canonicalFilePath() : QCoreApplication::applicationFilePath();
}
} // namespace

namespace PastaAplicacao {

QString Caminho()
{
    {
        QMutexLocker trava(&g_trava);
        if (!g_caminhoFixo.isEmpty())
            return g_caminhoFixo;
    }
    const QString ambiente = qEnvironmentVariable("TARNOVELISK_HOME");
    if (!ambiente.isEmpty())
        return comBarra(ambiente);
    return comBarra(QFileInfo(executavel()).absolutePath());
}

QString NomeExecutavel()
{
    return QFileInfo(executavel()).completeBaseName().left(255);
}

void DefineCaminho(const QString &pCaminho)
{
    QMutexLocker trava(&g_trava);
    g_caminhoFixo = pCaminho.isEmpty() ? QString() : comBarra(pCaminho);
}

} // namespace PastaAplicacao
