#include "core/util/Util.Funcoes.h"

#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/Util.Criptografia.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/CodePage1252.h"
#include "platform/EConvertError.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <numeric>

using namespace Qt::StringLiterals;
namespace UClass = UClassFuncoes::TFuncoes;

namespace {

// Places the characters of the text on the '0' places of the pattern, literals as they stand.
QString aplicaMascara(const QString &pTexto, const QString &pMascara)
{
    QString resultado;
    qsizetype i = 0;
    for (const QChar c : pMascara) {
        if (c != u'0') {
            resultado += c;
            continue;
        }
        resultado += i < pTexto.size() ? pTexto[i] : QChar(u' ');
        ++i;
    }
    return resultado;
}

QString invertido(const QString &pTexto)
{
    QString resultado = pTexto;
    std::reverse(resultado.begin(), resultado.end());
    return resultado;
}

} // namespace

namespace Util::Funcoes {

QString TFuncoes::RetornaEspaco(int pTamanho) const
{
    return UClass::RetornaEspaco(pTamanho);
}

QString TFuncoes::PadL(const QString &pString, int pTamanho) const
{
    return UClass::PadL(pString, pTamanho);
}

QString TFuncoes::PadR(const QString &pString, int pTamanho) const
{
    return UClass::PadR(pString, pTamanho);
}

QString TFuncoes::PadC(const QString &pString, int pTamanho) const
{
    return UClass::PadC(pString, pTamanho);
}

QString TFuncoes::StrZero(const QString &pString, int pTamanho) const
{
    return UClass::StrZero(pString, pTamanho);
}

QVariant TFuncoes::IIF(bool pCondicao, const QVariant &pResultado1,
                       const QVariant &pResultado2) const
{
    return UClass::IIF(pCondicao, pResultado1, pResultado2);
}

qint8 TFuncoes::CharToInt(QChar pCaractere) const
{
    return qint8(quint8(pCaractere.unicode() - 48));
}

QChar TFuncoes::IntToChar(qint8 pInteiro) const
{
    return QChar(char16_t(pInteiro + 48));
}

QString TFuncoes::SoNumero(const QString &pValor) const
{
    return UClass::SoNumero(pValor);
}

bool TFuncoes::isNumero(const QString &pValor) const
{
    return UClass::IsNumero2(pValor);
}

QString TFuncoes::RetiraZeroAEsquerda(const QString &pNumero) const
{
    int valor = 0;
    return TFormatoNumero::TryStrToInt(pNumero, valor) ? QString::number(valor) : QString();
}

QString TFuncoes::AsciiToHex(const QByteArray &pBinaryString) const
{
    return QString::fromLatin1(pBinaryString.toHex().toUpper());
}

QString TFuncoes::FormataCNPJCPF(const QString &pCNPJCPF) const
{
    return aplicaMascara(pCNPJCPF,
                         pCNPJCPF.size() < 12 ? u"000.000.000-00"_s : u"00.000.000/0000-00"_s);
}

QString TFuncoes::MontaMascara(int pTamanho, int pDecimais) const
{
    QString mascara = pDecimais < 1 ? UClass::Replicar(u"#"_s, pTamanho - 2) + u"0."_s
                                    : UClass::Replicar(u"#"_s, pTamanho - pDecimais - 2) + u"0."_s
                                          + UClass::Replicar(u"0"_s, pDecimais);
    mascara = invertido(invertido(mascara).replace(u".0###"_s, u".0##,"_s));
    mascara = invertido(invertido(mascara).replace(u"####"_s, u",###"_s));
    if (mascara.startsWith(u','))
        mascara[0] = u'#';
    return mascara;
}

int TFuncoes::VersaoEmNumero(const QString &pVersao) const
{
    QString texto = pVersao;
    if (const qsizetype parentese = texto.indexOf(u'('); parentese >= 0)
        texto.truncate(parentese);
    QString digitos;
    for (qsizetype i = 0; i < texto.size() && digitos.size() < 7; ++i) {
        const QChar c = texto[i].toUpper();
        if (c >= u'0' && c <= u'9')
            digitos += c;
        else if (c >= u'A' && c <= u'F')
            digitos += QChar(u'1' + (c.unicode() - u'A'));
        else if (c == u'G')
            digitos += u'0';
    }
    if (digitos.isEmpty())
        return 0;
    if (digitos.size() == 6)
        digitos += u'0';
    return digitos.toInt();
}

QString TFuncoes::Base26(qint64 pNumero) const
{
    return UClass::Base26(pNumero);
}

QString TFuncoes::Base36(qint64 pNumero, int pQuantidadeCasas) const
{
    return UClass::Base36(pNumero, pQuantidadeCasas);
}

QString TFuncoes::Troca(const QString &pString, const QString &pAnterior,
                        const QString &pNovo) const
{
    if (pAnterior.isEmpty())
        return pString;
    return QString(pString).replace(pAnterior, pNovo);
}

int TFuncoes::PosLast(const QByteArray &SubStr, const QByteArray &S) const
{
    if (SubStr.isEmpty())
        return 0;
    return int(S.lastIndexOf(SubStr)) + 1;
}

QString TFuncoes::RetornarConteudoEntre(const QString &Frase, const QString &Inicio,
                                        const QString &Fim, bool IncluiInicioFim) const
{
    const qsizetype inicio = Frase.indexOf(Inicio);
    if (inicio < 0)
        return {};
    if (IncluiInicioFim) {
        const qsizetype fim = Frase.indexOf(Fim, inicio);
        return fim < 0 ? QString() : Frase.mid(inicio, fim + Fim.size() - inicio);
    }
    const qsizetype depois = inicio + Inicio.size();
    const qsizetype fim = Frase.indexOf(Fim, depois);
    return fim < 0 ? QString() : Frase.mid(depois, fim - depois);
}

QString TFuncoes::CopyRight(const QString &pString, int pQuantidade) const
{
    return pQuantidade > 0 ? pString.right(pQuantidade) : QString();
}

QString TFuncoes::ExtractFileNameFromURL(const QString &FileName) const
{
    const qsizetype ultimo = std::max(FileName.lastIndexOf(u'/'), FileName.lastIndexOf(u':'));
    return FileName.mid(ultimo + 1);
}

QString TFuncoes::EliminaEspacoDuplo(const QString &pTexto) const
{
    QString resultado;
    bool anteriorBranco = true; // drops the leading blanks
    for (const QChar c : pTexto) {
        if (c == u' ' && anteriorBranco)
            continue;
        resultado += c;
        anteriorBranco = c == u' ';
    }
    return resultado;
}

QString TFuncoes::AdicionaQuebraLinha(const QString &pTexto, int pTamanhoLinha) const
{
    if (pTamanhoLinha <= 0)
        return pTexto;
    QString resultado;
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        resultado += pTexto[i];
        if ((i + 1) % pTamanhoLinha == 0)
            resultado += u"\r\n"_s;
    }
    return resultado;
}

