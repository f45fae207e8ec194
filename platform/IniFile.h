#pragma once
// INI files shared with other programs ("Caminho.ini", "Pelvora.ini", ...), read and written the
// way the Windows profile routines do: sections and keys keep their order, case and the lines
// around them; names match without regard to case; the first of two equal names wins; a value
// in matching quotes is read without them. Files are Windows-1252 (UTF-8 when they start with
// its byte-order mark, which is then kept) with CR LF line ends; a write keeps the bytes of every
// line it does not change.
#include "platform/EBase.h"

#include <QString>
#include <QStringList>

/// Raised when a write cannot be saved; the file is then left as it was.
class EIniFile : public EBase
{
public:
    using EBase::EBase;
};

class TIniFile
{
public:
    enum class Codificacao { Windows1252, Utf8ComBom };

    /// pNovoArquivo: encoding of the file when a write has to create it.
    explicit TIniFile(const QString &pArquivo, Codificacao pNovoArquivo = Codificacao::Windows1252);

    const QString &FileName() const { return m_arquivo; }

    // Reads look at the file as it is now; a missing or unreadable file reads as empty.
    QString ReadString(const QString &pSecao, const QString &pChave, const QString &pPadrao) const;
    /// Decimal, or hexadecimal with "0x" or "$"; the default when absent or not a number.
    int ReadInteger(const QString &pSecao, const QString &pChave, int pPadrao) const;
    /// A number other than 0 is True; the default when absent or not a number.
    bool ReadBool(const QString &pSecao, const QString &pChave, bool pPadrao) const;
    bool SectionExists(const QString &pSecao) const;
    bool ValueExists(const QString &pSecao, const QString &pChave) const;
    /// Section names in file order.
    QStringList ReadSections() const;
    /// Key names of a section in file order.
    QStringList ReadSection(const QString &pSecao) const;

    // Each write saves the file at once (temporary file and rename) or raises EIniFile.
    void WriteString(const QString &pSecao, const QString &pChave, const QString &pValor);
    void WriteInteger(const QString &pSecao, const QString &pChave, int pValor);
    /// Written as "1" or "0".
    void WriteBool(const QString &pSecao, const QString &pChave, bool pValor);
    void DeleteKey(const QString &pSecao, const QString &pChave);
    void EraseSection(const QString &pSecao);
    /// Adds an empty section when there is none of that name.
    void CriaSecao(const QString &pSecao);

private:
    struct Conteudo;
    Conteudo le() const;
    void grava(const Conteudo &pConteudo) const;
    void validaNomes(const QString &pSecao, const QString &pChave, const QString &pValor) const;

    QString m_arquivo;
    Codificacao m_novoArquivo;
};
