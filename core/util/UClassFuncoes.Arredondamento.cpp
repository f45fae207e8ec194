#include "core/util/UClassFuncoes.Arredondamento.h"

#include "core/util/Util.FormatoNumero.h"
#include "platform/EConvertError.h"

#include <QString>

#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

long double potenciaDez(int pExpoente)
{
    long double resultado = 1.0L;
    for (int i = 0; i < std::abs(pExpoente); ++i)
        resultado *= 10.0L;
    return pExpoente < 0 ? 1.0L / resultado : resultado;
}

// The scaled value goes through its 15-digit text, which drops the binary noise of the
// multiplication (2.675 * 100 reads back as 267.5).
long double escalaLimpa(int pCasas, double pValor, long double &pPotencia)
{
    pPotencia = potenciaDez(pCasas);
    const double escalado = double(pValor * pPotencia);
    return TFormatoNumero::StrToFloat(TFormatoNumero::FloatToStr(escalado));
}

} // namespace

double truncaDecimaisPorTexto(int pCasas, double pValor)
{
    QString texto = TFormatoNumero::FloatToStr(pValor);
    const qsizetype separador = texto.indexOf(TFormatoNumero::separadorDecimal());
    if (separador >= 0)
        texto.truncate(separador + 1 + std::max(pCasas, 0));
    return TFormatoNumero::StrToFloat(texto);
}

namespace UClassFuncoes::TFuncoes {

double FRoundCientifico(int Decimals, double Value)
{
    long double potencia = 1.0L;
    const long double x = escalaLimpa(Decimals, Value, potencia);
    long double inteiro = std::trunc(x);
    const long double fracao = x - inteiro;
    if (fracao >= 0.5L)
        inteiro += 1.0L;
    else if (fracao <= -0.5L)
        inteiro -= 1.0L;
    return double(inteiro / potencia);
}

double FRound(int VFCasasDecimais, double VFNumero)
{
    const QString mascara = u"########0."_s + QString(std::max(VFCasasDecimais, 0), u'0');
    return TFormatoNumero::StrToFloat(TFormatoNumero::FormatFloat(mascara, VFNumero));
}

long double SimpleRoundToEX(long double AValue, int ADigit)
{
    const long double fator = potenciaDez(ADigit);
    if (AValue < 0)
        return std::trunc(AValue / fator - 0.5L) * fator;
    return std::trunc(AValue / fator + 0.5L) * fator;
}

double FRoundABNT(double pValue, int pDigits, double Delta)
{
    const bool negativo = pValue < 0;
    const int casas = std::abs(pDigits);
    const long double potencia = potenciaDez(casas);
    const double p = std::fabs(pValue) / 10;
    const std::int64_t intValue = std::int64_t(p);
    const double fracValue = p - double(intValue);
    const long double powValue = SimpleRoundToEX(fracValue * 10 * potencia, -9);
    std::int64_t intCalc = std::int64_t(powValue);
    const long double fracPow = powValue - std::trunc(powValue);
    const std::int64_t fracCalc = std::int64_t(fracPow * 100);
    if (fracCalc > 50) {
        ++intCalc;
    } else if (fracCalc == 50) {
        const double decimo = double(intCalc) / 10;
        const auto ultimoDigito = std::llround((decimo - std::trunc(decimo)) * 10);
        const double alemDaMetade = double(powValue * 10);
        if (ultimoDigito % 2 != 0 || alemDaMetade - std::trunc(alemDaMetade) > Delta)
            ++intCalc;
    }
    const double resultado = double(intValue * 10 + intCalc / potencia);
    return negativo ? -resultado : resultado;
}

double fTrunc(int VFCasasDecimais, double VFNumero)
{
    try {
        return truncaDecimaisPorTexto(VFCasasDecimais, VFNumero);
    } catch (const EConvertError &) {
        return 0; // the cut text of an exponent form is no number; callers expect 0 then
    }
}

double RetornaDescontoPercEmValor(double vfValorBruto, double vfDescontoPerc)
{
    return fTrunc(2, vfDescontoPerc / 100 * vfValorBruto);
}

double DivisaoSegura(double pDividendo, double pDivisor)
{
    if (pDivisor == 0)
        return 0;
    return pDividendo / pDivisor;
}

bool ComparaValor(double pValor1, double pValor2, double pDifPermitida,
                  TTipoComparacao pTipoComparacao)
{
    const double tolerancia = pDifPermitida == 0 ? 0.001 : pDifPermitida;
    const bool iguais = std::fabs(pValor1 - pValor2) <= tolerancia;
    switch (pTipoComparacao) {
    case tcIgual:
        return iguais;
    case tcMaior:
        return !iguais && pValor1 > pValor2;
    case tcMenor:
        return !iguais && pValor1 < pValor2;
    }
    return false;
}

} // namespace UClassFuncoes::TFuncoes
