#pragma once
// Registry values read and written in one call each, under a full key or under the product
// line's own key "SOFTWARE\KOV Dozudirudor" of HKEY_LOCAL_MACHINE.
#include "platform/EBase.h"
#include "platform/Registro.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

/// Raised for a value stored with another type than the read expects.
class ERegistryException : public EBase
{
public:
    using EBase::EBase;
};

// The overloads only name the key differently; shape B (root and path) does the work:
//   A (pRootKey, pSubKey, pKeyName, ...)  root, pSubKey + "\" + pKeyName
//   C (pSubKey, pKeyName, ...)            HKEY_LOCAL_MACHINE, pSubKey + "\" + pKeyName
//   D (pKeyName, ...)                     HKEY_LOCAL_MACHINE, "SOFTWARE\KOV Dozudirudor\" + pKeyName
//   E (...)                               HKEY_LOCAL_MACHINE, "SOFTWARE\KOV Dozudirudor"
#define TK_REGISTRO_LEITURA(Tipo, Nome)                                                           \
    Tipo Nome(HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,                    \
              const QString &pValueName) const                                                   \
    {                                                                                            \
        return Nome(pRootKey, JuntaChave(pSubKey, pKeyName), pValueName);                        \
    }                                                                                            \
    Tipo Nome(const QString &pSubKey, const QString &pKeyName, const QString &pValueName) const  \
    {                                                                                            \
        return Nome(HKEY_LOCAL_MACHINE, JuntaChave(pSubKey, pKeyName), pValueName);              \
    }                                                                                            \
    Tipo Nome(const QString &pKeyName, const QString &pValueName) const                          \
    {                                                                                            \
        return Nome(HKEY_LOCAL_MACHINE, JuntaChave(ChaveProduto(), pKeyName), pValueName);       \
    }                                                                                            \
    Tipo Nome(const QString &pValueName) const                                                   \
    {                                                                                            \
        return Nome(HKEY_LOCAL_MACHINE, ChaveProduto(), pValueName);                             \
    }                                                                                            \
    Tipo Nome(HKEY pRootKey, const QString &pSubKey, const QString &pValueName) const

#define TK_REGISTRO_ESCRITA(TipoValor, Nome)                                                      \
    void Nome(HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,                    \
              const QString &pValueName, TipoValor pValue) const                                 \
    {                                                                                            \
        Nome(pRootKey, JuntaChave(pSubKey, pKeyName), pValueName, pValue);                       \
    }                                                                                            \
    void Nome(const QString &pSubKey, const QString &pKeyName, const QString &pValueName,        \
              TipoValor pValue) const                                                            \
    {                                                                                            \
        Nome(HKEY_LOCAL_MACHINE, JuntaChave(pSubKey, pKeyName), pValueName, pValue);             \
    }                                                                                            \
    void Nome(const QString &pKeyName, const QString &pValueName, TipoValor pValue) const        \
    {                                                                                            \
        Nome(HKEY_LOCAL_MACHINE, JuntaChave(ChaveProduto(), pKeyName), pValueName, pValue);      \
    }                                                                                            \
    void Nome(const QString &pValueName, TipoValor pValue) const                                 \
    {                                                                                            \
        Nome(HKEY_LOCAL_MACHINE, ChaveProduto(), pValueName, pValue);                            \
    }                                                                                            \
    void Nome(HKEY pRootKey, const QString &pSubKey, const QString &pValueName, TipoValor pValue) \
        const

class TWindowsRegistryUtil
{
public:
    static TWindowsRegistryUtil &get();

    /// "SOFTWARE\KOV Dozudirudor".
    static QString ChaveProduto();
    /// pSubKey, a "\" when it does not end in one, and pKeyName.
    static QString JuntaChave(const QString &pSubKey, const QString &pKeyName);

    // Reads raise "A chave "<path>" não pôde ser aberta." for a missing key, "O valor "<name>"
    // não existe na chave "<path>"." for a missing value, and ERegistryException for a value
    // of another type.
    TK_REGISTRO_LEITURA(bool, ValueExists);
    TK_REGISTRO_LEITURA(QByteArray, ReadBinaryData);
    TK_REGISTRO_LEITURA(bool, ReadBool);
    /// Fixed point with four places, kept as a double.
    TK_REGISTRO_LEITURA(double, ReadCurrency);
    TK_REGISTRO_LEITURA(QDateTime, ReadDate);
    TK_REGISTRO_LEITURA(QDateTime, ReadDateTime);
    TK_REGISTRO_LEITURA(QDateTime, ReadTime);
    TK_REGISTRO_LEITURA(double, ReadFloat);
    TK_REGISTRO_LEITURA(int, ReadInteger);
    TK_REGISTRO_LEITURA(QString, ReadString);

    // Writes create the key (and those above it) when missing; when that fails they raise
    // "A chave "<path>" não pôde ser criada/aberta.".
    TK_REGISTRO_ESCRITA(const QByteArray &, WriteBinaryData);
    TK_REGISTRO_ESCRITA(bool, WriteBool);
    TK_REGISTRO_ESCRITA(double, WriteCurrency);
    TK_REGISTRO_ESCRITA(const QDateTime &, WriteDate);
    TK_REGISTRO_ESCRITA(const QDateTime &, WriteDateTime);
    TK_REGISTRO_ESCRITA(const QDateTime &, WriteTime);
    TK_REGISTRO_ESCRITA(const QString &, WriteExpandString);
    TK_REGISTRO_ESCRITA(double, WriteFloat);
    TK_REGISTRO_ESCRITA(int, WriteInteger);
    TK_REGISTRO_ESCRITA(const QString &, WriteString);
    /// False when the key neither opens nor can be created; True otherwise, value or not.
    TK_REGISTRO_LEITURA(bool, DeleteValue);

    // Key operations, without a value name; KeyExists has no shape A.
    bool KeyExists(HKEY pRootKey, const QString &pSubKey) const;
    bool KeyExists(const QString &pSubKey, const QString &pKeyName) const;
    bool KeyExists(const QString &pKeyName) const;
    bool DeleteKey(HKEY pRootKey, const QString &pSubKey, const QString &pKeyName) const;
    bool DeleteKey(HKEY pRootKey, const QString &pSubKey) const;
    bool DeleteKey(const QString &pSubKey, const QString &pKeyName) const;
    bool DeleteKey(const QString &pKeyName) const;
    bool CreateKey(HKEY pRootKey, const QString &pSubKey, const QString &pKeyName) const;
    bool CreateKey(HKEY pRootKey, const QString &pSubKey) const;
    bool CreateKey(const QString &pSubKey, const QString &pKeyName) const;
    bool CreateKey(const QString &pKeyName) const;

private:
    TWindowsRegistryUtil() = default;
    TValorRegistro le(HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                      TTipoValorRegistro pTipo, qsizetype pTamanho = -1) const;
    void grava(HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
               const TValorRegistro &pValor) const;
};

#undef TK_REGISTRO_LEITURA
#undef TK_REGISTRO_ESCRITA
