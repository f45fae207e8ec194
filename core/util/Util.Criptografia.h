#pragma once
// The program's reversible scrambler of short texts kept outside the database (stored
// credentials), its three-digit and Base64 forms, the file scrambler, and MD5 digests.
#include <QString>
#include <QStringList>

#include <functional>

namespace Util::Criptografia {

class TCriptografia
{
public:
    /// The shared instance, made on first use.
    static TCriptografia &get();

    TCriptografia() = default;

    /// Two alphabet characters per character of `pValor` padded with code 0 up to `pTamanho`
    /// (a longer value is scrambled whole). Raises when a character has code 0 or above 255:
    /// those could not be read back.
    QString encriptaString(const QString &pValor, int pTamanho) const;
    /// Never raises; characters outside the alphabet decode to wrong text, a last odd character
    /// is dropped, and the result ends before its first character of code 0.
    QString decriptaString(const QString &pValor) const;

    /// `pTamanho` three-digit character codes, the last character first. Short texts (below 10
    /// asked for, up to 10 given) are padded with blanks to 11; raises when the text is shorter
    /// than `pTamanho` or a code exceeds 999.
    QString EncriptaASCII(const QString &pString, quint16 pTamanho) const;
    /// Undoes `EncriptaASCII`; a group that is not a number raises EConvertError.
    QString DecriptaASCII(const QString &pString, quint16 pTamanho) const;

    /// UTF-8 bytes in Base64, lines of 76 characters separated by CR LF.
    QString EncriptaBase64(const QString &pString) const;
    QString DecriptaBase64(const QString &pString) const;

    /// Writes the scrambled copy beside the file, extension ".kov"; `pCallBAck` after each byte.
    void encriptaArquivo(const QString &pArquivo, const QString &pSenha,
                         const std::function<void()> &pCallBAck = {}) const;
    /// Writes the restored copy beside the file with extension `pExtensao` (without the dot).
    void decriptaArquivo(const QString &pArquivo, const QString &pSenha, const QString &pExtensao,
                         const std::function<void()> &pCallBAck = {}) const;

    /// The six-character key; set by the build (TK_CHAVE_CRIPTOGRAFIA, default "QUBIRM").
    static QString chave();
};

} // namespace Util::Criptografia

class TManipulaMD5
{
public:
    /// MD5 of the lines, each followed by CR LF, as 32 upper-case hexadecimal digits. Characters
    /// above code 127 hash as "?".
    static QString getMd5(const QStringList &pConteudo);
    static QString getMd5Str(const QString &pConteudo);
    /// MD5 of the file's bytes; raises "Erro ao gerar MD5 do arquivo "<path>"" + CR + reason.
    static QString getMd5(const QString &pCaminhoArquivo);
};
