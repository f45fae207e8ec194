#pragma once
// Padding, conversion and search helpers on texts (class methods). Widths and positions count
// UTF-16 code units; positions are 1-based.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace UClassFuncoes::TFuncoes {

QString RetornaEspaco(int pTamanho);
/// Right-aligns: the last `pTamanho` characters, blanks in front; the whole text for width <= 0.
QString PadL(const QString &pString, int pTamanho);
/// Left-aligns: the first `pTamanho` characters, trimmed, blanks after; empty for width <= 0.
QString PadR(const QString &pString, int pTamanho);
/// Centres; an odd free space puts the extra blank on the left.
QString PadC(const QString &pString, int pTamanho);
/// Trimmed, cut to its last `pTamanho` characters, zeros in front; any text is filled.
QString StrZero(const QString &pString, int pTamanho);
QString Replicar(const QString &pChr, int pQtde);

QVariant IIF(bool pCondicao, const QVariant &pResultado1, const QVariant &pResultado2);
int BooleanToInt(bool pBool);
bool IntToBoolean(int pInt);

QString SoNumero(const QString &pValor);
QString SoNumeroTelefone(const QString &pNumero);
/// Every character a decimal digit; true for the empty text.
bool IsNumero2(const QString &pTexto);
/// Converts to a 32-bit integer (blanks in front, sign, decimal or "$"/"0x" hexadecimal).
bool IsNumero(const QString &pValor);
QString AplicaMascaraTelefone(const QString &pNumero);

/// Spreadsheet-style letters: 1 "A", 26 "Z", 27 "AA"; empty below 1.
QString Base26(qint64 pNumero);
/// Exactly `pQuantidadeCasas` base-36 digits; raises "Limite excedido." when it does not fit.
QString Base36(qint64 pNumero, int pQuantidadeCasas);

/// Replaces every occurrence from the end towards the start; with `pManterPosicaoCampo` the
/// field keeps its width (a shorter replacement is filled with blanks, a longer one overwrites
/// the characters after it).
QString Troca(const QString &pString, const QString &pAnterior, const QString &pNovo,
              bool pManterPosicaoCampo);
/// False for an empty `pParte`.
bool Acha(const QString &pParte, const QString &pString);
/// An empty `VFParte` is found in any non-empty text; nothing is found in an empty text.
bool LocalizaStringEmOutraString(const QString &VFParte, const QString &VFString);

QString RemoveExcessoEspacos(const QString &pTexto);
/// CR LF pairs become `pTrocaEnter`; a text longer than a line is cut into lines ending in
/// CR LF, the further ones with `pMargem` in front.
QString RetornaTextoFormatado(const QString &pTexto, int pQtdCaracterLinha, const QString &pMargem,
                              const QString &pTrocaEnter);
/// Sorts ignoring case, in the user's locale order.
void ordenaTStrings(QStringList &pLista);

/// `pTamanho` random characters of the alphabet of `pTipo` (0 to 6); empty for another type.
QString GeraStringHash(int pTamanho, int pTipo);

} // namespace UClassFuncoes::TFuncoes

/// Removes characters of code up to 32 at both ends, as the platform's trim does.
QString aparaTexto(const QString &pTexto);
