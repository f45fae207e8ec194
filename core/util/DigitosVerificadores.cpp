#include "core/util/DigitosVerificadores.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/Util.FormatoNumero.h"

namespace DigitosVerificadores {

namespace {

// Whether modulus 11 takes the character: a digit, or a capital letter when letters are taken.
bool aceito(QChar pCaractere, bool pAceitaLetras)
{
    return valorDigito(pCaractere) || (pAceitaLetras && pCaractere >= u'A' && pCaractere <= u'Z');
}

// The weighted sum of modulus 11, weights 2..9 from the right; none for a refused character.
std::optional<int> somaPesos2a9(QStringView pTexto, bool pAceitaLetras)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = pTexto.size() - 1; i >= 0; --i) {
        const QChar c = pTexto[i];
        if (!aceito(c, pAceitaLetras))
            return std::nullopt;
        const int valor = c.unicode() - 48;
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

std::optional<int> modulo11(QStringView pTexto, bool pAlfanumerico)
{
    const auto soma = somaPesos2a9(pTexto, pAlfanumerico);
    if (!soma)
        return std::nullopt;
    return digitoDoResto(*soma);
}

namespace {

void exigeAceitos(QStringView pTexto, bool pAceitaLetras)
{
    for (const QChar c : pTexto)
        if (!aceito(c, pAceitaLetras))
            TFormatoNumero::StrToInt(QString(c)); // raises the conversion error of that character
}

} // namespace

void exigeDigitos(QStringView pTexto)
{
    exigeAceitos(pTexto, false);
}

QString modulo11Texto(QStringView pTexto, bool pAlfanumerico)
{
    exigeAceitos(pTexto, pAlfanumerico);
    return QString::number(*modulo11(pTexto, pAlfanumerico));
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

bool cnpjConfere(QStringView pQuatorze)
{
    if (pQuatorze.size() != 14)
        return false;
    const auto dv1 = valorDigito(pQuatorze[12]);
    const auto dv2 = valorDigito(pQuatorze[13]);
    const auto calculado1 = modulo11(pQuatorze.first(12), true);
    const auto calculado2 = modulo11(pQuatorze.first(13), true);
    return dv1 && dv2 && calculado1 == dv1 && calculado2 == dv2;
}

bool cpfValido(QStringView pDigitos)
{
    return !vazioOuRepetido(pDigitos) && cpfConfere(pDigitos);
}

bool cnpjValido(QStringView pDigitos)
{
    return !vazioOuRepetido(pDigitos) && cnpjConfere(pDigitos);
}

bool cpfCnpjSemPontuacao(const QString &pTexto, bool pCnpj)
{
    if (vazioOuRepetido(pTexto))
        return false;
    // Blanks around a CNPJ are all the trimming allows, so its fourteen characters are the
    // text's only digits and letters.
    if (pCnpj)
        return cnpjConfere(QStringView(pTexto).trimmed());
    // A CPF is read at positions 1 to 11 of the text as given, not trimmed.
    return UClassFuncoes::TFuncoes::SoNumero(pTexto).size() == 11
           && cpfConfere(QStringView(pTexto).first(qMin<qsizetype>(11, pTexto.size())));
}

} // namespace DigitosVerificadores
