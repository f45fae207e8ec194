#pragma once
// The fixed-width numeric form of stored passwords, and the password prompt.
#include <QSize>
#include <QString>

#include <cstdint>

class QFontMetrics;

namespace funcoes {

/// Each character as its three-digit code, last character first; the form every module of the
/// product line reads, so it must not change.
QString CodificaSenha(const QString &Senha, std::uint16_t Tamanho);
/// The padded password back; raises the conversion error for a group that is not a number.
QString DecodificaSenha(const QString &Codigo, std::uint16_t Tamanho);
/// Whether the typed password is the stored one (its 8-character code in CADUSUA.SENHA);
/// blanks around either are not part of a password. A stored value that is no code raises.
bool SenhaConfere(const QString &Armazenada, const QString &Digitada);

/// Asks for a password in capital letters behind "*"; on OK Valor takes what was typed.
bool InputSenha(const QString &Titulo, const QString &Rotulo, QString &Valor);

/// The average character width and the line height of a font.
QSize LarguraMediaCaractere(const QFontMetrics &Tela);

} // namespace funcoes
