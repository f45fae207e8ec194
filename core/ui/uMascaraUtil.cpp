#include "core/ui/uMascaraUtil.h"

#include "core/util/ModeloSubstituicao.h"

#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The filled template when the expression matches the text, else none.
std::optional<QString> substitui(const QString &pTexto, const QString &pExpressao,
                                 const QString &pModelo)
{
    const QRegularExpression expressao(pExpressao);
    const QRegularExpressionMatch match = expressao.match(pTexto);
    if (!expressao.isValid() || !match.hasMatch())
        return std::nullopt;
    return preencheModelo(pModelo, match);
}

} // namespace

QString TMascaraUtil::retornaApenasNumeros(const QString &pConteudo)
{
    QString digitos;
    for (const QChar c : pConteudo.trimmed())
        if (c >= u'0' && c <= u'9')
            digitos += c;
    return digitos;
}

QString TMascaraUtil::aplicaMascaraCEP(const QString &pCEP)
{
    const QString digitos = retornaApenasNumeros(pCEP).left(8);
    return substitui(digitos, uR"((\d{5})(|-)(\d{3}))"_s, u"$1-$3"_s).value_or(digitos);
}

QString TMascaraUtil::aplicaMascaraCNPJ(const QString &pCNPJ)
{
    const QString digitos = retornaApenasNumeros(pCNPJ);
    return substitui(digitos, uR"((\d{2})(|.)(\d{3})(|.)(\d{3})(|/)(\d{4})(|-)(\d{2}))"_s,
                     u"$1.$3.$5/$7-$9"_s)
        .value_or(digitos);
}

QString TMascaraUtil::aplicaMascaraCPF(const QString &pCPF)
{
    const QString digitos = retornaApenasNumeros(pCPF);
    return substitui(digitos, uR"((\d{3})(|.)(\d{3})(|.)(\d{3})(|-)(\d{2}))"_s, u"$1.$3.$5-$7"_s)
        .value_or(digitos);
}

QString TMascaraUtil::aplicaMascaraCNPJouCPF(const QString &pConteudo)
{
    return retornaApenasNumeros(pConteudo).size() > 11 ? aplicaMascaraCNPJ(pConteudo)
                                                       : aplicaMascaraCPF(pConteudo);
}

QString TMascaraUtil::aplicaMascaraTelefone(const QString &pTelefone)
{
    QString resultado = retornaApenasNumeros(pTelefone.trimmed().left(16));
    if (resultado.startsWith(u"0800"_s) || resultado.startsWith(u"0500"_s)
        || resultado.startsWith(u"0300"_s))
        return resultado;
    if (!QRegularExpression(uR"((\(?\d{2}\)?\s?)?(\d{4,5}\-?\s?\d{4}))"_s)
             .match(resultado)
             .hasMatch())
        return QString();
    // Eight or nine digits without area code get their hyphen first; then a number with area
    // code takes the form "(AA)NNNNN-NNNN".
    resultado =
        substitui(resultado, uR"(\b(\d{4,5})(|-)(\d{4})\b)"_s, u"$1-$3"_s).value_or(resultado);
    return substitui(resultado,
                     uR"(((0|)([1-9]{2})|)(\(|)(0|)([1-9]{2})(\)|)(\d{4,5})(|-)(\d{4})\b)"_s,
                     u"($6)$8-$10"_s)
        .value_or(resultado);
}
