#include "platform/db/ParametrosNomeados.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
bool inicioDeNome(QChar pCaractere)
{
    return pCaractere.isLetter() || pCaractere == u'_';
}

bool parteDeNome(QChar pCaractere)
{
    return pCaractere.isLetterOrNumber() || pCaractere == u'_' || pCaractere == u'$';
}

bool corpoDeModulo(const QString &pSql)
{
    static const QRegularExpression modulo(
        uR"(^\s*((CREATE\s+OR\s+ALTER|CREATE|ALTER|RECREATE)\s+(PROCEDURE|TRIGGER|FUNCTION|PACKAGE)|EXECUTE\s+BLOCK)\b)"_s,
        QRegularExpression::CaseInsensitiveOption);
    return modulo.match(pSql).hasMatch();
}

// A q'…' literal (q'{…}', q'(…)', q'[…]', q'<…>' or q'x…x'): q or Q standing alone, a quote and
// the opening character; none of its text is SQL.
bool literalQ(const QString &pSql, qsizetype i)
{
    const QChar c = pSql.at(i);
    return (c == u'q' || c == u'Q') && i + 2 < pSql.size() && pSql.at(i + 1) == u'\''
           && (i == 0 || !parteDeNome(pSql.at(i - 1)));
}

QChar fechamentoQ(QChar pAbertura)
{
    switch (pAbertura.unicode()) {
    case u'{':
        return u'}';
    case u'(':
        return u')';
    case u'[':
        return u']';
    case u'<':
        return u'>';
    default:
        return pAbertura;
    }
}

/// Index just past the literal or comment starting at pInicio.
qsizetype fimDoTrecho(const QString &pSql, qsizetype pInicio)
{
    const QChar c = pSql.at(pInicio);
    const qsizetype n = pSql.size();
    if (literalQ(pSql, pInicio)) {
        const QString fim = QString(fechamentoQ(pSql.at(pInicio + 2))) + u'\'';
        const qsizetype achado = pSql.indexOf(fim, pInicio + 3);
        return achado < 0 ? n : achado + 2;
    }
    if (c == u'\'' || c == u'"') {
        qsizetype i = pInicio + 1;
        while (i < n) {
            if (pSql.at(i) == c) {
                if (i + 1 < n && pSql.at(i + 1) == c) {
                    i += 2;
                    continue;
                }
                return i + 1;
            }
            ++i;
        }
        return n;
    }
    if (c == u'-') {
        const qsizetype fim = pSql.indexOf(u'\n', pInicio);
        return fim < 0 ? n : fim + 1;
    }
    const qsizetype fim = pSql.indexOf(u"*/"_s, pInicio + 2);
    return fim < 0 ? n : fim + 2;
}

bool abreTrecho(const QString &pSql, qsizetype i)
{
    const QChar c = pSql.at(i);
    if (c == u'\'' || c == u'"' || literalQ(pSql, i))
        return true;
    if (i + 1 >= pSql.size())
        return false;
    return (c == u'-' && pSql.at(i + 1) == u'-') || (c == u'/' && pSql.at(i + 1) == u'*');
}
} // namespace

TSqlPosicional traduzParametrosNomeados(const QString &pSql)
{
    TSqlPosicional resultado;
    if (corpoDeModulo(pSql)) {
        resultado.Sql = pSql;
        return resultado;
    }
    resultado.Sql.reserve(pSql.size());
    const qsizetype n = pSql.size();
    qsizetype i = 0;
    while (i < n) {
        if (abreTrecho(pSql, i)) {
            const qsizetype fim = fimDoTrecho(pSql, i);
            resultado.Sql += QStringView(pSql).mid(i, fim - i);
            i = fim;
            continue;
        }
        const QChar c = pSql.at(i);
        if (c == u':' && i + 1 < n && inicioDeNome(pSql.at(i + 1))) {
            qsizetype fim = i + 2;
            while (fim < n && parteDeNome(pSql.at(fim)))
                ++fim;
            resultado.Nomes.append(pSql.mid(i + 1, fim - i - 1).toUpper());
            resultado.Sql += u'?';
            i = fim;
            continue;
        }
        resultado.Sql += c;
        ++i;
    }
    return resultado;
}
