#pragma once
// The program's reversible scrambler of short texts, step by step; TCriptografia gives the same
// results with the same key, alphabet and constants.
#include <QChar>
#include <QString>

namespace funcoes {

/// Two alphabet characters per character of `Texto` padded with code 0 up to `Tamanho`. Raises
/// when a character has code 0 or above 255, which could not be read back.
QString Criptografa(const QString &Texto, int Tamanho);
/// Never raises; the result ends before its first character of code 0.
QString Descriptografa(const QString &Texto);

/// One character (code up to 255) as two alphabet characters under the running state.
QString CodificaCaractere(QChar pCaractere, quint16 pEstado);
/// Two alphabet characters back into one; a pair shorter than two gives code 0.
QChar DecodificaPar(const QString &pPar, quint16 pEstado);
/// 0-based position in the alphabet, 0 when absent.
int PosicaoCaractereCodificacao(QChar pCaractere);
QChar CaractereCodificacao(int pPosicao);
/// Mixes the character into the state, then the key character of `pPosicao` (0-based, taken
/// modulo the key's length).
quint16 AvancaEstadoCodificacao(quint16 pEstado, QChar pCaractere, qsizetype pPosicao);

} // namespace funcoes
