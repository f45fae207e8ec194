#include "core/util/Util.FormatoNumero.h"

#include "platform/EConvertError.h"

#include <QLocale>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString erroReal(const QString &pTexto)
{
    return u"'%1' is not a valid floating point value"_s.arg(pTexto);
}

QString erroInteiro(const QString &pTexto)
{
    return u"'%1' is not a valid integer value"_s.arg(pTexto);
}

std::optional<double> naoFinito(const QString &pTexto)
{
    if (pTexto.compare(u"INF"_s, Qt::CaseInsensitive) == 0
        || pTexto.compare(u"+INF"_s, Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::infinity();
    if (pTexto.compare(u"-INF"_s, Qt::CaseInsensitive) == 0)
        return -std::numeric_limits<double>::infinity();
    if (pTexto.compare(u"NAN"_s, Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

bool ehDigitoFormatoNumero(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// One section of a FormatFloat pattern, reduced to what the formatter needs.
struct TSecao
{
    QString prefixo;
    QString sufixo;
    int zerosInteiros = 0;   // minimum integer digits
    int decimaisMinimos = 0; // '0' after the point
    int decimaisMaximos = 0; // '0' and '#' after the point
    bool milhar = false;
    bool temDigitos = false;
};

TSecao analisaSecao(const QString &pSecao)
{
    TSecao secao;
    bool depoisPonto = false;
    bool viuZeroInteiro = false;
    int inteirosAposZero = 0;
    QString literal;
    for (qsizetype i = 0; i < pSecao.size(); ++i) {
        const QChar c = pSecao[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype fim = pSecao.indexOf(c, i + 1);
            const qsizetype ate = fim < 0 ? pSecao.size() : fim;
            literal += pSecao.mid(i + 1, ate - i - 1);
            i = ate;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (!secao.temDigitos)
                secao.prefixo = literal;
            literal.clear();
            secao.temDigitos = true;
            if (depoisPonto) {
                ++secao.decimaisMaximos;
                if (c == u'0')
                    secao.decimaisMinimos = secao.decimaisMaximos;
            } else {
                if (c == u'0')
                    viuZeroInteiro = true;
                if (viuZeroInteiro)
                    ++inteirosAposZero;
            }
            continue;
        }
        if (c == u'.' && !depoisPonto) {
            if (!secao.temDigitos) {
                secao.prefixo = literal;
                literal.clear();
                secao.temDigitos = true;
            }
            depoisPonto = true;
            continue;
        }
        if (c == u',' && secao.temDigitos && !depoisPonto) {
            secao.milhar = true;
            continue;
        }
        literal += c;
    }
    if (secao.temDigitos)
        secao.sufixo = literal;
    else
        secao.prefixo = literal;
    secao.zerosInteiros = inteirosAposZero;
    return secao;
}

QStringList secoes(const QString &pMascara)
{
    QStringList resultado;
    QString atual;
    QChar aspas;
    for (const QChar c : pMascara) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
        } else if (c == u'"' || c == u'\'') {
            aspas = c;
        } else if (c == u';') {
            resultado.append(atual);
            atual.clear();
            continue;
        }
        atual += c;
    }
    resultado.append(atual);
    return resultado;
}

QString agrupaMilhar(const QString &pInteiro)
{
    QString resultado;
    const QChar separador = TFormatoNumero::separadorMilhar();
    for (qsizetype i = 0; i < pInteiro.size(); ++i) {
        if (i > 0 && (pInteiro.size() - i) % 3 == 0)
            resultado += separador;
        resultado += pInteiro[i];
    }
    return resultado;
}

// Keeps the digits up to `pDecimais` places, rounding half away from zero on the decimal
// digits (never on the binary value).
void arredondaDecimal(TFormatoNumero::TDecimal &pNumero, int pDecimais)
{
    const qsizetype manter = qsizetype(pNumero.expoente) + pDecimais;
    if (manter >= pNumero.digitos.size())
        return;
    if (manter < 0) {
        pNumero.digitos.clear();
        return;
    }
    const bool sobe = pNumero.digitos[manter] >= u'5';
    pNumero.digitos.truncate(manter);
    if (!sobe)
        return;
    qsizetype i = manter - 1;
    while (i >= 0 && pNumero.digitos[i] == u'9') {
        pNumero.digitos[i] = u'0';
        --i;
    }
    if (i >= 0) {
        pNumero.digitos[i] = QChar(pNumero.digitos[i].unicode() + 1);
    } else {
        pNumero.digitos.prepend(u'1');
        ++pNumero.expoente;
    }
}

QString formataSecao(const TSecao &pSecao, TFormatoNumero::TDecimal pNumero, bool pSinal)
{
    arredondaDecimal(pNumero, pSecao.decimaisMaximos);
    while (pNumero.digitos.endsWith(u'0'))
        pNumero.digitos.chop(1);
    if (pNumero.digitos.isEmpty())
        pSinal = false; // a value that rounds to zero shows no sign
    QString inteiro;
    QString fracao;
    if (pNumero.expoente > 0) {
        inteiro = pNumero.digitos.left(pNumero.expoente);
        inteiro += QString(pNumero.expoente - inteiro.size(), u'0');
        fracao = pNumero.digitos.mid(pNumero.expoente);
    } else {
        fracao = QString(-pNumero.expoente, u'0') + pNumero.digitos;
    }
    fracao = fracao.left(pSecao.decimaisMaximos);
    if (fracao.size() < pSecao.decimaisMinimos)
        fracao += QString(pSecao.decimaisMinimos - fracao.size(), u'0');
    while (fracao.size() > pSecao.decimaisMinimos && fracao.endsWith(u'0'))
        fracao.chop(1);
    if (inteiro.size() < pSecao.zerosInteiros)
        inteiro.prepend(QString(pSecao.zerosInteiros - inteiro.size(), u'0'));
    if (pSecao.milhar)
        inteiro = agrupaMilhar(inteiro);
    QString resultado = pSecao.prefixo;
    if (pSinal)
        resultado += u'-';
    resultado += inteiro;
    if (!fracao.isEmpty())
        resultado += TFormatoNumero::separadorDecimal() + fracao;
    return resultado + pSecao.sufixo;
}

} // namespace

QChar TFormatoNumero::separadorDecimal()
{
    const QString ponto = QLocale().decimalPoint();
    return ponto.isEmpty() ? QChar(u'.') : ponto[0];
}

QChar TFormatoNumero::separadorMilhar()
{
    const QString grupo = QLocale().groupSeparator();
    return grupo.isEmpty() ? QChar(u',') : grupo[0];
}

TFormatoNumero::TDecimal TFormatoNumero::decimal(double pValor, int pDigitosSignificativos)
{
    TDecimal resultado;
    resultado.negativo = std::signbit(pValor);
    if (pValor == 0.0 || !std::isfinite(pValor))
        return resultado;
    // Not snprintf: it follows the C library's locale, which Qt sets from the desktop's, and a
    // Brazilian one writes "2,675e+00".
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, std::fabs(pValor),
                                   std::chars_format::scientific, pDigitosSignificativos - 1)
                         .ptr;
    const QString lido = QString::fromLatin1(texto, fim - texto);
    const qsizetype e = lido.indexOf(u'e');
    resultado.digitos = lido.left(e).remove(u'.');
    resultado.expoente = lido.mid(e + 1).toInt() + 1;
    while (resultado.digitos.endsWith(u'0'))
        resultado.digitos.chop(1);
    return resultado;
}

QString TFormatoNumero::FloatToStr(double pValor)
{
    if (std::isnan(pValor))
        return u"NAN"_s;
    if (std::isinf(pValor))
        return pValor > 0 ? u"INF"_s : u"-INF"_s;
    const TDecimal numero = decimal(pValor, 15);
    if (numero.digitos.isEmpty())
        return u"0"_s;
    const QString sinal = numero.negativo ? u"-"_s : QString();
    const QChar separador = separadorDecimal();
    if (numero.expoente > 15 || numero.expoente < -3) {
        QString mantissa = numero.digitos.left(1);
        if (numero.digitos.size() > 1)
            mantissa += separador + numero.digitos.mid(1);
        return sinal + mantissa + u'E' + QString::number(numero.expoente - 1);
    }
    if (numero.expoente <= 0)
        return sinal + u'0' + separador + QString(-numero.expoente, u'0') + numero.digitos;
    QString inteiro = numero.digitos.left(numero.expoente);
    inteiro += QString(numero.expoente - inteiro.size(), u'0');
    const QString fracao = numero.digitos.mid(numero.expoente);
    return sinal + inteiro + (fracao.isEmpty() ? QString() : separador + fracao);
}

bool TFormatoNumero::TryStrToFloat(const QString &pTexto, double &pValor)
{
    const QString texto = pTexto.trimmed();
    if (auto especial = naoFinito(texto)) {
        pValor = *especial;
        return true;
    }
    const QChar separador = separadorDecimal();
    QString normal;
    qsizetype i = 0;
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-'))
        normal += texto[i++];
    int digitos = 0;
    while (i < texto.size() && ehDigitoFormatoNumero(texto[i])) {
        normal += texto[i++];
        ++digitos;
    }
    if (i < texto.size() && texto[i] == separador) {
        normal += u'.';
        ++i;
        while (i < texto.size() && ehDigitoFormatoNumero(texto[i])) {
            normal += texto[i++];
            ++digitos;
        }
    }
    if (digitos == 0)
        return false;
    if (i < texto.size() && (texto[i] == u'e' || texto[i] == u'E')) {
        normal += u'e';
        ++i;
        if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-'))
            normal += texto[i++];
        int digitosExpoente = 0;
        while (i < texto.size() && ehDigitoFormatoNumero(texto[i])) {
            normal += texto[i++];
            ++digitosExpoente;
        }
        if (digitosExpoente == 0)
            return false;
    }
    if (i != texto.size())
        return false;
    bool ok = false;
    const double valor = QLocale::c().toDouble(normal, &ok);
    if (!ok && !std::isinf(valor))
        return false;
    pValor = valor;
    return true;
}

double TFormatoNumero::StrToFloat(const QString &pTexto)
{
    double valor = 0.0;
    if (!TryStrToFloat(pTexto, valor))
        throw EConvertError(erroReal(pTexto));
    return valor;
}

bool TFormatoNumero::TryStrToInt(const QString &pTexto, int &pValor)
{
    qsizetype i = 0;
    while (i < pTexto.size() && pTexto[i] == u' ')
        ++i;
    bool negativo = false;
    if (i < pTexto.size() && (pTexto[i] == u'+' || pTexto[i] == u'-'))
        negativo = pTexto[i++] == u'-';
    int base = 10;
    if (i < pTexto.size() && pTexto[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < pTexto.size() && pTexto[i] == u'0'
               && (pTexto[i + 1] == u'x' || pTexto[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    const QString corpo = pTexto.mid(i);
    if (corpo.isEmpty())
        return false;
    for (const QChar c : corpo)
        if (!(ehDigitoFormatoNumero(c)
              || (base == 16 && QStringLiteral("abcdefABCDEF").contains(c))))
            return false;
    bool ok = false;
    const qulonglong magnitude = corpo.toULongLong(&ok, base);
    if (!ok)
        return false;
    const qlonglong limite = negativo ? qlonglong(std::numeric_limits<int>::max()) + 1
                                      : qlonglong(std::numeric_limits<int>::max());
    // Hexadecimal may spell the full 32 bits, as the platform's reader allows ($FFFFFFFF is -1).
    if (base == 16 && !negativo && magnitude <= 0xFFFFFFFFull) {
        pValor = int(quint32(magnitude));
        return true;
    }
    if (magnitude > qulonglong(limite))
        return false;
    pValor = negativo ? int(-qlonglong(magnitude)) : int(magnitude);
    return true;
}

int TFormatoNumero::StrToInt(const QString &pTexto)
{
    int valor = 0;
    if (!TryStrToInt(pTexto, valor))
        throw EConvertError(erroInteiro(pTexto));
    return valor;
}

QString TFormatoNumero::FormatFloat(const QString &pMascara, double pValor)
{
    if (!std::isfinite(pValor))
        return FloatToStr(pValor);
    const QStringList partes = secoes(pMascara);
    TDecimal numero = decimal(pValor);
    const bool negativo = numero.negativo && !numero.digitos.isEmpty();
    numero.negativo = false;
    if (numero.digitos.isEmpty() && partes.size() >= 3 && !partes[2].isEmpty())
        return formataSecao(analisaSecao(partes[2]), numero, false);
    if (negativo && partes.size() >= 2 && !partes[1].isEmpty())
        return formataSecao(analisaSecao(partes[1]), numero, false);
    return formataSecao(analisaSecao(partes[0]), numero, negativo);
}