QByteArray TFuncoes::StrToAnsiChar(const QString &pTexto) const
{
    QByteArray resultado;
    resultado.reserve(pTexto.size());
    for (const QChar c : pTexto)
        resultado.append(char(CodePage1252::Byte(c).value_or('?')));
    return resultado;
}

QString TFuncoes::GeraStringHash(int pTamanho, int pTipo) const
{
    return UClass::GeraStringHash(pTamanho, pTipo);
}

QString TFuncoes::geraCodigoAleatorio() const
{
    std::array<int, 10> numeros;
    std::iota(numeros.begin(), numeros.end(), 1);
    QRandomGenerator gerador = QRandomGenerator::securelySeeded();
    for (int k = int(numeros.size()) - 1; k > 0; --k)
        std::swap(numeros[k], numeros[gerador.bounded(k + 1)]);
    QString resultado;
    for (const int numero : numeros)
        resultado += QString::number(numero);
    return resultado;
}

QString TFuncoes::Descripta(const QString &pString, int pTamanho) const
{
    return Util::Criptografia::TCriptografia::get().DecriptaASCII(pString, quint16(pTamanho));
}

QByteArray TFuncoes::StrCrypt(const QByteArray &AString, const QByteArray &StrChave) const
{
    if (AString.isEmpty() || StrChave.isEmpty())
        return AString;
    QByteArray resultado = AString;
    for (qsizetype j = 1; j <= resultado.size(); ++j) {
        const qsizetype posicaoChave = j % StrChave.size(); // 0 means the key's last byte
        const char chave = StrChave[posicaoChave == 0 ? StrChave.size() - 1 : posicaoChave - 1];
        if (resultado[j - 1] != chave)
            resultado[j - 1] = char(resultado[j - 1] ^ chave);
    }
    return resultado;
}

double TFuncoes::Round(double pValor, int pDecimais) const
{
    try {
        return UClass::FRoundCientifico(pDecimais, pValor);
    } catch (const EConvertError &) {
        return 0; // callers read 0 as "no value" for one that does not read back
    }
}

double TFuncoes::Trunc(double pValor, int pDecimais) const
{
    return truncaDecimaisPorTexto(pDecimais, pValor);
}

double TFuncoes::DivisaoSegura(double pDividendo, double pDivisor) const
{
    return UClass::DivisaoSegura(pDividendo, pDivisor);
}

} // namespace Util::Funcoes
