#pragma once
// Rounding, truncation and comparison of money and quantities (class methods). Values are
// doubles; the intermediate steps use long double, so that results match the amounts the other
// modules of the product line computed and stored, and results are doubles.
namespace UClassFuncoes::TFuncoes {

// A fixed type, so that an ordinal outside the three (stored or passed along) stays defined.
enum TTipoComparacao : int { tcIgual = 0, tcMaior = 1, tcMenor = 2 };

/// Half away from zero on the scaled value cleaned to 15 significant digits (2.675 -> 2.68).
/// Raises EConvertError when the intermediate text does not read back.
double FRoundCientifico(int Decimals, double Value);
/// Half away from zero on the full decimal expansion, as number formatting does (2.675 -> 2.67).
double FRound(int VFCasasDecimais, double VFNumero);
/// ABNT NBR 5891: half to even, an even digit going up only when the discarded part exceeds
/// one half by more than `Delta`. Negative values mirror positive ones.
double FRoundABNT(double pValue, int pDigits, double Delta);
/// Half away from zero at the power of ten `ADigit` (-2: hundredths).
long double SimpleRoundToEX(long double AValue, int ADigit);
/// Cuts after `VFCasasDecimais` decimals on the 15-digit text; 0 when the cut text is no number.
double fTrunc(int VFCasasDecimais, double VFNumero);
/// The percentage of the value, cut (not rounded) to two decimals.
double RetornaDescontoPercEmValor(double vfValorBruto, double vfDescontoPerc);
/// 0 when dividing by 0.
double DivisaoSegura(double pDividendo, double pDivisor);
/// Compares within a tolerance (0 means 0.001).
bool ComparaValor(double pValor1, double pValor2, double pDifPermitida,
                  TTipoComparacao pTipoComparacao);

} // namespace UClassFuncoes::TFuncoes

/// Truncation on the 15-digit text that raises EConvertError when the cut text is no number
/// (such as "1,5E" cut from 1.5E-5); the routines that give 0 instead catch it.
double truncaDecimaisPorTexto(int pCasas, double pValor);
