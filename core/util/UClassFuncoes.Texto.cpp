#include "core/util/UClassFuncoes.Texto.h"

#include "core/util/DigitosVerificadores.h"
#include "core/util/ModeloSubstituicao.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

QString aparaTexto(const QString &pTexto)
{
    qsizetype inicio = 0;
    qsizetype fim = pTexto.size();
    while (inicio < fim && pTexto[inicio].unicode() <= 32)
        ++inicio;
    while (fim > inicio && pTexto[fim - 1].unicode() <= 32)
        --fim;
    return pTexto.mid(inicio, fim - inicio);
}

namespace {

bool ehDigitoTexto(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

namespace UClassFuncoes::TFuncoes {

QString RetornaEspaco(int pTamanho)
{
    return pTamanho > 0 ? QString(pTamanho, u' ') : QString();
}

QString PadL(const QString &pString, int pTamanho)
{
    if (pTamanho <= 0)
        return pString;
    const QString parte = pString.right(pTamanho);
    return RetornaEspaco(pTamanho - int(parte.size())) + parte;
}

QString PadR(const QString &pString, int pTamanho)
{
    if (pTamanho <= 0)
        return {};
    const QString parte = aparaTexto(pString.left(pTamanho));
    return parte + RetornaEspaco(pTamanho - int(parte.size()));
}

QString PadC(const QString &pString, int pTamanho)
{
    QString texto = pString;
    while (texto.size() < pTamanho)
        texto = u' ' + texto + u' ';
    return pTamanho > 0 ? texto.left(pTamanho) : texto;
}

QString StrZero(const QString &pString, int pTamanho)
{
    QString texto = aparaTexto(pString);
    if (pTamanho > 0 && texto.size() > pTamanho)
        texto = texto.right(pTamanho);
    if (texto.size() < pTamanho)
        texto.prepend(QString(pTamanho - texto.size(), u'0'));
    return texto;
}

QString Replicar(const QString &pChr, int pQtde)
{
    return pQtde > 0 ? pChr.repeated(pQtde) : QString();
}

QVariant IIF(bool pCondicao, const QVariant &pResultado1, const QVariant &pResultado2)
{
    return pCondicao ? pResultado1 : pResultado2;
}

int BooleanToInt(bool pBool)
{
    return pBool ? 1 : 0;
}

bool IntToBoolean(int pInt)
{
    return pInt > 0;
}

QString SoNumero(const QString &pValor)
{
    QString digitos;
    for (const QChar c : pValor)
        if (DigitosVerificadores::valorDigito(c))
            digitos += c;
    return digitos;
}

QString SoNumeroTelefone(const QString &pNumero)
{
    return SoNumero(aparaTexto(pNumero));
}

bool IsNumero2(const QString &pTexto)
{
    return std::all_of(pTexto.cbegin(), pTexto.cend(), ehDigitoTexto);
}

bool IsNumero(const QString &pValor)
{
    int valor = 0;
    return TFormatoNumero::TryStrToInt(pValor, valor);
}

QString AplicaMascaraTelefone(const QString &pNumero)
{
    const QString digitos = SoNumeroTelefone(pNumero.left(16));
    if (digitos.startsWith(u"0800"_s) || digitos.startsWith(u"0500"_s)
        || digitos.startsWith(u"0300"_s))
        return digitos;
    static const QRegularExpression semDdd(uR"(\b(\d{4,5})(|-)(\d{4})\b)"_s);
    static const QRegularExpression comDdd(
        uR"(((0|)([1-9]{2})|)(\(|)(0|)([1-9]{2})(\)|)(\d{4,5})(|-)(\d{4})\b)"_s);
    QString resultado = digitos;
    if (const QRegularExpressionMatch achado = semDdd.match(digitos); achado.hasMatch())
        resultado = preencheModelo(u"$1-$3"_s, achado);
    if (const QRegularExpressionMatch achado = comDdd.match(digitos); achado.hasMatch())
        resultado = preencheModelo(u"$2$3($6)$8-$10"_s, achado);
    return resultado;
}

QString Base26(qint64 pNumero)
{
    QString resultado;
    for (qint64 n = pNumero; n > 0; n = (n - 1) / 26)
        resultado.prepend(QChar(u'A' + int((n - 1) % 26)));
    return resultado;
}

QString Base36(qint64 pNumero, int pQuantidadeCasas)
{
    static const QString digitos = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    QString resultado;
    qint64 resto = pNumero;
    for (int i = 0; i < pQuantidadeCasas; ++i) {
        resultado.prepend(digitos[int(resto % 36)]);
        resto /= 36;
    }
    if (resto > 0 || pNumero < 0)
        throw EBase(u"Limite excedido."_s);
    return resultado;
}

QString Troca(const QString &pString, const QString &pAnterior, const QString &pNovo,
              bool pManterPosicaoCampo)
{
    if (pAnterior.isEmpty())
        return pString;
    QString resultado = pString;
    // Found from the end: what a replacement put in lies to the right of the next search.
    qsizetype limite = resultado.size();
    while (limite >= pAnterior.size()) {
        const qsizetype posicao = resultado.lastIndexOf(pAnterior, limite - pAnterior.size());
        if (posicao < 0)
            break;
        if (!pManterPosicaoCampo)
            resultado.replace(posicao, pAnterior.size(), pNovo);
        else if (pNovo.size() <= pAnterior.size())
            resultado.replace(posicao, pAnterior.size(),
                              pNovo + RetornaEspaco(int(pAnterior.size() - pNovo.size())));
        else
            resultado.replace(posicao, pNovo.size(), pNovo);
        limite = posicao;
    }
    return resultado;
}

bool Acha(const QString &pParte, const QString &pString)
{
    return !pParte.isEmpty() && pString.contains(pParte);
}

bool LocalizaStringEmOutraString(const QString &VFParte, const QString &VFString)
{
    return !VFString.isEmpty() && VFString.contains(VFParte);
}

QString RemoveExcessoEspacos(const QString &pTexto)
{
    QString resultado = aparaTexto(pTexto);
    while (resultado.contains(u"  "_s))
        resultado.replace(u"  "_s, u" "_s);
    return resultado;
}

QString RetornaTextoFormatado(const QString &pTexto, int pQtdCaracterLinha, const QString &pMargem,
                              const QString &pTrocaEnter)
{
    const QString texto = QString(pTexto).replace(u"\r\n"_s, pTrocaEnter);
    if (pQtdCaracterLinha <= 0 || texto.size() <= pQtdCaracterLinha)
        return texto;
    QString resultado;
    for (qsizetype i = 0; i < texto.size(); i += pQtdCaracterLinha)
        resultado += (i > 0 ? pMargem : QString()) + texto.mid(i, pQtdCaracterLinha) + u"\r\n"_s;
    return resultado;
}

void ordenaTStrings(QStringList &pLista)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(pLista.begin(), pLista.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
}

QString GeraStringHash(int pTamanho, int pTipo)
{
    static const QString alfabetos[] = {
        u"1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s,
        u"1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s,
        u"1234567890abcdefghijklmnopqrstuvwxyz"_s,
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s,
        u"1234567890"_s,
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s,
        u"abcdefghijklmnopqrstuvwxyz"_s,
    };
    if (pTipo < 0 || pTipo >= int(std::size(alfabetos)))
        return {};
    const QString &alfabeto = alfabetos[pTipo];
    QString resultado;
    for (int i = 0; i < pTamanho; ++i)
        resultado += alfabeto[QRandomGenerator::global()->bounded(int(alfabeto.size()))];
    return resultado;
}

} // namespace UClassFuncoes::TFuncoes
