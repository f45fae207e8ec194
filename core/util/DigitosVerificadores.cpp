#include "core/util/DigitosVerificadores.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/Util.FormatoNumero.h"

namespace DigitosVerificadores {

namespace {

// The weighted sum of modulus 11, weights 2..9 from the right; none for a refused character.
std::optional<int> somaPesos2a9(QStringView pTexto, bool pAceitaLetras)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = pTexto.size() - 1; i >= 0; --i) {
        const QChar c = pTexto[i];
        int valor;
        if (const auto digito = valorDigito(c))
            valor = *digito;
        else if (pAceitaLetras && c >= u'A' && c <= u'Z')
            valor = c.unicode() - 48;
        else
            return std::nullopt;
        soma += valor * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    return soma;
}

int digitoDoResto(int pSoma)
{
    const int resto = pSoma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

} // namespace

std::optional<int> valorDigito(QChar pCaractere)
{
    if (pCaractere < u'0' || pCaractere > u'9')
        return std::nullopt;
    return pCaractere.unicode() - u'0';
}

bool vazioOuRepetido(QStringView pTexto)
{
    if (pTexto.isEmpty())
        return true;
    for (const QChar c : pTexto)
        if (c != pTexto.front())
            return false;
    return true;
}

std::optional<int> modulo11(QStringView pDigitos)
{
    const auto soma = somaPesos2a9(pDigitos, false);
    if (!soma)
        return std::nullopt;
    return digitoDoResto(*soma);
}

QString modulo11Texto(QStringView pDigitos)
{
    for (const QChar c : pDigitos)
        if (!valorDigito(c))
            TFormatoNumero::StrToInt(QString(c)); // raises the conversion error of that digit
    return QString::number(*modulo11(pDigitos));
}

bool cpfConfere(QStringView pOnze)
{
    if (pOnze.size() != 11)
        return false;
    int d[11];
    for (int i = 0; i < 11; ++i) {
        const auto v = valorDigito(pOnze[i]);
        if (!v)
            return false;
        d[i] = *v;
    }
    int soma1 = 0;
    int soma2 = 0;
    for (int i = 0; i < 9; ++i) {
        soma1 += d[i] * (10 - i);
        soma2 += d[i] * (11 - i);
    }
    const int dv1 = digitoDoResto(soma1);
    const int dv2 = digitoDoResto(soma2 + 2 * dv1);
    return dv1 == d[9] && dv2 == d[10];
}

bool cnpjConfere(QStringView pQuatorze, bool pAlfanumerico)
{
    if (pQuatorze.size() != 14)
        return false;
    const auto dv1 = valorDigito(pQuatorze[12]);
    const auto dv2 = valorDigito(pQuatorze[13]);
    const auto soma1 = somaPesos2a9(pQuatorze.first(12), pAlfanumerico);
    const auto soma2 = somaPesos2a9(pQuatorze.first(13), pAlfanumerico);
    return dv1 && dv2 && soma1 && soma2 && digitoDoResto(*soma1) == *dv1
           && digitoDoResto(*soma2) == *dv2;
}

bool cpfValido(QStringView pDigitos)
{
    return !vazioOuRepetido(pDigitos) && cpfConfere(pDigitos);
}

bool cnpjValido(QStringView pDigitos)
{
    return !vazioOuRepetido(pDigitos) && cnpjConfere(pDigitos);
}

bool cpfCnpjSoDigitos(const QString &pTexto, bool pCnpj)
{
    if (vazioOuRepetido(pTexto))
        return false;
    const qsizetype digitos = UClassFuncoes::TFuncoes::SoNumero(pTexto).size();
    if (pCnpj)
        return digitos == 14 && cnpjConfere(QStringView(pTexto).trimmed());
    // A CPF is read at positions 1 to 11 of the text as given, not trimmed.
    return digitos == 11
           && cpfConfere(QStringView(pTexto).first(qMin<qsizetype>(11, pTexto.size())));
}

} // namespace DigitosVerificadores
