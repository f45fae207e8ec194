#include "core/funcoes/funcoes.InscricaoEstadual.h"

#include "core/funcoes/funcoes.Estado.h"

#include <QStringView>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

bool soDigitosInscricaoEstadual(QStringView pTexto)
{
    if (pTexto.isEmpty())
        return false;
    for (const QChar c : pTexto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Digit at a 1-based position; the callers have checked the text is all digits.
int d(QStringView pTexto, qsizetype pPosicao)
{
    return pTexto[pPosicao - 1].unicode() - u'0';
}

// Sum of the digits from position 1 times the weights, in order.
int somaInscricaoEstadual(QStringView pTexto, std::initializer_list<int> pPesos)
{
    int total = 0;
    qsizetype posicao = 1;
    for (const int peso : pPesos)
        total += d(pTexto, posicao++) * peso;
    return total;
}

// Rule M11: 0 for a remainder of 0 or 1, else 11 less the remainder.
int m11(int pSoma)
{
    const int resto = pSoma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// 11 less the remainder, less 10 when that reaches 10 (so remainder 0 gives 1 and 1 gives 0).
int m11Menos10(int pSoma)
{
    const int digito = 11 - pSoma % 11;
    return digito >= 10 ? digito - 10 : digito;
}

// (S x 10) mod 11, with 10 becoming 0.
int vezesDezMod11(int pSoma)
{
    const int digito = pSoma * 10 % 11;
    return digito == 10 ? 0 : digito;
}

// The common form: nine digits, an optional prefix, d9 = M11 with weights 9..2.
bool noveDigitosM11(QStringView pIE, QStringView pPrefixo = {})
{
    return pIE.size() == 9 && soDigitosInscricaoEstadual(pIE) && pIE.startsWith(pPrefixo)
           && m11(somaInscricaoEstadual(pIE, {9, 8, 7, 6, 5, 4, 3, 2})) == d(pIE, 9);
}

QString zerosAEsquerda(QStringView pTexto, qsizetype pTamanho)
{
    return QString(pTamanho - pTexto.size(), u'0') + pTexto.toString();
}

// One check digit of BA: modulus 10 or 11, 0 where the remainder is too small.
int digitoBA(int pSoma, int pModulo)
{
    const int resto = pSoma % pModulo;
    if (pModulo == 10 ? resto == 0 : resto < 2)
        return 0;
    return pModulo - resto;
}

int moduloBA(QChar pDigito)
{
    return QStringView(u"0123458").contains(pDigito) ? 10 : 11;
}

} // namespace

bool ValidaIEAC(const QString &pIE)
{
    return pIE.size() == 13 && soDigitosInscricaoEstadual(pIE)
           && m11(somaInscricaoEstadual(pIE, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d(pIE, 12)
           && m11(somaInscricaoEstadual(pIE, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d(pIE, 13);
}

bool ValidaIEAL(const QString &pIE)
{
    return pIE.size() == 9 && soDigitosInscricaoEstadual(pIE) && pIE.startsWith(u"24"_s)
           && vezesDezMod11(somaInscricaoEstadual(pIE, {9, 8, 7, 6, 5, 4, 3, 2})) == d(pIE, 9);
}

bool ValidaIEAP(const QString &pIE)
{
    if (pIE.size() != 9 || !soDigitosInscricaoEstadual(pIE))
        return false;
    const int numero = QStringView(pIE).first(8).toInt();
    int p = 0;
    int digitoResto0 = 0;
    if (numero >= 3000001 && numero <= 3017000) {
        p = 5;
    } else if (numero >= 3017001 && numero <= 3019022) {
        p = 9;
        digitoResto0 = 1;
    }
    const int resto = (p + somaInscricaoEstadual(pIE, {9, 8, 7, 6, 5, 4, 3, 2})) % 11;
    const int digito = resto == 1 ? 0 : resto == 0 ? digitoResto0 : 11 - resto;
    return digito == d(pIE, 9);
}

bool ValidaIEAM(const QString &pIE)
{
    if (pIE.size() != 9 || !soDigitosInscricaoEstadual(pIE))
        return false;
    // Eight zeros would need the check digit 11: refused.
    const int s = somaInscricaoEstadual(pIE, {9, 8, 7, 6, 5, 4, 3, 2});
    return (s <= 10 ? 11 - s : m11(s)) == d(pIE, 9);
}

bool ValidaIEBA8(const QString &pIE)
{
    if (pIE.size() != 8 || !soDigitosInscricaoEstadual(pIE))
        return false;
    const int modulo = moduloBA(pIE[0]);
    const int segundo = digitoBA(somaInscricaoEstadual(pIE, {7, 6, 5, 4, 3, 2}), modulo);
    if (segundo != d(pIE, 8))
        return false;
    return digitoBA(somaInscricaoEstadual(pIE, {8, 7, 6, 5, 4, 3}) + 2 * segundo, modulo)
           == d(pIE, 7);
}

bool ValidaIEBA9(const QString &pIE)
{
    if (pIE.size() != 9 || !soDigitosInscricaoEstadual(pIE))
        return false;
    const int modulo = moduloBA(pIE[1]);
    const int segundo = digitoBA(somaInscricaoEstadual(pIE, {8, 7, 6, 5, 4, 3, 2}), modulo);
    if (segundo != d(pIE, 9))
        return false;
    return digitoBA(somaInscricaoEstadual(pIE, {9, 8, 7, 6, 5, 4, 3}) + 2 * segundo, modulo)
           == d(pIE, 8);
}

bool ValidaIEBA(const QString &pIE)
{
    return pIE.size() == 8 ? ValidaIEBA8(pIE) : ValidaIEBA9(pIE);
}

bool ValidaIECE(const QString &pIE)
{
    // Short registrations are filled with zeros; an empty text is refused, not read as zeros.
    if (pIE.size() > 9 || !soDigitosInscricaoEstadual(pIE))
        return false;
    return noveDigitosM11(zerosAEsquerda(pIE, 9));
}

bool ValidaIEDF(const QString &pIE)
{
    return ValidaIEAC(pIE);
}

bool ValidaIEES(const QString &pIE)
{
    return noveDigitosM11(pIE);
}

bool PrefixoIEGOValido(const QString &pIE)
{
    static const QStringList prefixos{u"10"_s, u"11"_s, u"15"_s, u"20"_s, u"21"_s, u"22"_s, u"23"_s,
                                      u"24"_s, u"25"_s, u"26"_s, u"27"_s, u"28"_s, u"29"_s};
    return prefixos.contains(pIE.left(2));
}

bool ValidaIEGO(const QString &pIE)
{
    if (pIE.size() != 9 || !soDigitosInscricaoEstadual(pIE) || !PrefixoIEGOValido(pIE))
        return false;
    const int numero = QStringView(pIE).first(8).toInt();
    const int ultimo = d(pIE, 9);
    if (numero == 11094402 && (ultimo == 0 || ultimo == 1))
        return true;
    const int resto = somaInscricaoEstadual(pIE, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    int digito = 11 - resto;
    if (resto == 0)
        digito = 0;
    else if (resto == 1)
        digito = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
    return digito == ultimo;
}

bool ValidaIEMA(const QString &pIE)
{
    return noveDigitosM11(pIE, u"12");
}

bool ValidaIEMG(const QString &pIE)
{
    const QString ie = pIE.trimmed();
    if (ie.size() != 13 || !soDigitosInscricaoEstadual(ie))
        return false;
    const QString doze = ie.left(3) + u'0' + ie.mid(3, 8);
    int s = 0;
    for (qsizetype i = 0; i < 12; ++i) {
        const int produto = d(doze, 12 - i) * (i % 2 == 0 ? 2 : 1);
        s += produto >= 10 ? produto - 9 : produto;
    }
    return (10 - s % 10) % 10 == d(ie, 12)
           && m11(somaInscricaoEstadual(ie, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == d(ie, 13);
}

bool ValidaIEMT(const QString &pIE)
{
    if (pIE.size() < 9 || !soDigitosInscricaoEstadual(pIE))
        return false;
    const QString ie = pIE.size() < 11 ? zerosAEsquerda(pIE, 11) : pIE;
    return m11(somaInscricaoEstadual(ie, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d(ie, 11);
}

bool ValidaIEMS(const QString &pIE)
{
    return noveDigitosM11(pIE, u"28");
}

bool ValidaIEPA(const QString &pIE)
{
    return noveDigitosM11(pIE, u"15") || noveDigitosM11(pIE, u"75");
}

bool ValidaIEPB(const QString &pIE)
{
    return noveDigitosM11(pIE);
}

bool ValidaIEPR(const QString &pIE)
{
    return pIE.size() == 10 && soDigitosInscricaoEstadual(pIE)
           && m11(somaInscricaoEstadual(pIE, {3, 2, 7, 6, 5, 4, 3, 2})) == d(pIE, 9)
           && m11(somaInscricaoEstadual(pIE, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == d(pIE, 10);
}

bool ValidaIEPE(const QString &pIE)
{
    if (!soDigitosInscricaoEstadual(pIE))
        return false;
    if (pIE.size() == 9)
        return m11(somaInscricaoEstadual(pIE, {8, 7, 6, 5, 4, 3, 2})) == d(pIE, 8)
               && m11(somaInscricaoEstadual(pIE, {9, 8, 7, 6, 5, 4, 3, 2})) == d(pIE, 9);
    return pIE.size() == 14
           && m11Menos10(somaInscricaoEstadual(pIE, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}))
                  == d(pIE, 14);
}

bool ValidaIEPI(const QString &pIE)
{
    return noveDigitosM11(pIE);
}

bool ValidaIERJ(const QString &pIE)
{
    return pIE.size() == 8 && soDigitosInscricaoEstadual(pIE)
           && m11(somaInscricaoEstadual(pIE, {2, 7, 6, 5, 4, 3, 2})) == d(pIE, 8);
}

bool ValidaIERN(const QString &pIE)
{
    if ((pIE.size() != 9 && pIE.size() != 10) || !soDigitosInscricaoEstadual(pIE))
        return false;
    int s = 0;
    for (qsizetype i = 1; i < pIE.size(); ++i)
        s += d(pIE, i) * int(pIE.size() - i + 1);
    return vezesDezMod11(s) == d(pIE, pIE.size());
}

bool ValidaIERS(const QString &pIE)
{
    return pIE.size() == 10 && soDigitosInscricaoEstadual(pIE)
           && QStringView(pIE).first(3).toInt() > 0
           && m11(somaInscricaoEstadual(pIE, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == d(pIE, 10);
}

bool ValidaIERO(const QString &pIE)
{
    // The older nine-digit form is judged by its characters 4 to 9, filled to fourteen.
    const QString ie = pIE.size() == 9 ? zerosAEsquerda(QStringView(pIE).sliced(3), 14) : pIE;
    return ie.size() == 14 && soDigitosInscricaoEstadual(ie)
           && m11Menos10(somaInscricaoEstadual(ie, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))
                  == d(ie, 14);
}

bool ValidaIERR(const QString &pIE)
{
    return pIE.size() == 9 && soDigitosInscricaoEstadual(pIE) && pIE.startsWith(u"24"_s)
           && somaInscricaoEstadual(pIE, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == d(pIE, 9);
}

bool ValidaIESC(const QString &pIE)
{
    return noveDigitosM11(pIE);
}

bool ValidaIESP(const QString &pIE)
{
    const auto restoSP = [](int pSoma) { return pSoma % 11 % 10; }; // 10 becomes 0
    if (pIE.startsWith(u'P') || pIE.startsWith(u'p')) {
        // Rural producer: what follows the nine digits is not examined.
        const QStringView digitos = QStringView(pIE).mid(1, 9);
        return digitos.size() == 9 && soDigitosInscricaoEstadual(digitos)
               && restoSP(somaInscricaoEstadual(digitos, {1, 3, 4, 5, 6, 7, 8, 10}))
                      == d(digitos, 9);
    }
    return pIE.size() >= 12 && soDigitosInscricaoEstadual(pIE)
           && restoSP(somaInscricaoEstadual(pIE, {1, 3, 4, 5, 6, 7, 8, 10})) == d(pIE, 9)
           && restoSP(somaInscricaoEstadual(pIE, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == d(pIE, 12);
}

bool ValidaIESE(const QString &pIE)
{
    return noveDigitosM11(pIE);
}

bool ValidaIETO(const QString &pIE)
{
    if (pIE.size() == 9)
        return noveDigitosM11(pIE);
    if (pIE.size() != 11 || !soDigitosInscricaoEstadual(pIE))
        return false;
    static const QStringList tipos{u"01"_s, u"02"_s, u"03"_s, u"99"_s};
    if (!tipos.contains(pIE.mid(2, 2)))
        return false;
    // The type digits 3 and 4 stay out of the sum.
    const QString semTipo = pIE.left(2) + pIE.mid(4);
    return m11(somaInscricaoEstadual(semTipo, {9, 8, 7, 6, 5, 4, 3, 2})) == d(pIE, 11);
}

TValidadorIE ValidadorIEDoEstado(const QString &pUF)
{
    // Position by position beside SiglasEstados.
    static constexpr TValidadorIE validadores[] = {
        ValidaIEAC, ValidaIEAL, ValidaIEAP, ValidaIEAM, ValidaIEBA, ValidaIECE, ValidaIEDF,
        ValidaIEES, ValidaIEGO, ValidaIEMA, ValidaIEMG, ValidaIEMT, ValidaIEMS, ValidaIEPA,
        ValidaIEPB, ValidaIEPR, ValidaIEPE, ValidaIEPI, ValidaIERJ, ValidaIERN, ValidaIERS,
        ValidaIERO, ValidaIERR, ValidaIESC, ValidaIESP, ValidaIESE, ValidaIETO};
    const qsizetype posicao = SiglasEstados.indexOf(pUF);
    return posicao < 0 ? nullptr : validadores[posicao];
}

} // namespace funcoes
