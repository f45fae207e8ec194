#pragma once
// State registration (inscrição estadual) check digits, one validator per state. Each takes the
// registration already stripped of punctuation and answers whether length, prefix and check
// digits fit; none raises.
#include <QString>

namespace funcoes {

bool ValidaIEAC(const QString &pIE);
bool ValidaIEAL(const QString &pIE);
bool ValidaIEAP(const QString &pIE);
bool ValidaIEAM(const QString &pIE);
bool ValidaIEBA(const QString &pIE);
bool ValidaIEBA8(const QString &pIE);
bool ValidaIEBA9(const QString &pIE);
bool ValidaIECE(const QString &pIE);
bool ValidaIEDF(const QString &pIE);
bool ValidaIEES(const QString &pIE);
bool ValidaIEGO(const QString &pIE);
bool PrefixoIEGOValido(const QString &pIE);
bool ValidaIEMA(const QString &pIE);
bool ValidaIEMG(const QString &pIE);
bool ValidaIEMT(const QString &pIE);
bool ValidaIEMS(const QString &pIE);
bool ValidaIEPA(const QString &pIE);
bool ValidaIEPB(const QString &pIE);
bool ValidaIEPR(const QString &pIE);
bool ValidaIEPE(const QString &pIE);
bool ValidaIEPI(const QString &pIE);
bool ValidaIERJ(const QString &pIE);
bool ValidaIERN(const QString &pIE);
bool ValidaIERS(const QString &pIE);
bool ValidaIERO(const QString &pIE);
bool ValidaIERR(const QString &pIE);
bool ValidaIESC(const QString &pIE);
bool ValidaIESP(const QString &pIE);
bool ValidaIESE(const QString &pIE);
bool ValidaIETO(const QString &pIE);

/// The validator of a state by its abbreviation (exact, upper case); null for any other text.
using TValidadorIE = bool (*)(const QString &);
TValidadorIE ValidadorIEDoEstado(const QString &pUF);

} // namespace funcoes
