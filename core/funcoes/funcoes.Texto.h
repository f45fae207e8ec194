#pragma once
// Text routines of unit funcoes: codes and padding, cutting and testing, replacing, character
// filters and accent folding, alignment for the text reports. Positions are 1-based and count
// UTF-16 code units.
#include <QChar>
#include <QString>
#include <QVariant>

#include <initializer_list>

namespace funcoes {

/// Trimmed, cut to its last `Tamanho` characters (whole for 0 or less), zeros in front.
QString StrZero(const QString &Texto, int Tamanho);
/// `Preenchimento` added (Tamanho - length of Texto) times, before or after; a filler of several
/// characters makes the result longer than `Tamanho`.
QString PreencheTexto(const QString &Texto, const QString &Preenchimento, int Tamanho,
                      bool Esquerda);
QString Espacos(int Quantidade);
QString Replica(const QString &Texto, int Quantidade);

/// Code 0 for the empty text.
QChar PrimeiroCaractere(const QString &Texto);
QString CopiaEsquerda(const QString &Texto, int Quantidade);
QString CopiaDireita(const QString &Texto, int Quantidade);
QString CopiaDireita2(const QString &Texto, int Quantidade);
/// An empty `Procurado` is in every non-empty text; nothing is in an empty text.
bool ContemTexto(const QString &Procurado, const QString &Texto);
/// Converts to a 32-bit integer by the platform's integer syntax.
bool EhInteiro(const QString &Texto);
/// Whether any of the texts is empty or only blanks (a key with a part missing).
bool AlgumVazio(std::initializer_list<QString> Textos);
/// Replaces every occurrence, the last one first and only that one in the same-width form
/// (a shorter `Novo` filled with blanks, a longer one overwriting what follows). An empty
/// `Velho` changes nothing; a `Novo` containing `Velho` (which could never end) raises.
QString SubstituiTexto(const QString &Texto, const QString &Velho, const QString &Novo,
                       bool ManterTamanho);

/// "Janeiro" to "Dezembro"; empty for another number.
QString NomeMes(int Mes);
/// The same for a number in text; a text that is no integer raises EConvertError.
QString NomeMesTexto(const QString &Mes);
/// Spreadsheet column: 1 "A", 27 "AA", 703 "AAA".
QString LetraColuna(int Coluna);

QString SomenteNumeros(const QString &Texto);
QString SomenteLetras(const QString &Texto);
QString SomenteNumerosVirgula(const QString &Texto);
/// Codes 48 to 57 and 96 to 105: the digits, and also "`" and the letters a to i (the numeric
/// keypad's key codes), which the chart-of-accounts routines rely on.
QString ApenasDigitos(const QString &Texto);
/// Trims, folds accents to plain letters ("+" becomes "C" too) and, unless `ManterEspeciais`,
/// drops the special characters (angle brackets, quotes, Latin-1 signs, ^ ! @ # $ % ...).
QString RemoveAcentos(const QString &Texto, bool ManterEspeciais);

bool EhNumerico(const QString &Texto);
/// Empty once blanks and control characters are trimmed.
bool EstaVazio(const QString &Texto);
/// A date in the program's short date format "dd/mm/yyyy".
bool DataValida(const QString &Texto);
qint8 CharParaDigito(QChar c);
QChar DigitoParaChar(qint8 d);

QString CompletaEsquerdaEspacos(int Tamanho, const QString &Texto);
QString CompletaEsquerda(const QString &Texto, int Tamanho, QChar Caractere);
QString CompletaDireita(const QString &Texto, int Tamanho);
QString AlinhaDireita(const QString &Texto, int Tamanho);
QString Centraliza(const QString &Texto, int Largura);

QVariant IIf(bool Condicao, const QVariant &SeVerdadeiro, const QVariant &SeFalso);
/// "dd/mm/yyyy..." becomes "mm/dd/yyyy..."; the rest of the text stays.
QString InverteDiaMes(const QString &Texto);

} // namespace funcoes
