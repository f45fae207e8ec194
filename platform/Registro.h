#pragma once
// The Windows registry on a system without one: each root key is an INI-format file (UTF-8)
// whose sections are key paths and whose entries are typed values. The files live under the
// user's configuration folder; HKEY_LOCAL_MACHINE also reads the machine-wide file
// (/etc/xdg/tarnovelisk) whenever it is readable, and writes there when it is writable, else in
// the user's own file, whose values come first. TARNOVELISK_REGISTRO names another folder for the
// user's files, with the machine-wide one in its sub-folder "maquina".
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;
inline constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005u;

enum class TTipoValorRegistro { Texto, TextoExpansivel, Inteiro, Binario, Desconhecido };

struct TValorRegistro
{
    TTipoValorRegistro tipo = TTipoValorRegistro::Desconhecido;
    QString texto;             // Texto and TextoExpansivel
    std::uint32_t inteiro = 0; // Inteiro (a 32-bit DWORD)
    QByteArray dados;          // Binario
};

class TRegistro
{
public:
    explicit TRegistro(HKEY pRaiz);

    /// The file a root key's values are written to.
    static QString ArquivoDaRaiz(HKEY pRaiz);

    // Key paths are relative to the root, parts separated by '\', matched without regard to case;
    // a key exists when it or a key below it was created.
    bool KeyExists(const QString &pChave) const;
    /// Creates the key (and those above it); False when the file cannot be written.
    bool CreateKey(const QString &pChave) const;
    /// Removes the key with its values and the keys below it; False when there was none or the
    /// file cannot be written.
    bool DeleteKey(const QString &pChave) const;

    /// None when the key or the value does not exist.
    std::optional<TValorRegistro> LeValor(const QString &pChave, const QString &pNome) const;
    /// Creates the key when needed; raises EIniFile when the file cannot be written.
    void GravaValor(const QString &pChave, const QString &pNome,
                    const TValorRegistro &pValor) const;
    /// Raises EIniFile when the file cannot be written; a missing value is no failure.
    void ApagaValor(const QString &pChave, const QString &pNome) const;

private:
    /// The written file first, then the machine-wide one when readable.
    QStringList arquivosDeLeitura() const;

    QString m_arquivo;
    QString m_arquivoMaquina; ///< HKEY_LOCAL_MACHINE read-only fallback; empty otherwise
};
