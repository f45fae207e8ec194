#pragma once
// A test's own temporary folder, removed with everything in it when the test ends.
#include <QString>
#include <QTemporaryDir>

class TPastaTemporaria
{
public:
    TPastaTemporaria();
    /// Folder path without a trailing '/'.
    QString Caminho() const { return m_pasta.path(); }
    /// Path of a file inside the folder.
    QString Arquivo(const QString &pNome) const { return m_pasta.filePath(pNome); }
    /// Writes a file inside the folder (bytes as given) and returns its path.
    QString Escreve(const QString &pNome, const QByteArray &pConteudo) const;

private:
    QTemporaryDir m_pasta;
};
