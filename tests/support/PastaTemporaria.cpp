#include "tests/support/PastaTemporaria.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TPastaTemporaria::TPastaTemporaria()
    : m_pasta(QDir::tempPath() + QStringLiteral("/tk-test-XXXXXX"))
{
}

QString TPastaTemporaria::Escreve(const QString &pNome, const QByteArray &pConteudo) const
{
    const QString caminho = Arquivo(pNome);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pConteudo) != pConteudo.size())
        throw std::runtime_error("não foi possível escrever o arquivo de teste");
    return caminho;
}
