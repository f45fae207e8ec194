#pragma once
// The program's number format: numbers to text and back with the decimal and thousands
// separators of the process-wide locale (QLocale's default), as every conversion of the program
// writes them. Non-finite values read "INF", "-INF" and "NAN".
#include <QChar>
#include <QString>

#include <cstdint>

class TFormatoNumero
{
public:
    static QChar separadorDecimal();
    static QChar separadorMilhar();

    /// General format with 15 significant digits: fixed notation from 0.0001 up to 15 integer
    /// digits, else "1,5E-5" / "1E20"; trailing zeros dropped.
    static QString FloatToStr(double pValor);
    /// Blanks around, a sign, digits with the decimal separator, an exponent; "INF", "-INF" and
    /// "NAN" too. Anything else raises EConvertError.
    static double StrToFloat(const QString &pTexto);
    static bool TryStrToFloat(const QString &pTexto, double &pValor);

    /// Leading blanks, a sign, decimal digits or hexadecimal after "$" or "0x", within 32 bits;
    /// anything else raises EConvertError.
    static int StrToInt(const QString &pTexto);
    static bool TryStrToInt(const QString &pTexto, int &pValor);

    /// Formats with a pattern of '0' (digit), '#' (optional digit), '.' (decimal point), ','
    /// (thousands), quoted or other literal characters, and up to three sections
    /// "positive;negative;zero". Rounds half away from zero on the value's decimal expansion to
    /// 18 significant digits, so a double stored just below a half rounds down.
    static QString FormatFloat(const QString &pMascara, double pValor);

    /// The value's decimal digits rounded to 18 significant digits: `digitos` without leading
    /// zeros, `expoente` the position of the decimal point (digits before it).
    struct TDecimal
    {
        bool negativo = false;
        QString digitos;
        int expoente = 0;
    };
    static TDecimal decimal(double pValor, int pDigitosSignificativos = 18);
};
