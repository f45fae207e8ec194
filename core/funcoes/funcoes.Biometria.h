#pragma once
// Process-wide fingerprint state of unit funcoes, kept apart from funcoes.Estado so the screens
// that use it do not rebuild with every change of the session mirror.

#include <QString>

namespace funcoes {

/// A fingerprint identification was given up; a release by password clears it.
inline bool MCancelouBiometria = false;
/// The customer the last fingerprint identification found (code as stored).
inline QString MCodClienteBiometria;

} // namespace funcoes
