#pragma once
// Passwords and tokens kept in database columns: enciphered (AES-256-GCM) when the program hands
// them to an outside service, a salted one-way digest when they are only compared with what a
// user types. The key lives outside the database: TARNOVELISK_CHAVE_SEGREDOS, else the build
// setting TK_CHAVE_SEGREDOS; every workstation of one database must use the same key.
// A value stored before protection existed (plain text) is still read and accepted.
#include <QString>

namespace SegredoGuardado {

/// The enciphered form ("TKC1:" + Base64); empty stays empty, an enciphered value stays as it is.
QString Cifra(const QString &pValor);
/// The clear value of an enciphered one; a value without the prefix is an old plain value and
/// comes back unchanged. Raises EBase "Não foi possível decifrar um segredo guardado." (without
/// the value) when the text was changed or the key differs.
QString Decifra(const QString &pGuardado);
bool EstaCifrado(const QString &pGuardado);

/// The one-way form ("TKR1:" + salt + digest, PBKDF2-SHA256); empty stays empty, a digest stays.
QString Resumo(const QString &pSenha);
bool EhResumo(const QString &pGuardado);
/// True when pDigitada is the password kept in pGuardado (a digest, or an old plain value
/// compared exactly). An empty kept value matches only an empty typed one.
bool Confere(const QString &pGuardado, const QString &pDigitada);

/// For tests: replace the key for this process (empty restores the setting).
void DefineChave(const QString &pChave);

} // namespace SegredoGuardado
