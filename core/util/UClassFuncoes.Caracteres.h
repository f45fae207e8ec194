#pragma once
// Accented letters and special characters: plain texts for fiscal documents and outside services.
#include <QString>

#include <functional>

namespace UClassFuncoes::TFuncoes {

/// Trims, turns accented letters into plain ones and removes the special characters.
QString TrocaAcento(const QString &pTexto);
QString removeCaracterEspecial(const QString &pTexto, bool pCaracterExtra);
/// Repairs texts whose accented letters came back mis-decoded.
QString TrocaCharEspecial(const QString &pTexto);
bool possuiCaraterEspecial(const QString &pTexto);
/// True, after warning the user, when the text holds a tab, a vertical tab, a double quote, an
/// apostrophe, "<", ">" or "|".
bool VerificaCaracteresInvalidos(const QString &pTexto);
/// Digits and capital letters A to Z only; with pIgnoraEspaco blanks are allowed too.
bool ValidaLetrasNumeros(const QString &pTexto, bool pIgnoraEspaco);

/// The warning VerificaCaracteresInvalidos gives; by default a modal warning box with OK.
using TAvisoCaracteres = std::function<void(const QString &pMensagem)>;
void DefineAvisoCaracteres(TAvisoCaracteres pAviso);

/// The character lists, paired by position where a list has a partner.
extern const QString LetrasAcentuadas;
extern const QString LetrasNormais;
extern const QString CaracteresEspeciais;
extern const QString Simbolos;
extern const QString SimbolosPerigosos;

} // namespace UClassFuncoes::TFuncoes
